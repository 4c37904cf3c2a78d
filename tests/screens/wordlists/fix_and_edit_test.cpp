// Fixing and editing: browsing the entries of a list and typing one again in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "game/word_picker.h"
#include "pc_keys.h"
#include "wordlists/fix_and_edit.h"

namespace {

using namespace editor_fixture;
using pc_keys::Code;

const std::string kList = "MISC2.WRD";
const std::vector<Entry> kThree = {
    {"apple", "a fruit"}, {"bread", "baked"}, {"cheese", "from milk"}};
const std::string kDoneOrRedo = "   (D)one / (R)edo ?   ";
const std::string kAnswerLine = "(1) Then press \"D\" for Done, or \"R\" to Redo.";

// The entry line as the screen writes it.
std::string EntryLine(int number, const Entry& e) {
  return "# " + std::to_string(number) + "    " + e.word + " = " + e.hint;
}

class FixAndEditTest : public EditorTest {
 protected:
  std::unique_ptr<headless::ScreenDriver> Start() {
    return Run([] { FixAndEditWords(kList); });
  }
  // The number of the entry on the entry line (the digits after "# ").
  static int ShownNumber(const headless::ScreenDriver& d) {
    const std::string line = TextAt(d, 6, 4, 10);
    if (line.rfind("# ", 0) != 0) return 0;
    return std::stoi(line.substr(2));
  }
};

TEST_F(FixAndEditTest, ShowsTheFixedPartsAndTheFirstEntry) {
  WriteEntries(kList, kThree);
  auto d = Start();
  for (int column = 0; column < 80; ++column) {
    if (column < 28 || column >= 51) {
      ASSERT_TRUE(ShowsText(*d, 0, column, "\xB2", kLightGreen));
    }
  }
  for (int row = 1; row < 24; ++row) {
    ASSERT_TRUE(ShowsText(*d, row, 0, "\xB2", kLightGreen));
    ASSERT_TRUE(ShowsText(*d, row, 79, "\xB2", kLightGreen));
  }
  EXPECT_TRUE(ShowsText(*d, 24, 0, "\xB2\xB2", kLightGreen));
  EXPECT_TRUE(ShowsText(*d, 24, 78, "\xB2\xB2", kLightGreen));
  EXPECT_TRUE(ShowsText(*d, 0, 28, " Fix & Edit Words Menu ", kWhite, kMagenta));
  EXPECT_TRUE(ShowsText(*d, 2, 29, "***", kLightCyan));
  EXPECT_TRUE(ShowsText(*d, 2, 35, "MISC2.WRD", kWhite));
  EXPECT_TRUE(ShowsText(*d, 2, 47, "***", kLightCyan));
  EXPECT_TRUE(ShowsText(*d, 24, 2, " (F2)  ", kWhite, kMagenta));
  EXPECT_TRUE(ShowsText(*d, 24, 9, "to Edit Word and Hint ", kYellow, kMagenta));
  EXPECT_TRUE(ShowsText(*d, 24, 33, " ESC to EXIT ", kLightRed));
  EXPECT_TRUE(ShowsText(*d, 24, 48, " (Pg) or (Arrows) ", kWhite, kMagenta));
  EXPECT_TRUE(ShowsText(*d, 24, 66, " to Move    ", kYellow, kMagenta));

  EXPECT_TRUE(ShowsText(*d, 6, 4, EntryLine(1, kThree[0]), kYellow));
  EXPECT_TRUE(ShowsText(*d, 20, 31, "Total words: ", kYellow));
  EXPECT_TRUE(ShowsText(*d, 20, 44, "3", kWhite));
  EXPECT_FALSE(d->Host().LastTextFrame()->cursorVisible);
}

TEST_F(FixAndEditTest, BrowsesForwardsAndBackwardsRoundTheList) {
  struct Case {
    const char* name;
    std::vector<Entry> list;
    std::vector<Code> keys;
    std::vector<int> shown;  // entry number shown after each key
  };
  const Code up = pc_keys::kUp, down = pc_keys::kDown, pgUp = pc_keys::kPageUp,
             pgDn = pc_keys::kPageDown, ctrlA = pc_keys::CtrlLetter('a');
  const Case cases[] = {
      {"Up goes forwards", kThree, {up, up, up}, {2, 3, 1}},
      {"Down goes backwards", kThree, {down, down, down}, {3, 2, 1}},
      {"PgDn goes backwards", kThree, {pgDn, pgDn, pgDn}, {3, 2, 1}},
      {"PgUp and other keys go forwards",
       kThree,
       {pgUp, pc_keys::Typed('x'), pc_keys::kEnter, pc_keys::kLeft},
       {2, 3, 1, 2}},
      {"an unlisted key repeats the last listed one",
       kThree,
       {pgDn, ctrlA, ctrlA, up, ctrlA},
       {3, 2, 1, 2, 3}},
      {"a list of one", {{"solo", "alone"}}, {up, down, pgDn, pc_keys::Typed('q')}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyClass = 0;
    WriteEntries(kList, c.list);
    auto d = Start();
    ASSERT_EQ(ShownNumber(*d), 1);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      d->Key(c.keys[i]);
      const int n = c.shown[i];
      EXPECT_TRUE(
          ShowsText(*d, 6, 4, EntryLine(n, c.list[static_cast<std::size_t>(n - 1)]), kYellow))
          << "after key " << i;
    }
    // Every key clicks.
    EXPECT_EQ(Clicks(*d), static_cast<int>(c.keys.size()));
  }
}

TEST_F(FixAndEditTest, EscLeavesAndAnUnlistedKeyAfterItLeavesAgainAtOnce) {
  WriteEntries(kList, kThree);
  int visits = 0;
  auto d = Run([&visits] {
    FixAndEditWords(kList);
    ++visits;
    kit::SetVideoMode(kit::kGraphicsMode);
    FixAndEditWords(kList);
    ++visits;
  });
  d->Key(pc_keys::kEsc);
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(Clicks(*d), 1);
  // The second visit: Ctrl+A has no class, so the Esc before it still counts.
  d->Key(pc_keys::CtrlLetter('a'));
  EXPECT_EQ(visits, 2);
  EXPECT_TRUE(d->Finished());
  // Back in the mode the screen started from.
  EXPECT_EQ(kit::GetVideoMode(), kit::kGraphicsMode);
}

TEST_F(FixAndEditTest, EditingEntryTwoWritesItInPlaceAndDoneShowsEntryThree) {
  WriteEntries(kList, kThree);
  auto d = Start();
  d->Key(pc_keys::kUp);
  d->Key(pc_keys::FunctionKey(2));
  EXPECT_TRUE(ShowsWordPrompt(*d, 8, "2"));
  // The old entry stays on the entry line above the empty fields.
  EXPECT_TRUE(ShowsText(*d, 6, 4, EntryLine(2, kThree[1]), kYellow));
  EXPECT_EQ(d->Host().LastTextFrame()->cursorRow, 10);
  EXPECT_EQ(d->Host().LastTextFrame()->cursorColumn, 24);

  d->Type("butter");
  d->Key(pc_keys::kEnter);
  // Written at once with the old hint.
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{kThree[0], {"butter", "baked"}, kThree[2]}));
  EXPECT_TRUE(ShowsText(*d, 17, 15, "(1) Now type a HINT or sentence in ANY STYLE.", kLightGreen));
  EXPECT_TRUE(ShowsText(*d, 11, 10, "Enter A Hint:", kLightGreen));
  EXPECT_TRUE(ShowsText(*d, 11, 68, "<-- End", kLightGreen));

  d->Type("churned");
  d->Key(pc_keys::kEnter);
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{kThree[0], {"butter", "churned"}, kThree[2]}));
  EXPECT_TRUE(Blank(*d, 17, 15, 52));
  EXPECT_TRUE(Blank(*d, 18, 15, 41));
  EXPECT_TRUE(ShowsText(*d, 15, 25, kDoneOrRedo, kYellow, kMagenta));
  EXPECT_TRUE(ShowsText(*d, 20, 17, kAnswerLine, kWhite));

  d->Type("d");
  EXPECT_TRUE(ShowsText(*d, 6, 4, EntryLine(3, kThree[2]), kYellow));
  // The window was cleared: no edit parts are left, the stars and name are back.
  for (int row : {8, 10, 11, 15, 17, 18, 22}) EXPECT_TRUE(Blank(*d, row, 1, 77)) << row;
  EXPECT_TRUE(ShowsText(*d, 2, 29, "***", kLightCyan));
  EXPECT_TRUE(ShowsText(*d, 2, 35, "MISC2.WRD", kWhite));
  EXPECT_TRUE(ShowsText(*d, 20, 31, "Total words: ", kYellow));
  EXPECT_TRUE(ShowsText(*d, 20, 44, "3", kWhite));
  EXPECT_EQ(FileSize(kList), 210u);
}

