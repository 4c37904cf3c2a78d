// Adding words: the text screen, the entries it writes and the question after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "game/word_picker.h"
#include "pc_keys.h"
#include "wordlists/add_words.h"

namespace {

using namespace editor_fixture;
using pc_keys::Code;

const std::string kList = "BASIC.WRD";
const std::string kQuestion = "Another (Y)es / (N)o or (C)hange ";
const std::string kAnswerLine = "(1) Then press \"Y\" for more, \"N\" to quit, or \"C\" to change.";

class AddWordsTest : public EditorTest {
 protected:
  std::unique_ptr<headless::ScreenDriver> Start() {
    return Run([] { AddWords(kList); });
  }
};

TEST_F(AddWordsTest, NewListIsCreatedAtOnceAndTheScreenIsLaidOut) {
  auto d = Start();
  // Waiting for the first word: the file is already there, empty.
  ASSERT_TRUE(FileThere(kList));
  EXPECT_EQ(FileSize(kList), 0u);
  ASSERT_TRUE(d->Host().LastTextFrame().has_value());

  // The border: all of rows 0 and 24, columns 0 and 79 between, in light magenta.
  for (int column = 0; column < 80; ++column) {
    for (int row : {0, 24}) {
      ASSERT_TRUE(ShowsText(*d, row, column, "\xB2", kLightMagenta));
    }
  }
  for (int row = 1; row < 24; ++row) {
    ASSERT_TRUE(ShowsText(*d, row, 0, "\xB2", kLightMagenta));
    ASSERT_TRUE(ShowsText(*d, row, 79, "\xB2", kLightMagenta));
  }

  EXPECT_TRUE(ShowsText(*d, 3, 27, "*****", kLightGreen));
  EXPECT_TRUE(ShowsText(*d, 3, 36, "BASIC.WRD", kWhite));
  EXPECT_TRUE(ShowsText(*d, 3, 50, "*****", kLightGreen));
  EXPECT_TRUE(ShowsWordPrompt(*d, 7, "1"));
  // Nothing of the hint yet.
  EXPECT_TRUE(Blank(*d, 11, 1, 78));
  const auto& frame = *d->Host().LastTextFrame();
  EXPECT_TRUE(frame.cursorVisible);
  EXPECT_EQ(frame.cursorRow, 10);
  EXPECT_EQ(frame.cursorColumn, 24);

  d->Type("cat");
  d->Key(pc_keys::kEnter);
  EXPECT_TRUE(ShowsText(*d, 10, 25, "cat", kYellow, kBlue));
  EXPECT_TRUE(ShowsText(*d, 17, 15, "(1) Now type a HINT or sentence in ANY STYLE.", kLightGreen));
  EXPECT_TRUE(ShowsText(*d, 11, 10, "Enter A Hint:" + std::string(45, ' '), kLightGreen));
  EXPECT_TRUE(ShowsText(*d, 11, 68, "<-- End", kLightGreen));
  EXPECT_EQ(d->Host().LastTextFrame()->cursorRow, 11);
  EXPECT_EQ(d->Host().LastTextFrame()->cursorColumn, 24);

  d->Type("a pet");
  d->Key(pc_keys::kEnter);
  EXPECT_TRUE(ShowsText(*d, 11, 25, "a pet", kYellow, kBlue));
  EXPECT_TRUE(Blank(*d, 17, 15, 52));
  EXPECT_TRUE(Blank(*d, 18, 15, 41));
  EXPECT_TRUE(ShowsText(*d, 13, 25, kQuestion, kYellow));
  EXPECT_TRUE(ShowsText(*d, 15, 12, kAnswerLine, kWhite));
  EXPECT_TRUE(ShowsText(*d, 22, 15, "While typing", kLightRed));
  EXPECT_FALSE(d->Host().LastTextFrame()->cursorVisible);

  d->Type("y");
  // The next entry: number 2, the question hidden, the last hint still shown.
  EXPECT_TRUE(ShowsText(*d, 7, 18, "2", kWhite));
  EXPECT_TRUE(ShowsText(*d, 13, 25, kQuestion, kBlack));
  EXPECT_TRUE(ShowsText(*d, 15, 12, kAnswerLine, kBlack));
  EXPECT_TRUE(ShowsText(*d, 11, 25, "a pet", kYellow, kBlue));
  EXPECT_TRUE(ShowsText(*d, 10, 10, "Enter A Word:" + std::string(20, ' '), kYellow));
  EXPECT_TRUE(ShowsText(*d, 17, 15, "(1) Type in word with NO SPACES, LOWER CASE!", kYellow));
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"cat", "a pet"}}));
}

