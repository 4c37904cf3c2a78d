// The game and the word tool agree on which stored words can be won: every word goes
// through the game's own picking and judging (all letters a to z tried on the board) and
// through `wordtool check`, and both must give the same answer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/word_list_file.h"
#include "game/letter_board.h"
#include "game/word_picker.h"
#include "support/fixture_kit.h"
#include "support/param_name.h"
#include "word_tool.h"

namespace {

struct StoredWord {
  const char* what;
  std::string word;
  bool canBeWon;
};

// Words as the editor may store them: it keeps what was typed.
const StoredWord kWords[] = {
    {"small letters", "apple", true},
    {"capitals", "Apple", true},
    {"a digit", "Ap3le", true},
    {"a space", "ice cream", true},
    {"a hyphen", "u-boot", true},
    {"an accent byte of a list written by the PC", "caf\x82", true},
    {"umlauts and sharp s", "mädchen größe", true},
    {"an n with tilde", "señor", true},
    {"Polish letters", "łódź", true},
    {"an apostrophe", "aujourd'hui", true},
    {"letters written as two", "æble œuvre ĳs þing", true},
    {"capitals beyond ASCII", "ÆØÅ ŁÓDŹ ẞ", true},
    {"dotless and dotted i", "ılık İzmir", true},
    {"a sign the board has no letter for", "€ 5", false},
    {"another script", "\xD0\xBA\xD0\xBE\xD1\x82", false},
    {"one letter", "x", true},
    {"25 letters", "abcdefghijklmnopqrstuvwxy", true},
    {"the blank marker", "blank", false},
    {"the marker in capitals", "Blank", true},  // the picker compares case-sensitively
    {"empty", "", false},
    {"no letter", "1 2-3", false},
    {"spaces only", "   ", false},
};

void PrintTo(const StoredWord& word, std::ostream* os) { *os << word.what; }

class WinRule : public ::testing::TestWithParam<StoredWord> {
 protected:
  void SetUp() override { ResetPickHistory(); }
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

void WriteOneEntryList(const std::string& path, const std::string& word) {
  WordEntry entry;
  SetEntryWord(entry, word);
  SetEntryHint(entry, "A hint");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(&entry), sizeof entry);
}

// Plays the list as the game does: picks a word, then tries every board letter once.
bool GameWins() {
  if (PickWord("BASIC") != PickResult::kPicked) return false;
  WordState word;
  UsedLetters used;
  ResetUsedLetters(used);
  TakeWord(word, EntryWord(CurrentEntry()));
  for (const char letter : kBoardLetters) {
    TakeGuess(static_cast<std::uint8_t>(letter), 0, 0, 0, word, used);
    if (!word.ignoreInput) JudgeLetter(word);
    if (WordWon(word)) return true;
  }
  return false;
}

TEST_P(WinRule, GameAndCheckGiveTheSameAnswer) {
  WriteOneEntryList("BASIC.WRD", GetParam().word);

  const bool game = GameWins();
  std::ostringstream report, err;
  const int checked = RunWordTool({"check", "BASIC.WRD"}, report, err);

  EXPECT_EQ(game, GetParam().canBeWon);
  EXPECT_EQ(checked == kToolDone, game) << report.str() << err.str();
}

INSTANTIATE_TEST_SUITE_P(StoredWords, WinRule, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return test_support::ParamName(info.param.what); });

}  // namespace
