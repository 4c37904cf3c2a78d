// No torn record: every write of a score table update, of an added word and of a fixed
// word is failed at every byte (a full disk) and the program is killed at every change it
// makes to its files; each time the files read back, as a fresh start would read them, as
// they were before that record or as they are after it, never as a mixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/score_table.h"
#include "data/word_list_file.h"
#include "headless/headless_host.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"
#include "posix_files.h"
#include "support/faulty_files.h"

namespace {

namespace fs = std::filesystem;
using test_support::FaultyFiles;
using test_support::Killed;

// Every file of the folder with its bytes.
using Snapshot = std::map<std::string, std::string>;

// A program killed between making a new score table and its first byte leaves it empty;
// the game takes an empty table for none (and makes it anew at the next game), so the two
// read back alike.
Snapshot Snap() {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string name = entry.path().filename().string();
    if (name == "BASIC.SCO" && bytes.empty()) continue;
    files[name] = std::move(bytes);
  }
  return files;
}

std::string Describe(const Snapshot& files) {
  std::string out;
  for (const auto& [name, bytes] : files) out += name + ":" + std::to_string(bytes.size()) + " ";
  return out.empty() ? "(no files)" : out;
}

void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Record(const WordEntry& entry) {
  return std::string(reinterpret_cast<const char*>(&entry), sizeof entry);
}

WordEntry Word(std::string_view word, std::string_view hint) {
  WordEntry entry;
  SetEntryWord(entry, word);
  SetEntryHint(entry, hint);
  return entry;
}

std::string List(int entries) {
  std::string bytes;
  for (int i = 0; i < entries; ++i) {
    bytes += Record(Word("word" + std::to_string(i), "hint of word " + std::to_string(i)));
  }
  return bytes;
}

std::string Table(const ScoreEntry& best, const ScoreEntry& runnerUp) {
  ScoreRecord first{}, second{};
  EncodeScoreEntry(best, first);
  EncodeScoreEntry(runnerUp, second);
  return std::string(first.begin(), first.end()) + std::string(second.begin(), second.end());
}

ScoreEntry Score(std::string name, int won) {
  return {std::move(name), static_cast<std::int16_t>(won), static_cast<std::int16_t>(won + 1), 3,
          "BASIC"};
}

// What a test plays: the files before, then steps that each write at most one record (or
// one whole score table), as the screens do them.
struct Scenario {
  const char* what;
  std::function<void()> prepare;
  std::vector<std::function<void()>> steps;
};

void RecordGame(int won) {
  ScoreBoard board;
  RecordScore("PLAYER", "BASIC", 3, won + 2, won, board);
}

std::vector<Scenario> Scenarios() {
  const auto table = [](int best, int runnerUp) {
    return [=] { WriteBytes("BASIC.SCO", Table(Score("BEST", best), Score("SECOND", runnerUp))); };
  };
  return {
      {"a first game makes the table", [] {}, {[] { RecordGame(3); }}},
      {"an empty table is made anew", [] { WriteBytes("BASIC.SCO", ""); }, {[] { RecordGame(0); }}},
      {"a new best moves the best down", table(5, 2), {[] { RecordGame(7); }}},
      {"a new runner-up", table(5, 2), {[] { RecordGame(3); }}},
      {"a table cut short is written whole",
       [] { WriteBytes("BASIC.SCO", Table(Score("BEST", 5), Score("SECOND", 2)).substr(0, 55)); },
       {[] { RecordGame(3); }}},
      // As the add-words screen does it: the list opened (and made when missing), the
      // entry written after its word and again after its hint, then the next entry.
      {"words added to a list",
       [] { WriteBytes("BASIC.WRD", List(2) + "stray"); },
       {[] {
          CurrentEntry() = Word("old", "left in the buffer");
          const int n = OpenWordListForAppending("BASIC.WRD");
          SetEntryWord(CurrentEntry(), "gallows");
          WriteWordEntry(n);
        },
        [] {
          SetEntryHint(CurrentEntry(), "where it ends");
          WriteWordEntry(WordListCount() - 1);
        },
        [] {
          SetEntryWord(CurrentEntry(), "rope");
          WriteWordEntry(WordListCount());
        }}},
      // The add-words screen makes the list empty when it opens it.
      {"a word added to a new list", [] { WriteBytes("BASIC.WRD", ""); }, {[] {
         CurrentEntry() = Word("first", "of all");
         WriteWordEntry(OpenWordListForAppending("BASIC.WRD"));
       }}},
      // As the fix screen does it: the entry read, written back after its word and again
      // after its hint.
      {"a word fixed in place",
       [] { WriteBytes("BASIC.WRD", List(3)); },
       {[] {
          OpenWordList("BASIC.WRD");
          ReadWordEntry(1);
          SetEntryWord(CurrentEntry(), "a much longer word");
          WriteWordEntry(1);
        },
        [] {
          SetEntryHint(CurrentEntry(), "");
          WriteWordEntry(1);
        }}},
  };
}