TEST_F(FixAndEditTest, TheAnswerIsTheKeysCodeExtendedOrNot) {
  enum class Outcome { kDone, kRedo, kIgnored };
  struct Case {
    const char* name;
    Code key;
    Outcome outcome;
  };
  const Case cases[] = {
      {"D", pc_keys::Typed('D'), Outcome::kDone},
      {"d", pc_keys::Typed('d'), Outcome::kDone},
      {"F10 (68 = D)", pc_keys::FunctionKey(10), Outcome::kDone},
      {"R", pc_keys::Typed('R'), Outcome::kRedo},
      {"r", pc_keys::Typed('r'), Outcome::kRedo},
      {"Insert (82 = R)", pc_keys::kInsert, Outcome::kRedo},
      {"Esc", pc_keys::kEsc, Outcome::kIgnored},
      {"Enter", pc_keys::kEnter, Outcome::kIgnored},
      {"y", pc_keys::Typed('y'), Outcome::kIgnored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteEntries(kList, kThree);
    auto d = Start();
    d->Key(pc_keys::FunctionKey(2));
    d->Type("fig");
    d->Key(pc_keys::kEnter);
    d->Key(pc_keys::kEnter);
    const int clicksBefore = Clicks(*d);
    d->Key(c.key);
    switch (c.outcome) {
      case Outcome::kDone:
        EXPECT_TRUE(ShowsText(*d, 6, 4, EntryLine(2, kThree[1]), kYellow));
        break;
      case Outcome::kRedo:
        // The same entry again with empty fields; the box and its line are gone.
        EXPECT_TRUE(Blank(*d, 15, 25, 23));
        EXPECT_TRUE(Blank(*d, 20, 17, 44));
        EXPECT_TRUE(ShowsText(*d, 8, 18, "1", kWhite));
        EXPECT_TRUE(ShowsText(*d, 17, 15, "(1) Type in word with NO SPACES", kYellow));
        d->Type("grape");
        d->Key(pc_keys::kEnter);
        d->Type("vine");
        d->Key(pc_keys::kEnter);
        d->Type("d");
        EXPECT_EQ(ReadEntries(kList).at(0), (Entry{"grape", "vine"}));
        break;
      case Outcome::kIgnored:
        EXPECT_TRUE(ShowsText(*d, 15, 25, kDoneOrRedo, kYellow, kMagenta));
        break;
    }
    EXPECT_EQ(Clicks(*d) - clicksBefore, c.outcome == Outcome::kIgnored ? 0
                                         : c.outcome == Outcome::kRedo  ? 4
                                                                        : 1);
    EXPECT_EQ(ReadEntries(kList).size(), 3u);
  }
}

TEST_F(FixAndEditTest, AnEntryTypedEmptyKeepsItsNumberButIsNeverPlayed) {
  WriteEntries(kList, {{"oak", "a tree"}, {"elm", "another tree"}});
  std::vector<std::string> played;
  auto d = Run([&played] {
    FixAndEditWords(kList);
    ResetPickHistory();
    for (int word = 0; word < 5; ++word) {
      if (PickWord("MISC2") == PickResult::kPicked) played.push_back(EntryWord(CurrentEntry()));
    }
  });
  d->Key(pc_keys::FunctionKey(2));
  d->Key(pc_keys::kEnter);
  d->Key(pc_keys::kEnter);
  d->Type("D");
  EXPECT_EQ(ReadEntries(kList),
            (std::vector<Entry>{{"blank", "No hint was entered."}, {"elm", "another tree"}}));
  d->Key(pc_keys::kUp);  // from entry 2 round to entry 1
  EXPECT_TRUE(ShowsText(*d, 6, 4, "# 1    blank = No hint was entered.", kYellow));
  EXPECT_TRUE(ShowsText(*d, 20, 44, "2", kWhite));
  d->Key(pc_keys::kEsc);
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(played, std::vector<std::string>(5, "elm"));
}

TEST_F(FixAndEditTest, NothingOfALongerEntryStaysBesideTheNextOne) {
  // Entry 10 fills both fields and reaches column 75; entry 11 is short. A word of 25
  // characters from another program makes the line run on to the next row.
  std::vector<Entry> list(12, {"ab", "cd"});
  list[9] = {std::string(18, 'w'), std::string(43, 'h')};
  list[11] = {std::string(25, 'v'), std::string(43, 'k')};
  WriteEntries(kList, list);
  auto d = Start();
  for (int i = 0; i < 9; ++i) d->Key(pc_keys::kUp);
  ASSERT_EQ(ShownNumber(*d), 10);
  EXPECT_EQ(TextAt(*d, 6, 75, 1), "h");
  d->Key(pc_keys::kUp);
  EXPECT_TRUE(ShowsText(*d, 6, 4, EntryLine(11, list[10]), kYellow));
  EXPECT_TRUE(Blank(*d, 6, 19, 59));

  d->Key(pc_keys::kUp);
  ASSERT_EQ(ShownNumber(*d), 12);
  const std::string line = EntryLine(12, list[11]);
  EXPECT_TRUE(ShowsText(*d, 6, 4, line.substr(0, 74), kYellow));
  EXPECT_TRUE(ShowsText(*d, 7, 1, line.substr(74), kYellow));
  d->Key(pc_keys::kUp);
  ASSERT_EQ(ShownNumber(*d), 1);
  EXPECT_TRUE(Blank(*d, 7, 1, 77));
}

TEST_F(FixAndEditTest, AnEmptyListShowsNoEntryAndF2StoresTheFirst) {
  WriteEntries(kList, {});
  auto d = Start();
  EXPECT_TRUE(ShowsText(*d, 20, 31, "Total words: ", kYellow));
  EXPECT_TRUE(ShowsText(*d, 20, 44, "0", kWhite));
  EXPECT_TRUE(Blank(*d, 6, 1, 77));
  d->Key(pc_keys::kDown);
  d->Key(pc_keys::kUp);
  EXPECT_TRUE(Blank(*d, 6, 1, 77));
  d->Key(pc_keys::FunctionKey(2));
  EXPECT_TRUE(ShowsText(*d, 8, 18, "1", kWhite));
  d->Type("first");
  d->Key(pc_keys::kEnter);
  d->Type("one");
  d->Key(pc_keys::kEnter);
  d->Type("d");
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"first", "one"}}));
  EXPECT_TRUE(ShowsText(*d, 6, 4, "# 1    first = one", kYellow));
  d->Key(pc_keys::kEsc);
  EXPECT_TRUE(d->Finished());
}

}  // namespace
