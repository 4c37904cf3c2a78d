// The graphics screens by keyboard alone: the arrows, Tab, Home and End move the pointer
// from zone to zone in reading order, Enter and Space click, and every key a screen already
// had keeps its meaning.
#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "pc_keys.h"
#include "screens/menu/menu_fixture.h"
#include "settings/configuration_layout.h"
#include "shell/main_menu_layout.h"
#include "translation/translation.h"
#include "wordlists/editor_layout.h"

namespace {

using namespace menu_fixture;
using pc_keys::Code;

constexpr Zone Of(const HotZone& z) { return {z.x1, z.x2, z.y1, z.y2}; }

constexpr Code kTab = pc_keys::kTab, kShiftTab = pc_keys::kShiftTab, kUp = pc_keys::kUp,
               kDown = pc_keys::kDown, kLeft = pc_keys::kLeft, kRight = pc_keys::kRight,
               kHome = pc_keys::kHome, kEnd = pc_keys::kEnd, kEnter = pc_keys::kEnter,
               kSpace = pc_keys::kSpace, kEsc = pc_keys::kEsc;

// A sequence of keys and the zone it reaches.
struct KeyCase {
  const char* name;
  std::vector<Code> keys;
  Zone reached;
};

class KeyboardPlayTest : public MenuTest {
 protected:
  void Keys(const std::vector<Code>& keys) {
    for (Code key : keys) D().Key(key);
  }
  // The pointer stands in the zone and the zone alone is framed.
  ::testing::AssertionResult FocusOn(const Zone& z) const {
    const auto& frame = D().Frame();
    if (!(z.x1 < frame.pointerX && frame.pointerX < z.x2 && z.y1 < frame.pointerY &&
          frame.pointerY < z.y2)) {
      return ::testing::AssertionFailure()
             << "the pointer stands at (" << frame.pointerX << ", " << frame.pointerY << ")";
    }
    if (!FramedExactly(z)) return ::testing::AssertionFailure() << "the zone is not framed alone";
    return ::testing::AssertionSuccess();
  }
  // Each case from the pointer at (fromX, fromY): its keys reach its zone.
  void ExpectReached(std::span<const KeyCase> cases, int fromX, int fromY);
  void OpenConfiguration() {
    D().MovePointer(160, 70);
    Tap(80, 57);
    ASSERT_TRUE(Showing("CONFIG.PCX"));
    D().MovePointer(60, 45);  // in no zone
  }
  void OpenWordListMenu() {
    D().MovePointer(160, 70);
    Tap(80, 82);  // BASIC
    ASSERT_TRUE(Showing("WORDMENU.PCX"));
    D().MovePointer(160, 80);  // between Add words and Erase list
  }
};

// The words of a list file, in the file's order.
std::vector<std::string> WordsOf(const char* fileName) {
  std::ifstream list(fileName, std::ios::binary);
  std::vector<std::string> words;
  WordEntry entry;
  while (list.read(reinterpret_cast<char*>(&entry), sizeof entry))
    words.emplace_back(EntryWord(entry));
  return words;
}

void KeyboardPlayTest::ExpectReached(std::span<const KeyCase> cases, int fromX, int fromY) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    D().MovePointer(fromX, fromY);
    ASSERT_TRUE(NoFrame());
    Keys(c.keys);
    EXPECT_TRUE(FocusOn(c.reached));
  }
}

TEST_F(KeyboardPlayTest, MainMenuKeysReachTheZonesInReadingOrder) {
  using namespace main_menu_layout;
  const Zone config = Of(kConfigurationButton), help = Of(kHelpButton), leave = Of(kLeaveButton);
  const KeyCase cases[] = {
      {"Tab from a gap", {kTab}, config},
      {"Right from a gap", {kRight}, config},
      {"Down from a gap", {kDown}, config},
      {"Shift+Tab from a gap", {kShiftTab}, help},
      {"Up from a gap", {kUp}, help},
      {"Left from a gap", {kLeft}, help},
      {"End", {kEnd}, help},
      {"Home", {kEnd, kHome}, config},
      // The top row first, left to right: Configuration, then MISC3 across from it.
      {"Tab twice", {kTab, kTab}, Of(ListButton(4))},
      {"Tab three times", {kTab, kTab, kTab}, Of(ListButton(0))},
      {"back from Help", {kEnd, kUp}, leave},
      {"on past the last", {kEnd, kTab}, config},
      {"back past the first", {kHome, kShiftTab}, help},
  };
  Start();
  ExpectReached(cases, 160, 70);
}

