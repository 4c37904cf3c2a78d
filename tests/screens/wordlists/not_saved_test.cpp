// An entry that cannot be written: the editor screens say so on row 19 until the next
// key, leave the list as it was and otherwise go on exactly as when the write works.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "editor_fixture.h"
#include "pc_keys.h"
#include "posix_files.h"
#include "support/faulty_files.h"
#include "wordlists/add_words.h"
#include "wordlists/fix_and_edit.h"

namespace {

using namespace editor_fixture;
using host::FileError;

const std::string kList = "BASIC.WRD";
const std::vector<Entry> kTwo = {{"apple", "a fruit"}, {"bread", "baked"}};
constexpr int kLineRow = 19;
constexpr int kLineColumn = 15;

std::string Bytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the player has in front of them after a step.
struct Seen {
  std::vector<std::uint16_t> cells;
  int cursorRow = 0, cursorColumn = 0;
  bool cursorVisible = false;
  std::vector<std::uint8_t> pixels;  // the last graphics frame (the menu, at the end)
  std::size_t tunes = 0;
  std::string list;  // the list file's bytes
};

Seen Look(const headless::ScreenDriver& d) {
  Seen seen;
  const auto& text = d.Host().LastTextFrame();
  if (text) {
    seen.cells = text->cells;
    seen.cursorRow = text->cursorRow;
    seen.cursorColumn = text->cursorColumn;
    seen.cursorVisible = text->cursorVisible;
  }
  seen.pixels = d.Frame().pixels;
  seen.tunes = d.Tunes().size();
  seen.list = Bytes(kList);
  return seen;
}

// The cells with the line written into row 19, as the screen should show them.
std::vector<std::uint16_t> WithLine(std::vector<std::uint16_t> cells, const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    cells[kLineRow * 80 + kLineColumn + i] =
        static_cast<std::uint16_t>(static_cast<std::uint8_t>(line[i]) | kLightRed << 8);
  }
  return cells;
}

// Where two screens differ, for a failure's message.
std::string Differences(const std::vector<std::uint16_t>& got,
                        const std::vector<std::uint16_t>& want) {
  if (got.size() != want.size()) return "screens of different sizes";
  std::string out;
  for (std::size_t i = 0; i < got.size() && out.size() < 400; ++i) {
    if (got[i] == want[i]) continue;
    out += " (" + std::to_string(i / 80) + "," + std::to_string(i % 80) +
           "): " + std::to_string(got[i]) + " not " + std::to_string(want[i]);
  }
  return out;
}

// One step of the player, and whether the line stands on the screen after it.
struct Step {
  const char* what;
  void (*act)(headless::ScreenDriver&);
  bool lineShown;
};

struct Screen {
  const char* name;
  void (*run)();
  std::vector<Step> steps;
};

void TypeWord(headless::ScreenDriver& d) {
  d.Type("cat");
  d.Key(pc_keys::kEnter);
}
void TypeFirstHintKey(headless::ScreenDriver& d) { d.Type("a"); }
void FinishHint(headless::ScreenDriver& d) {
  d.Type(" pet");
  d.Key(pc_keys::kEnter);
}

const Screen kAdding{"NewEntry",
                     [] { AddWords(kList); },
                     {{"the word typed", TypeWord, true},
                      {"the first key of the hint", TypeFirstHintKey, false},
                      {"the hint typed", FinishHint, true},
                      {"N answered", [](headless::ScreenDriver& d) { d.Type("n"); }, false}}};

const Screen kFixing{"FixedEntry",
                     [] { FixAndEditWords(kList); },
                     {{"F2", [](headless::ScreenDriver& d) { d.Extended(60); }, false},
                      {"the word typed", TypeWord, true},
                      {"the first key of the hint", TypeFirstHintKey, false},
                      {"the hint typed", FinishHint, true},
                      {"D answered", [](headless::ScreenDriver& d) { d.Type("d"); }, false},
                      {"Esc", [](headless::ScreenDriver& d) { d.Key(pc_keys::kEsc); }, false}}};

