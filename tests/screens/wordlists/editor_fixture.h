// Runs the word list screens on the headless host in a fresh game folder made of the
// fixture files, and reads back what they show and what they leave on disk.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "headless_driver/screen_driver.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"
#include "kit/text_colours.h"
#include "services/program_state.h"
#include "support/fixture_libraries.h"
#include "support/started_up.h"
#include "wordlists/key_class.h"

namespace editor_fixture {

inline constexpr int kClickHz = 2093;
using namespace text_colour;
inline constexpr std::uint8_t kShade = 178;

struct Entry {
  std::string word;
  std::string hint;
  bool operator==(const Entry&) const = default;
};

inline void PrintTo(const Entry& e, std::ostream* os) {
  *os << '"' << e.word << "\" / \"" << e.hint << '"';
}

inline void WriteEntries(const std::string& fileName, const std::vector<Entry>& entries) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  for (const Entry& e : entries) {
    WordEntry record;
    SetEntryWord(record, e.word);
    SetEntryHint(record, e.hint);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
  }
}

inline std::vector<Entry> ReadEntries(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::vector<Entry> entries;
  WordEntry record;
  while (in.read(reinterpret_cast<char*>(&record), sizeof record)) {
    entries.push_back({EntryWord(record), EntryHint(record)});
  }
  return entries;
}

inline std::uintmax_t FileSize(const std::string& fileName) {
  std::error_code ignored;
  return std::filesystem::file_size(fileName, ignored);
}

inline bool FileThere(const std::string& fileName) { return std::filesystem::exists(fileName); }

// Runs the screen from where start-up and the main menu leave things.
inline std::function<int()> Program(std::function<void()> screen) {
  return [screen] {
    test_support::StartedUp started;
    screen();
    return 0;
  };
}

inline int Clicks(const headless::ScreenDriver& d) {
  int clicks = 0;
  for (const auto& tune : d.Tunes()) {
    if (tune.tones.size() == 1 && tune.tones.front().hz == kClickHz) ++clicks;
  }
  return clicks;
}

inline int CellCharacter(std::uint16_t cell) { return cell & 0xFF; }
inline int CellForeground(std::uint16_t cell) { return (cell >> 8) & 15; }
inline int CellBackground(std::uint16_t cell) { return (cell >> 12) & 7; }

// The characters of a row from column, count of them.
inline std::string TextAt(const headless::ScreenDriver& d, int row, int column, int count) {
  return d.TextRow(row).substr(static_cast<std::size_t>(column), static_cast<std::size_t>(count));
}

// Whether text stands at (row, column) of the last text screen, every cell in the given
// colours.
inline ::testing::AssertionResult ShowsText(const headless::ScreenDriver& d, int row, int column,
                                            const std::string& text, int foreground,
                                            int background = kBlack) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    const std::uint16_t cell = d.TextCell(row, c);
    if (CellCharacter(cell) != static_cast<std::uint8_t>(text[i]) ||
        CellForeground(cell) != foreground || CellBackground(cell) != background) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << c << ": '" << static_cast<char>(CellCharacter(cell))
             << "' in " << CellForeground(cell) << " on " << CellBackground(cell) << ", expected '"
             << text[i] << "' in " << foreground << " on " << background << "; the row reads \""
             << d.TextRow(row) << '"';
    }
  }
  return ::testing::AssertionSuccess();
}

// Whether count cells from (row, column) are blank (a space in any colour).
inline ::testing::AssertionResult Blank(const headless::ScreenDriver& d, int row, int column,
                                        int count) {
  const std::string text = TextAt(d, row, column, count);
  if (text == std::string(static_cast<std::size_t>(count), ' '))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "row " << row << " from column " << column << " reads \"" << text << '"';
}

// The prompt for a word, as both editor screens show it: "Word #: " and the entry's number
// on numberRow, the word's label and "<-- End" on row 10, and the instructions below.
inline ::testing::AssertionResult ShowsWordPrompt(const headless::ScreenDriver& d, int numberRow,
                                                  const std::string& number) {
  for (auto shown :
       {ShowsText(d, numberRow, 10, "Word #: ", kYellow),
        ShowsText(d, numberRow, 18, number, kWhite),
        ShowsText(d, 10, 10, "Enter A Word:" + std::string(20, ' '), kYellow),
        ShowsText(d, 10, 43, "<-- End", kYellow),
        ShowsText(d, 17, 15, "(1) Type in word with NO SPACES, LOWER CASE!", kYellow),
        ShowsText(d, 18, 15, "(2) Then press (RETURN) key when correct.", kWhite),
        ShowsText(d, 22, 15, "While typing the word, BackSpace erases mistakes.", kLightRed)}) {
    if (!shown) return shown;
  }
  return ::testing::AssertionSuccess();
}

// Every test works in its own folder with the fixture game files; KeyClass starts at 0.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFixtureGameFiles();
    KeyClass = 0;
  }

  // A screen that runs on without waiting for input fails the test after ten minutes of
  // virtual time.
  std::unique_ptr<headless::ScreenDriver> Run(std::function<void()> screen) {
    headless::ScreenDriver::Options options;
    options.maxBusy = 600LL * 1'000'000;
    return std::make_unique<headless::ScreenDriver>(Program(std::move(screen)), options);
  }

  test_support::WorkDir dir_;
};

}  // namespace editor_fixture