TEST_F(KeyboardPlayTest, ConfigurationKeysReachTheZonesInReadingOrder) {
  using namespace configuration_layout;
  const KeyCase cases[] = {
      {"Tab", {kTab}, Of(LevelButton(0))},
      {"Tab twice", {kTab, kTab}, Of(ListButton(0))},
      {"along the top row", {kTab, kTab, kTab, kTab, kTab}, Of(kHelpButton)},
      {"on to the second row", {kTab, kTab, kTab, kTab, kTab, kTab}, Of(LevelButton(1))},
      {"End", {kEnd}, Of(kExitButton)},
      {"back from Exit", {kEnd, kLeft}, Of(ListButton(7))},
      {"back to Play", {kEnd, kUp, kUp, kUp, kUp, kUp}, Of(kPlayButton)},
  };
  WriteListFile("BASIC.WRD");
  Start();
  OpenConfiguration();
  ExpectReached(cases, 60, 45);
}

TEST_F(KeyboardPlayTest, WordListMenuKeysReachTheButtonsInOrder) {
  using namespace editor_layout;
  const KeyCase cases[] = {
      {"Down", {kDown}, Of(WordMenuZone(kAdd))},
      {"Down twice", {kDown, kDown}, Of(WordMenuZone(kErase))},
      {"Up", {kUp}, Of(WordMenuZone(kReturn))},
      {"Home", {kUp, kHome}, Of(WordMenuZone(kAdd))},
      {"End, back one", {kEnd, kShiftTab}, Of(WordMenuZone(kHelp))},
  };
  Start();
  OpenWordListMenu();
  ExpectReached(cases, 160, 80);
}

TEST_F(KeyboardPlayTest, EnterAndSpaceClickTheZoneUnderThePointer) {
  Start();
  D().MovePointer(160, 70);
  Keys({kEnd, kEnter});  // Help
  EXPECT_TRUE(Showing("MAINHLP1.PCX"));
  Keys({kEsc});
  Keys({kHome, kSpace});  // Configuration, with no word list: the notice
  EXPECT_FALSE(Showing("MAINMENU.PCX"));
  Keys({kEnter});  // any key ends the notice
  EXPECT_TRUE(Showing("MAINMENU.PCX"));
  // Enter in no zone does nothing.
  D().MovePointer(160, 70);
  Keys({kEnter});
  EXPECT_TRUE(ShowsCleanPicture("MAINMENU.PCX"));
  EXPECT_FALSE(D().Finished());
}

TEST_F(KeyboardPlayTest, KeysWithAMeaningOfTheirOwnKeepIt) {
  WriteListFile("BASIC.WRD");
  Start();
  // Esc counts only where its zone takes the pass, as it does with the pointer: not with
  // the focus on a list, but from Help it opens the quit question, and n answers it.
  D().MovePointer(160, 70);
  Keys({kTab, kTab, kTab, kEsc});
  EXPECT_TRUE(FocusOn(Of(main_menu_layout::ListButton(0))));
  Keys({kEnd, kEsc});
  EXPECT_EQ(TextAt(128, 105, 255, 13), "LEAVE Y / N ?");
  Keys({pc_keys::Typed('n')});
  EXPECT_TRUE(Showing("MAINMENU.PCX"));

  // In the name entry the arrows and Enter are the entry's own: Left clears the name, Enter
  // ends it.
  OpenConfiguration();
  Keys({kEnd, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp});  // the Name field
  EXPECT_TRUE(FocusOn(Of(configuration_layout::kNameField)));
  Keys({kEnter});
  D().Type("ab");
  Keys({kLeft});
  D().Type("cd");
  Keys({kEnter});
  EXPECT_EQ(TextAt(225, 160, 0, 13), "CD");

  // Help pages turn on the arrows as before, and Esc ends them.
  D().Extended(pc_keys::kF1.scan);
  EXPECT_TRUE(Showing("CONFHLP1.PCX"));
  Keys({kDown});
  EXPECT_TRUE(Showing("CONFHLP2.PCX"));
  Keys({kUp});
  EXPECT_TRUE(Showing("CONFHLP1.PCX"));
  Keys({kEsc});
  EXPECT_TRUE(Showing("CONFIG.PCX"));
}