TEST_F(AddWordsTest, EnterEnterNStoresTheMarkersAndHandsTheMenuBack) {
  auto d = Start();
  d->Key(pc_keys::kEnter);
  d->Key(pc_keys::kEnter);
  d->Type("N");
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(FileSize(kList), 70u);
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"blank", "No hint was entered."}}));
  // Back in the graphics mode on the menu picture, the pointer visible and free.
  const auto& frame = d->Frame();
  EXPECT_EQ(frame.Pixel(5, 5), fixture::PictureColour("WORDMENU.PCX"));
  EXPECT_TRUE(frame.pointerVisible);
  EXPECT_EQ(frame.pointerX, 160);
  EXPECT_EQ(frame.pointerY, 100);
  // Word, hint and answer each click once.
  EXPECT_EQ(Clicks(*d), 3);
}

TEST_F(AddWordsTest, TheWordIsStoredBeforeTheHintIsTyped) {
  auto d = Run([] {
    SetEntryHint(CurrentEntry(), "left from before");
    AddWords(kList);
  });
  d->Type("Big Cat");
  d->Key(pc_keys::kEnter);
  // Stored as typed, with the hint the current entry still held.
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"Big Cat", "left from before"}}));
  d->Type("stripes");
  d->Key(pc_keys::kEsc);  // ends the hint and keeps it
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"Big Cat", "stripes"}}));
}

TEST_F(AddWordsTest, ChangeTypesTheSameEntryAgainAndOverwritesIt) {
  auto d = Start();
  d->Type("cat");
  d->Key(pc_keys::kEnter);
  d->Type("a pet");
  d->Key(pc_keys::kEnter);
  d->Type("c");
  EXPECT_TRUE(ShowsText(*d, 7, 18, "1", kWhite));
  EXPECT_TRUE(ShowsText(*d, 13, 25, kQuestion, kBlack));
  d->Type("dog");
  d->Key(pc_keys::kEnter);
  d->Key(pc_keys::kEnter);
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"dog", "No hint was entered."}}));
  d->Type("Y");
  d->Type("eel");
  d->Key(pc_keys::kEnter);
  d->Type("fish");
  d->Key(pc_keys::kEnter);
  d->Type("n");
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(ReadEntries(kList),
            (std::vector<Entry>{{"dog", "No hint was entered."}, {"eel", "fish"}}));
}