// The kit on a headless host whose files go through a faulty store, in a fresh folder.
class TornRecordTest : public ::testing::Test {
 protected:
  TornRecordTest() { kit::Attach(host_); }
  ~TornRecordTest() override {
    CloseWordList();
    kit::Detach();
  }

  // Runs the scenario from scratch with faults set by arm, up to and including step
  // `last` or until the program is killed; gives the files as a fresh start finds them.
  Snapshot Run(const Scenario& scenario, std::size_t last,
               const std::function<void(FaultyFiles&)>& arm) {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    CurrentEntry() = WordEntry{};
    scenario.prepare();
    FaultyFiles files(real_);
    arm(files);
    host_.SetFiles(&files);
    try {
      for (std::size_t i = 0; i <= last; ++i) scenario.steps[i]();
    } catch (const Killed&) {
    }
    CloseWordList();
    host_.SetFiles(nullptr);
    return Snap();
  }

  test_support::WorkDir dir_;
  headless::HeadlessHost host_;
  host_common::PosixFiles real_{false};
};

TEST_F(TornRecordTest, EveryWriteFailedAtEveryByteAndKilledAtEveryChange) {
  for (const Scenario& scenario : Scenarios()) {
    // A run without faults: the files at each step's end, and the writes and changes
    // each step made.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    CurrentEntry() = WordEntry{};
    scenario.prepare();
    std::vector<Snapshot> states{Snap()};
    std::vector<int> writesBy{0}, changesBy{0};
    std::vector<std::size_t> sizes;
    {
      FaultyFiles files(real_);
      host_.SetFiles(&files);
      for (const auto& step : scenario.steps) {
        step();
        states.push_back(Snap());
        writesBy.push_back(files.Writes());
        changesBy.push_back(files.Changes());
      }
      sizes = files.WriteSizes();
      CloseWordList();
      host_.SetFiles(nullptr);
    }

    for (std::size_t step = 0; step < scenario.steps.size(); ++step) {
      const std::string at = std::string(scenario.what) + ", step " + std::to_string(step + 1);
      ASSERT_NE(states[step], states[step + 1]) << at << " changes nothing";
      ASSERT_LT(writesBy[step], writesBy[step + 1]) << at << " writes nothing";
      // A write that comes up short anywhere leaves the files as the step found them.
      for (int n = writesBy[step] + 1; n <= writesBy[step + 1]; ++n) {
        const int size = static_cast<int>(sizes[static_cast<std::size_t>(n - 1)]);
        for (int bytes = -1; bytes < size; ++bytes) {
          const Snapshot got = Run(scenario, step, [&](FaultyFiles& f) { f.FailWrite(n, bytes); });
          EXPECT_EQ(got, states[step]) << at << ": write " << n << " cut at " << bytes << " leaves "
                                       << Describe(got) << " instead of " << Describe(states[step]);
        }
      }
      // Killed at any change, the step has happened whole or not at all.
      for (int c = changesBy[step] + 1; c <= changesBy[step + 1]; ++c) {
        const Snapshot got = Run(scenario, step, [&](FaultyFiles& f) { f.KillAt(c); });
        EXPECT_TRUE(got == states[step] || got == states[step + 1])
            << at << ": killed at change " << c << " leaves " << Describe(got);
      }
    }
  }
}

}  // namespace
