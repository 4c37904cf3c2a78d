// A pipe, a folder, a device or a link that leads nowhere in place of a word list or a
// score table: every screen's file work treats it as a missing file, never waits on it,
// and leaves it as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "data/file_probes.h"
#include "data/score_table.h"
#include "data/word_list_file.h"
#include "game/word_picker.h"
#include "headless_driver/work_dir.h"
#include "support/fixture_kit.h"

namespace {

namespace fs = std::filesystem;

void MakeOddFile(const std::string& kind, const std::string& name) {
  if (kind == "pipe") {
    ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
  } else if (kind == "folder") {
    fs::create_directory(name);
  } else if (kind == "device") {
    fs::create_symlink("/dev/null", name);
  } else {
    fs::create_symlink("NOWHERE", name);
  }
}

// What stands under the name: the kind of thing, so that a test sees it was left alone.
std::string Standing(const std::string& name) {
  const fs::file_status status = fs::symlink_status(name);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(name).string();
  if (fs::is_fifo(status)) return "pipe";
  if (fs::is_directory(status)) return "folder";
  if (fs::is_regular_file(status)) return "file";
  return "nothing";
}

struct Use {
  const char* what;
  const char* file;
  std::function<void()> act;
};

TEST(OddFiles, AreMissingToEveryUseAndNeverHoldTheProgram) {
  const Use uses[] = {
      {"probe", "BASIC.WRD",
       [] {
         EXPECT_FALSE(FileExists("BASIC.WRD"));
         EXPECT_TRUE(FileMissing("BASIC.WRD"));
       }},
      {"pick a word", "BASIC.WRD", [] { EXPECT_EQ(PickWord("BASIC"), PickResult::kNoFile); }},
      {"add a word", "BASIC.WRD",
       [] {
         EXPECT_EQ(OpenWordListForAppending("BASIC.WRD"), 0);
         SetEntryWord(CurrentEntry(), "typed");
         WriteWordEntry(0);  // dropped
         CloseWordList();
       }},
      {"browse and fix", "BASIC.WRD",
       [] {
         EXPECT_EQ(OpenWordList("BASIC.WRD"), 0);
         WriteWordEntry(0);  // dropped
         CloseWordList();
       }},
      {"record a score", "BASIC.SCO",
       [] {
         ScoreBoard board;
         RecordScore("PLAYER", "BASIC", 3, 5, 4, board);
       }},
  };
  for (const char* kind : {"pipe", "folder", "device", "deadlink"}) {
    for (const Use& use : uses) {
      const std::string what = std::string(use.what) + " on a " + kind;
      test_support::WorkDir folder;
      fixture::AttachedKit kit;
      MakeOddFile(kind, use.file);
      const std::string before = Standing(use.file);
      auto run = std::async(std::launch::async, use.act);
      if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int writer = ::open(use.file, O_WRONLY | O_NONBLOCK);  // lets a stuck open go
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << what << " holds the program";
      }
      run.get();
      EXPECT_EQ(Standing(use.file), before) << what;
      EXPECT_FALSE(fs::exists("NOWHERE")) << what << " made a file where the link points";
    }
  }
}

}  // namespace
