#include "game/word_picker.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "headless/headless_host.h"
#include "support/fixture_kit.h"
#include "unit/game/word_list_fixture.h"

namespace {

using namespace wordlist_fixture;

// The null host's clock always reads midnight, so every run picks the same words.
class WordPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::Attach(host_);
    ResetPickHistory();
  }
  void TearDown() override { kit::Detach(); }

  static std::string Pick() {
    EXPECT_EQ(PickWord("BASIC"), PickResult::kPicked);
    return EntryWord(CurrentEntry());
  }

  test_support::NullHost host_;
  test_support::WorkDir folder_;
};

TEST_F(WordPickerTest, SingleEntryComesAtEveryPickAndEndsEachCycle) {
  WriteWords("BASIC.WRD", {"cat"});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Pick(), "cat");
    EXPECT_EQ(EntryHint(CurrentEntry()), "hint of cat");
    EXPECT_EQ(PicksInCycle(), 0);
  }
}

TEST_F(WordPickerTest, EveryUsableEntryOncePerCycle) {
  const std::vector<std::string> words = {"ant", "bee", "cow", "dog", "eel"};
  WriteWords("BASIC.WRD", words);
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(PicksInCycle(), static_cast<int>(i));
      seen.insert(Pick());
    }
    EXPECT_EQ(seen, std::set<std::string>(words.begin(), words.end()));
    EXPECT_EQ(PicksInCycle(), 0);
  }
}

// "blank", empty words and words without a single letter are never played, and the
// picker does not hang once every other entry of the cycle has been played; "Blank" is
// an ordinary word, and so is one with a letter among other characters.
TEST_F(WordPickerTest, MarkerEmptyAndLetterlessWordsAreNeverPlayed) {
  WriteWords("BASIC.WRD", {"blank", "", "Blank", "blank ", "cat", "42", "- -", "r2d2", "blank"});
  std::multiset<std::string> seen;
  for (int i = 0; i < 12; ++i) seen.insert(Pick());
  EXPECT_EQ(seen.count("Blank"), 3u);
  EXPECT_EQ(seen.count("blank "), 3u);
  EXPECT_EQ(seen.count("cat"), 3u);
  EXPECT_EQ(seen.count("r2d2"), 3u);
}

TEST_F(WordPickerTest, ListWithNothingToPlayGivesNoWord) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
  };
  const Case cases[] = {{"no entries", {}},
                        {"only markers and empty words", {"blank", "", "blank"}},
                        {"only words without a letter", {"42", " ", "-'-", "blank"}}};
  for (const Case& c : cases) {
    WriteWords("BASIC.WRD", c.words);
    EXPECT_EQ(PickWord("BASIC"), PickResult::kNoWord) << c.what;
    EXPECT_EQ(PickWord("BASIC"), PickResult::kNoWord) << c.what << ", again";
  }
}

TEST_F(WordPickerTest, MissingListChangesNothing) {
  WriteWords("BASIC.WRD", {"ant", "bee", "cow"});
  const std::string first = Pick();
  std::filesystem::remove("BASIC.WRD");
  EXPECT_EQ(PickWord("BASIC"), PickResult::kNoFile);
  EXPECT_EQ(EntryWord(CurrentEntry()), first);
  EXPECT_EQ(PicksInCycle(), 1);
  EXPECT_EQ(PickWord("MISC5"), PickResult::kNoFile);
}

TEST_F(WordPickerTest, SameClockGivesTheSameWords) {
  std::vector<std::string> words;
  for (int i = 0; i < 40; ++i) words.push_back("w" + std::to_string(i));
  WriteWords("BASIC.WRD", words);
  std::vector<std::string> first, second;
  for (int i = 0; i < 10; ++i) first.push_back(Pick());
  ResetPickHistory();
  for (int i = 0; i < 10; ++i) second.push_back(Pick());
  EXPECT_EQ(first, second);
}

// Lists beyond a thousand entries play like short ones: a whole cycle without a repeat.
TEST_F(WordPickerTest, LongListPlaysEveryEntryOnce) {
  std::vector<std::string> words;
  for (int i = 0; i < 1500; ++i) words.push_back("w" + std::to_string(i));
  WriteWords("BASIC.WRD", words);
  std::set<std::string> seen;
  for (int i = 0; i < 1500; ++i) seen.insert(Pick());
  EXPECT_EQ(seen.size(), 1500u);
  EXPECT_EQ(PicksInCycle(), 0);
}

// The whole road, with a clock that moves between picks as in play: every usable entry
// comes first, second, ... equally often over many games.
TEST(WordPickerDistribution, PicksAreUniformWhenTheClockMoves) {
  headless::HeadlessHost host;
  int hundredths = 4'000'000;
  test_support::WorkDir folder;
  kit::Attach(host);
  const std::vector<std::string> words = {"ant", "blank", "bee", "cow", "", "dog", "eel", "fox"};
  WriteWords("BASIC.WRD", words);
  constexpr int kUsable = 6;
  constexpr int kGames = 3000;
  std::map<std::string, std::array<int, kUsable>> seen;
  for (int game = 0; game < kGames; ++game) {
    ResetPickHistory();
    for (int place = 0; place < kUsable; ++place) {
      hundredths += 137;
      host.SetTimeOfDay(hundredths);
      ASSERT_EQ(PickWord("BASIC"), PickResult::kPicked);
      ++seen[EntryWord(CurrentEntry())][static_cast<std::size_t>(place)];
    }
  }
  kit::Detach();
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kUsable));
  const double expected = static_cast<double>(kGames) / kUsable;
  double chiSquare = 0;
  for (const auto& [word, counts] : seen) {
    for (int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
  }
  // 6 places x 5 degrees of freedom = 30; 59.7 is the 0.1% point.
  EXPECT_LT(chiSquare, 59.7);
}

TEST_F(WordPickerTest, OverlongLengthByteReadsAsTheWholeField) {
  WordEntry entry = Record("abcdefghijklmnopqrstuvwxy");
  entry.wordLength = 90;
  WriteList("BASIC.WRD", {entry});
  EXPECT_EQ(Pick(), "abcdefghijklmnopqrstuvwxy");
}

}  // namespace
