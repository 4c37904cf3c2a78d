#include "data/score_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/fixture_kit.h"

namespace {

ScoreEntry Entry(std::string name, int won, int played = 0, int level = 1,
                 std::string list = "BASIC") {
  return {std::move(name), static_cast<std::int16_t>(won), static_cast<std::int16_t>(played),
          static_cast<std::int16_t>(level), std::move(list)};
}

TEST(RankResult, FollowsTheRankingRules) {
  struct Case {
    const char* what;
    int best, runnerUp, result;
    bool changes;
    int bestAfter, runnerUpAfter;
  };
  const Case cases[] = {
      {"more than the best moves the best down", 5, 2, 7, true, 7, 5},
      {"a tie with the best changes nothing", 5, 2, 5, false, 5, 2},
      {"between the two replaces the runner-up", 5, 2, 3, true, 5, 3},
      {"a tie with the runner-up changes nothing", 5, 2, 2, false, 5, 2},
      {"below both changes nothing", 5, 2, 1, false, 5, 2},
      {"0 never enters a table of place-holders", 0, 0, 0, false, 0, 0},
      {"0 never enters behind a best", 4, 0, 0, false, 4, 0},
  };
  for (const Case& c : cases) {
    ScoreTable table{Entry("ANN", c.best), Entry("BOB", c.runnerUp)};
    EXPECT_EQ(RankResult(table, Entry("NEW", c.result)), c.changes) << c.what;
    EXPECT_EQ(table.best.wordsWon, c.bestAfter) << c.what;
    EXPECT_EQ(table.runnerUp.wordsWon, c.runnerUpAfter) << c.what;
  }
}

TEST(ScoreRecord, LaysOutTheFieldsAtTheirOffsets) {
  ScoreRecord record{};
  record.fill(0xEE);
  EncodeScoreEntry(Entry("abc", 300, -2, 8, "MISC4"), record);
  EXPECT_EQ(record[0], 3);
  EXPECT_EQ(std::string(record.begin() + 1, record.begin() + 4), "abc");
  EXPECT_EQ(record[4], 0xEE) << "bytes behind the name keep what the buffer held";
  EXPECT_EQ(record[21], 300 & 0xFF);
  EXPECT_EQ(record[22], 300 >> 8);
  EXPECT_EQ(record[23], 0xFE);
  EXPECT_EQ(record[24], 0xFF);
  EXPECT_EQ(record[25], 8);
  EXPECT_EQ(record[26], 0);
  EXPECT_EQ(record[27], 5);
  EXPECT_EQ(std::string(record.begin() + 28, record.begin() + 33), "MISC4");

  const ScoreEntry back = DecodeScoreEntry(record);
  EXPECT_EQ(back.name, "abc");
  EXPECT_EQ(back.wordsWon, 300);
  EXPECT_EQ(back.wordsPlayed, -2);
  EXPECT_EQ(back.level, 8);
  EXPECT_EQ(back.list, "MISC4");
}

TEST(ScoreRecord, LengthsBeyondTheFieldsReadAsTheirCapacity) {
  ScoreRecord record{};
  record.fill('x');
  record[0] = 200;
  record[27] = 40;
  const ScoreEntry entry = DecodeScoreEntry(record);
  EXPECT_EQ(entry.name, std::string(20, 'x'));
  EXPECT_EQ(entry.list, std::string(12, 'x'));
}

class RecordScoreTest : public ::testing::Test {
 protected:
  static std::vector<std::uint8_t> FileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteTable(const char* name, const std::vector<ScoreEntry>& entries) {
    std::ofstream out(name, std::ios::binary);
    for (const ScoreEntry& entry : entries) {
      ScoreRecord record{};
      EncodeScoreEntry(entry, record);
      out.write(reinterpret_cast<const char*>(record.data()), kScoreEntrySize);
    }
  }
  static ScoreTable Stored(const char* name = "BASIC.SCO") {
    ScoreTable table;
    EXPECT_TRUE(ReadScoreTable(name, "BASIC", table));
    return table;
  }

