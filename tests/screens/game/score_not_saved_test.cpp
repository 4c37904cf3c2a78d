// A game's result that its score table cannot take: the score screen says so under its
// title, the table stays as it was and the screen is otherwise the one it would be.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "scores/score_screen.h"
#include "screens/game/play_fixture.h"
#include "support/faulty_files.h"

namespace {

using namespace play_fixture;
using host::FileError;

constexpr int kLineY = 29;        // the line's base line, between the title and the rows
constexpr int kNoticeColour = 5;  // the game's notice colour
const std::string kTable = "BASIC.SCO";

void WriteTable(const std::vector<ScoreEntry>& entries) {
  std::ofstream out(kTable, std::ios::binary);
  for (const ScoreEntry& entry : entries) {
    ScoreRecord record{};
    EncodeScoreEntry(entry, record);
    out.write(reinterpret_cast<const char*>(record.data()), kScoreEntrySize);
  }
}

// The table's bytes; empty when there is none.
std::string TableBytes() {
  std::ifstream in(kTable, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Table {
  const char* name;
  std::vector<ScoreEntry> entries;  // none: the list has no table yet
  bool resultTakesAPlace;           // the result of 7 words beats an entry
};

const Table kTables[] = {
    {"NewTable", {}, true},
    {"BeatsTheBest", {{"bob", 5, 6, 2, "BASIC"}, {"cid", 2, 3, 1, "BASIC"}}, true},
    {"BeatsTheRunnerUp", {{"bob", 9, 9, 2, "BASIC"}, {"cid", 2, 3, 1, "BASIC"}}, true},
    {"NoPlaceToTake", {{"bob", 9, 9, 2, "BASIC"}, {"cid", 8, 9, 1, "BASIC"}}, false},
};

struct Reason {
  const char* name;
  FileError error;
  const char* words;
};

const Reason kReasons[] = {
    {"DiskFull", FileError::kNoSpace, "the disk is full"},
    {"NoPermission", FileError::kAccessDenied, "BASIC.SCO cannot be written"},
    {"DeviceError", FileError::kDeviceError, "the disk reported an error"},
};

void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }
void PrintTo(const Reason& r, std::ostream* os) { *os << r.name; }

class ScoreNotSavedTest : public PlayTest {
 protected:
  // The end of a game of 7 words won on BASIC: the result ranked (when rank is set) and
  // the score screen shown. The program's exit code is 0 when the menu palette is set
  // again at the end.
  void EndOfGame(host::FileStore& files, bool rank) {
    driver_.reset();
    headless::ScreenDriver::Options options;
    options.files = &files;
    driver_ = std::make_unique<headless::ScreenDriver>(
        [rank] {
          test_support::StartedUp started;
          MenuPalette.fill(7);
          ScoreBoard board;
          if (rank) RecordScore("ann", "BASIC", 3, 9, 7, board);
          ShowScores("BASIC", board);
          kit::Palette shown{};
          kit::GetPalette(0, 256, shown.data());
          return shown == MenuPalette ? 0 : 1;
        },
        options);
  }

  // The line, centred on x 160 in the fixture font, glyph by glyph.
  ::testing::AssertionResult ShowsLine(const std::string& line) const {
    const int left = 160 - static_cast<int>(line.size()) * fixture::kGlyphWidth / 2;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == ' ') continue;
      const int x = left + static_cast<int>(i) * fixture::kGlyphWidth;
      if (!Shows(x, kLineY, kNoticeColour, line[i])) {
        return ::testing::AssertionFailure() << "no '" << line[i] << "' at x " << x;
      }
    }
    return ::testing::AssertionSuccess();
  }

  host_common::PosixFiles real_{false};
};

class EveryScoreWrite : public ScoreNotSavedTest,
                        public ::testing::WithParamInterface<std::tuple<Table, Reason>> {};

TEST_P(EveryScoreWrite, TheScreenSaysSoAndTheTableStaysAsItWas) {
  const auto& [table, reason] = GetParam();
  if (!table.entries.empty()) WriteTable(table.entries);
  const std::string before = TableBytes();

  // What the screen shows of the table as stored, the result left out.
  test_support::FaultyFiles untouched(real_);
  EndOfGame(untouched, /*rank=*/false);
  const std::vector<std::uint8_t> stored = D().Frame().pixels;
  const std::size_t storedTunes = D().Tunes().size();
  D().Key(' ', 57);
  ASSERT_TRUE(D().Finished());

  test_support::FaultyFiles failing(real_);
  failing.FailWritesFrom(1, reason.error);
  EndOfGame(failing, /*rank=*/true);
  EXPECT_EQ(TableBytes(), before) << "the table as it was";
  EXPECT_EQ(std::filesystem::exists(kTable), !table.entries.empty()) << "no table is left behind";
  const std::vector<std::uint8_t>& shown = D().Frame().pixels;
  ASSERT_EQ(shown.size(), stored.size());
  if (table.resultTakesAPlace) {
    EXPECT_TRUE(ShowsLine(std::string("Score not saved: ") + reason.words));
  }
  // Only the band of the line differs, and only by the line's colour.
  int differing = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * 320 + x);
      if (shown[at] == stored[at]) continue;
      ++differing;
      ASSERT_TRUE(y > 19 && y < 32 && shown[at] == kNoticeColour) << "at " << x << "," << y;
    }
  }
  EXPECT_EQ(differing > 0, table.resultTakesAPlace) << "a line only for a result that was lost";
  EXPECT_EQ(D().Tunes().size(), storedTunes);
  D().Key(' ', 57);
  ASSERT_TRUE(D().Finished());
  EXPECT_EQ(D().ExitCode(), 0) << "the menu palette is set again";
  driver_.reset();  // before the stores it used go
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryScoreWrite,
                         ::testing::Combine(::testing::ValuesIn(kTables),
                                            ::testing::ValuesIn(kReasons)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// A table marked read-only is named; nothing of it changes.
TEST_F(ScoreNotSavedTest, AReadOnlyTableIsNamed) {
  WriteTable({{"bob", 5, 6, 2, "BASIC"}, {"cid", 2, 3, 1, "BASIC"}});
  const std::string before = TableBytes();
  ASSERT_EQ(::chmod(kTable.c_str(), 0444), 0);
  EndOfGame(real_, /*rank=*/true);
  EXPECT_TRUE(ShowsLine("Score not saved: BASIC.SCO cannot be written"));
  EXPECT_EQ(TableBytes(), before);
  D().Key(' ', 57);
}

// A result that is kept shows no line, whether the table is new or rewritten.
TEST_F(ScoreNotSavedTest, AKeptResultShowsNoLine) {
  for (bool fresh : {true, false}) {
    if (!fresh) WriteTable({{"bob", 5, 6, 2, "BASIC"}, {"cid", 2, 3, 1, "BASIC"}});
    EndOfGame(real_, /*rank=*/true);
    for (int y = 20; y < 32; ++y) {
      for (int x = 0; x < 320; ++x) ASSERT_NE(Pixel(x, y), kNoticeColour) << x << "," << y;
    }
    EXPECT_TRUE(Shows(150, 40, 35, 'a')) << "the result is the best";
    D().Key(' ', 57);
    std::filesystem::remove(kTable);
  }
}

}  // namespace