TEST_F(AddWordsTest, TheAnswerIsTheKeysCodeExtendedOrNot) {
  enum class Outcome { kNext, kSame, kEnd, kIgnored };
  struct Case {
    const char* name;
    Code key;
    Outcome outcome;
  };
  const Case cases[] = {
      {"Y", pc_keys::Typed('Y'), Outcome::kNext},
      {"y", pc_keys::Typed('y'), Outcome::kNext},
      {"Shift+F6 (89 = Y)", pc_keys::FunctionKey(6, pc_keys::Modifier::kShift), Outcome::kNext},
      {"N", pc_keys::Typed('N'), Outcome::kEnd},
      {"n", pc_keys::Typed('n'), Outcome::kEnd},
      {"C", pc_keys::Typed('C'), Outcome::kSame},
      {"c", pc_keys::Typed('c'), Outcome::kSame},
      {"F9 (67 = C)", pc_keys::FunctionKey(9), Outcome::kSame},
      {"x", pc_keys::Typed('x'), Outcome::kIgnored},
      {"Esc", pc_keys::kEsc, Outcome::kIgnored},
      {"Enter", pc_keys::kEnter, Outcome::kIgnored},
      {"F1", pc_keys::FunctionKey(1), Outcome::kIgnored},
      {"Alt+N (49)", pc_keys::AltLetter('n'), Outcome::kIgnored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(kList);
    auto d = Start();
    d->Type("ox");
    d->Key(pc_keys::kEnter);
    d->Key(pc_keys::kEnter);
    const int clicksBefore = Clicks(*d);
    d->Key(c.key);
    switch (c.outcome) {
      case Outcome::kNext:
        EXPECT_TRUE(ShowsText(*d, 7, 18, "2", kWhite));
        EXPECT_TRUE(ShowsText(*d, 13, 25, kQuestion, kBlack));
        break;
      case Outcome::kSame:
        EXPECT_TRUE(ShowsText(*d, 7, 18, "1", kWhite));
        EXPECT_TRUE(ShowsText(*d, 13, 25, kQuestion, kBlack));
        break;
      case Outcome::kEnd: EXPECT_TRUE(d->Finished()); break;
      case Outcome::kIgnored:
        EXPECT_FALSE(d->Finished());
        EXPECT_TRUE(ShowsText(*d, 13, 25, kQuestion, kYellow));
        EXPECT_TRUE(ShowsText(*d, 7, 18, "1", kWhite));
        break;
    }
    EXPECT_EQ(Clicks(*d) - clicksBefore, c.outcome == Outcome::kIgnored ? 0 : 1);
    EXPECT_EQ(ReadEntries(kList).size(), 1u);
  }
}

TEST_F(AddWordsTest, AppendsBehindTheLastWholeEntry) {
  // One entry and five stray bytes: counted as one entry, the next written at offset 70.
  WriteEntries(kList, {{"ant", "small"}});
  std::ofstream(kList, std::ios::binary | std::ios::app) << "stray";  // closed here
  ASSERT_EQ(FileSize(kList), 75u);
  auto d = Start();
  EXPECT_TRUE(ShowsText(*d, 7, 18, "2", kWhite));
  d->Type("bee");
  d->Key(pc_keys::kEnter);
  d->Type("buzzes");
  d->Key(pc_keys::kEnter);
  d->Type("n");
  EXPECT_EQ(FileSize(kList), 140u);
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"ant", "small"}, {"bee", "buzzes"}}));
}

TEST_F(AddWordsTest, CapsLockIsSwitchedOffBeforeTheWord) {
  auto d = Run([] {
    kit::SetCapsLock(1);
    AddWords(kList);
  });
  d->Type("Gnu");
  d->Key(pc_keys::kEnter);
  EXPECT_EQ(ReadEntries(kList).at(0).word, "Gnu");
}

TEST_F(AddWordsTest, ATypedEntryIsPlayedNextGame) {
  PickResult result = PickResult::kNoFile;
  Entry picked;
  auto d = Run([&] {
    AddWords(kList);
    SetEntryWord(CurrentEntry(), "");
    ResetPickHistory();
    result = PickWord("BASIC");
    picked = {EntryWord(CurrentEntry()), EntryHint(CurrentEntry())};
  });
  d->Type("zebra");
  d->Key(pc_keys::kEnter);
  d->Type("striped horse");
  d->Key(pc_keys::kEnter);
  d->Type("n");
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(result, PickResult::kPicked);
  EXPECT_EQ(picked, (Entry{"zebra", "striped horse"}));
}

TEST_F(AddWordsTest, TypedLettersAreReadBackAndBackspaceSaysWhatItRemoved) {
  auto d = Start();
  const std::size_t before = d->Host().Announcements().size();
  d->Type("a b");
  d->Key(pc_keys::kBackspace);
  d->Key(pc_keys::kBackspace);
  d->Key(pc_keys::kBackspace);
  d->Key(pc_keys::kBackspace);
  const auto& all = d->Host().Announcements();
  const std::vector<std::string> heard(all.begin() + static_cast<std::ptrdiff_t>(before),
                                       all.end());
  const std::vector<std::string> expected = {
      "a", "space", "b", "b removed.", "space removed.", "a removed.", "Nothing to remove."};
  EXPECT_EQ(heard, expected);
}

}  // namespace