  test_support::WorkDir folder_;
  fixture::AttachedKit kit_;
  ScoreBoard board_;
};

TEST_F(RecordScoreTest, FirstGameCreatesTheTableWithThePlaceHolder) {
  for (int won : {3, 0}) {
    std::filesystem::remove("BASIC.SCO");
    RecordScore("ann", "BASIC", 4, 6, won, board_);
    EXPECT_EQ(board_.fileName, "BASIC.SCO");
    ASSERT_EQ(FileBytes("BASIC.SCO").size(), 80u) << won;
    const ScoreTable table = Stored();
    EXPECT_EQ(table.best.name, "ann");
    EXPECT_EQ(table.best.wordsWon, won);
    EXPECT_EQ(table.best.wordsPlayed, 6);
    EXPECT_EQ(table.best.level, 4);
    EXPECT_EQ(table.best.list, "BASIC");
    EXPECT_EQ(table.runnerUp.name, "NOBODY");
    EXPECT_EQ(table.runnerUp.wordsWon, 0);
    EXPECT_EQ(table.runnerUp.wordsPlayed, 0);
    EXPECT_EQ(table.runnerUp.level, 0);
    EXPECT_EQ(table.runnerUp.list, "BASIC");
  }
}

TEST_F(RecordScoreTest, RanksIntoAStoredTable) {
  struct Case {
    int result;
    const char* best;
    const char* runnerUp;
  };
  const Case cases[] = {{7, "NEW", "BEST"},
                        {5, "BEST", "SECOND"},
                        {3, "BEST", "NEW"},
                        {2, "BEST", "SECOND"},
                        {0, "BEST", "SECOND"}};
  for (const Case& c : cases) {
    WriteTable("BASIC.SCO", {Entry("BEST", 5, 9, 2), Entry("SECOND", 2, 4, 3)});
    const auto before = FileBytes("BASIC.SCO");
    RecordScore("NEW", "BASIC", 6, 8, c.result, board_);
    const ScoreTable table = Stored();
    EXPECT_EQ(table.best.name, c.best) << c.result;
    EXPECT_EQ(table.runnerUp.name, c.runnerUp) << c.result;
    if (table.best.name == std::string("BEST") && table.runnerUp.name == std::string("SECOND")) {
      EXPECT_EQ(FileBytes("BASIC.SCO"), before) << c.result << ": the file is not touched";
    }
  }
  // The best that moved down keeps all of its fields.
  WriteTable("BASIC.SCO", {Entry("BEST", 5, 9, 2), Entry("SECOND", 2, 4, 3)});
  RecordScore("NEW", "BASIC", 6, 8, 7, board_);
  const ScoreTable table = Stored();
  EXPECT_EQ(table.runnerUp.wordsWon, 5);
  EXPECT_EQ(table.runnerUp.wordsPlayed, 9);
  EXPECT_EQ(table.runnerUp.level, 2);
  EXPECT_EQ(table.best.wordsPlayed, 8);
  EXPECT_EQ(table.best.level, 6);
}

TEST_F(RecordScoreTest, NameIsCutToTwentyCharacters) {
  RecordScore("abcdefghijklmnopqrstuvwxy", "MISC2", 1, 1, 1, board_);
  const auto bytes = FileBytes("MISC2.SCO");
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(bytes[0], 20);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 21), "abcdefghijklmnopqrst");
}

// A table of fewer than two entries reads the missing ones as the place-holder, and is
// written back whole when the result enters it; an empty one is made anew.
TEST_F(RecordScoreTest, ShortTableReadsPlaceHoldersAndIsWrittenBackWhole) {
  struct Case {
    const char* what;
    std::size_t bytes;  // of a stored table (best 5, runner-up 2), cut short
    int result;
    std::size_t bytesAfter;
    const char* best;
    int bestWon;
    const char* runnerUp;
  };
  const Case cases[] = {
      {"empty file, 3 won", 0, 3, 80, "NEW", 3, "NOBODY"},
      // An empty file is a table whose first write never landed: made as a new one.
      {"empty file, 0 won", 0, 0, 80, "NEW", 0, "NOBODY"},
      {"best only, 3 won", 40, 3, 80, "BEST", 5, "NEW"},
      {"best and a stray tail, 3 won", 55, 3, 80, "BEST", 5, "NEW"},
      {"best only, 7 won", 40, 7, 80, "NEW", 7, "BEST"},
      {"best only, 0 won", 40, 0, 40, "BEST", 5, "NOBODY"},
  };
  for (const Case& c : cases) {
    WriteTable("BASIC.SCO", {Entry("BEST", 5), Entry("SECOND", 2)});
    std::filesystem::resize_file("BASIC.SCO", c.bytes);
    RecordScore("NEW", "BASIC", 3, 4, c.result, board_);
    EXPECT_EQ(FileBytes("BASIC.SCO").size(), c.bytesAfter) << c.what;
    const ScoreTable table = Stored();
    EXPECT_EQ(table.best.name, c.best) << c.what;
    EXPECT_EQ(table.best.wordsWon, c.bestWon) << c.what;
    EXPECT_EQ(table.runnerUp.name, c.runnerUp) << c.what;
  }
}

TEST_F(RecordScoreTest, ReadOnlyTableIsLeftAlone) {
  WriteTable("BASIC.SCO", {Entry("BEST", 5), Entry("SECOND", 2)});
  const auto before = FileBytes("BASIC.SCO");
  std::filesystem::permissions(
      "BASIC.SCO", std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  RecordScore("NEW", "BASIC", 3, 9, 9, board_);
  EXPECT_EQ(FileBytes("BASIC.SCO"), before);
}

}  // namespace