// After the first start, a player reaches a game, plays it, sees the scores, adds a word to
// a list and leaves, with no pointer at all.
TEST_F(KeyboardPlayTest, AWholeVisitByKeyboardAlone) {
  WriteListFile("BASIC.WRD");  // every entry is "tree"
  Start();

  Keys({kTab, kEnter});  // Configuration
  ASSERT_TRUE(Showing("CONFIG.PCX"));
  Keys({kEnd, kUp, kUp, kUp, kUp, kUp});
  ASSERT_TRUE(FocusOn(Of(configuration_layout::kPlayButton)));
  Keys({kEnter});
  ASSERT_TRUE(Showing("PLAY.PCX"));

  D().Type("tre");  // the word is won
  D().Type("y");    // and the game left
  ASSERT_TRUE(Showing("SCORE.PCX"));
  EXPECT_EQ(TextAt(150, 55, 36, 1), "1");  // one word won
  Keys({kEnter});
  ASSERT_TRUE(Showing("MAINMENU.PCX"));

  Keys({kHome, kTab, kTab, kEnter});  // BASIC
  ASSERT_TRUE(Showing("WORDMENU.PCX"));
  Keys({kHome, kEnter});  // Add words
  D().Type("owl");
  Keys({kEnter});
  D().Type("it hoots");
  Keys({kEnter});
  D().Type("n");
  ASSERT_TRUE(Showing("WORDMENU.PCX"));
  Keys({kEnd, kEnter});  // Return
  ASSERT_TRUE(Showing("MAINMENU.PCX"));
  Keys({kEsc});
  D().Type("y");
  ASSERT_TRUE(D().Finished());
  EXPECT_EQ(D().ExitCode(), 0);

  const std::vector<std::string> words = WordsOf("BASIC.WRD");
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.back(), "owl");
}

// The game speaks German while it lives; the tests after it find English again.
struct InGerman {
  InGerman() { translation::SetLanguage("de"); }
  ~InGerman() { translation::SetLanguage("en"); }
  InGerman(const InGerman&) = delete;
  InGerman& operator=(const InGerman&) = delete;
};

// A German player answers with the letters of German: j for yes, k to type an entry again
// in the editor; y and n keep their meaning, and y at the main menu still quits at once.
TEST_F(KeyboardPlayTest, AGermanPlayerAnswersInGerman) {
  const InGerman german;
  WriteListFile("BASIC.WRD");  // every entry is "tree"
  Start();

  Keys({kTab, kEnter});  // Configuration
  Keys({kEnd, kUp, kUp, kUp, kUp, kUp, kEnter});
  ASSERT_TRUE(Showing("PLAY.PCX"));
  D().Type("tre");  // the word is won, and the question asked
  D().Type("J");    // a capital does not answer on the play screen
  EXPECT_TRUE(Showing("PLAY.PCX"));
  D().Type("j");
  ASSERT_TRUE(Showing("SCORE.PCX"));
  Keys({kEnter});
  ASSERT_TRUE(Showing("MAINMENU.PCX"));

  Keys({kHome, kTab, kTab, kEnter});  // BASIC
  Keys({kHome, kEnter});              // Add words
  D().Type("owl");
  Keys({kEnter});
  D().Type("it hoots");
  Keys({kEnter});
  D().Type("k");  // korrigieren: the same entry again
  D().Type("bat");
  Keys({kEnter});
  D().Type("it flies");
  Keys({kEnter});
  D().Type("n");
  ASSERT_TRUE(Showing("WORDMENU.PCX"));
  Keys({kEnd, kEnter});  // Return
  ASSERT_TRUE(Showing("MAINMENU.PCX"));
  Keys({kEsc});
  D().Type("j");
  ASSERT_TRUE(D().Finished());
  EXPECT_EQ(D().ExitCode(), 0);

  const std::vector<std::string> words = WordsOf("BASIC.WRD");
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.back(), "bat");
  EXPECT_NE(words[words.size() - 2], "owl");
}

TEST_F(KeyboardPlayTest, EnglishLettersStillAnswerInGerman) {
  const InGerman german;
  Start();
  D().MovePointer(60, 45);
  D().Type("j");  // the language's yes is no key of the menu
  EXPECT_TRUE(Showing("MAINMENU.PCX"));
  EXPECT_FALSE(D().Finished());
  D().Type("y");  // y at the main menu quits, as it always has
  EXPECT_TRUE(D().Finished());
}

}  // namespace