struct Reason {
  const char* name;
  FileError error;
  const char* words;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
void PrintTo(const Reason& r, std::ostream* os) { *os << r.name; }

const Reason kReasons[] = {
    {"DiskFull", FileError::kNoSpace, "the disk is full"},
    {"NoPermission", FileError::kAccessDenied, "BASIC.WRD cannot be written"},
    {"DeviceError", FileError::kDeviceError, "the disk reported an error"},
    {"ReadOnlyDisk", FileError::kReadOnly, "the disk is read-only"},
};

class NotSavedTest : public EditorTest,
                     public ::testing::WithParamInterface<std::tuple<Screen, Reason>> {
 protected:
  // Plays the screen's steps on a list of two entries; with a reason, every write fails
  // with it. Gives what was seen after each step.
  std::vector<Seen> Play(const Screen& screen, const Reason* failing) {
    WriteEntries(kList, kTwo);
    host_common::PosixFiles real(false);
    test_support::FaultyFiles files(real);
    if (failing) files.FailWritesFrom(1, failing->error);
    headless::ScreenDriver::Options options;
    options.files = &files;
    options.maxBusy = 600LL * 1'000'000;
    headless::ScreenDriver d(Program(screen.run), options);
    std::vector<Seen> seen;
    for (const Step& step : screen.steps) {
      step.act(d);
      seen.push_back(Look(d));
    }
    EXPECT_TRUE(d.Finished());
    return seen;
  }
};

TEST_P(NotSavedTest, TheLineShowsUntilTheNextKeyAndTheRestIsAsWhenTheWriteWorks) {
  const auto& [screen, reason] = GetParam();
  const std::string original = (WriteEntries(kList, kTwo), Bytes(kList));
  const std::vector<Seen> kept = Play(screen, nullptr);
  const std::vector<Seen> lost = Play(screen, &reason);
  const std::string line = std::string("Not saved: ") + reason.words;
  ASSERT_EQ(kept.size(), lost.size());
  for (std::size_t i = 0; i < lost.size(); ++i) {
    const Step& step = screen.steps[i];
    const std::vector<std::uint16_t> expected =
        step.lineShown ? WithLine(kept[i].cells, line) : kept[i].cells;
    EXPECT_TRUE(lost[i].cells == expected)
        << "after " << step.what << ":" << Differences(lost[i].cells, expected);
    EXPECT_EQ(lost[i].cursorRow, kept[i].cursorRow) << "after " << step.what;
    EXPECT_EQ(lost[i].cursorColumn, kept[i].cursorColumn) << "after " << step.what;
    EXPECT_EQ(lost[i].cursorVisible, kept[i].cursorVisible) << "after " << step.what;
    EXPECT_EQ(lost[i].pixels, kept[i].pixels) << "after " << step.what;
    EXPECT_EQ(lost[i].tunes, kept[i].tunes) << "the same sounds, after " << step.what;
    EXPECT_EQ(lost[i].list, original) << "the list as it was, after " << step.what;
  }
  EXPECT_NE(kept.back().list, original) << "the entry is kept when the writes work";
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, NotSavedTest,
                         ::testing::Combine(::testing::Values(kAdding, kFixing),
                                            ::testing::ValuesIn(kReasons)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// A list file marked read-only cannot be opened for adding: every entry typed is
// reported, by the file's name, and the file stays as it was.
TEST_F(EditorTest, AReadOnlyListIsNamedAndKeptAsItWas) {
  WriteEntries(kList, kTwo);
  const std::string original = Bytes(kList);
  ASSERT_EQ(::chmod(kList.c_str(), 0444), 0);
  auto d = Run([] { AddWords(kList); });
  TypeWord(*d);
  EXPECT_TRUE(
      ShowsText(*d, kLineRow, kLineColumn, "Not saved: BASIC.WRD cannot be written", kLightRed));
  FinishHint(*d);
  EXPECT_TRUE(
      ShowsText(*d, kLineRow, kLineColumn, "Not saved: BASIC.WRD cannot be written", kLightRed));
  d->Type("n");
  EXPECT_TRUE(d->Finished());
  EXPECT_EQ(Bytes(kList), original);
}

// Only the word's write fails (a torn write, taken back): the line goes with the next
// key, and the hint's write, which works, shows nothing and keeps the whole entry.
TEST_F(EditorTest, ALaterWriteThatWorksShowsNoLine) {
  WriteEntries(kList, kTwo);
  host_common::PosixFiles real(false);
  test_support::FaultyFiles files(real);
  files.FailWrite(1, 30, FileError::kNoSpace);
  headless::ScreenDriver::Options options;
  options.files = &files;
  headless::ScreenDriver d(Program([] { AddWords(kList); }), options);
  TypeWord(d);
  EXPECT_TRUE(ShowsText(d, kLineRow, kLineColumn, "Not saved: the disk is full", kLightRed));
  EXPECT_EQ(ReadEntries(kList), kTwo);
  TypeFirstHintKey(d);
  FinishHint(d);
  EXPECT_TRUE(Blank(d, kLineRow, 1, 77));
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{kTwo[0], kTwo[1], {"cat", "a pet"}}));
  d.Type("n");
}

}  // namespace
