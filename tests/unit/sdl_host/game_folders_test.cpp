// Where the desktop program finds the game's files: from its own place, in a build's game
// folder and in an installed or unpacked tree, under any prefix.
#include "game_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "headless_driver/work_dir.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream{file};
}

TEST(FindShippedFolder, LooksBesideTheProgramThenInShareGames) {
  test_support::WorkDir work;
  const fs::path build = work.Path() / "build" / "game";
  Touch(build / "PCXLIB.FGI");
  const fs::path tree = work.Path() / "any prefix";
  Touch(tree / "share" / "games" / "wordgallows" / "PCXLIB.FGI");
  fs::create_directories(tree / "bin");
  fs::create_directories(tree / "games");
  fs::create_directories(work.Path() / "empty" / "bin");

  EXPECT_EQ(FindShippedFolder(build), build);
  EXPECT_EQ(FindShippedFolder(tree / "bin"), tree / "share" / "games" / "wordgallows");
  EXPECT_EQ(FindShippedFolder(tree / "games"), tree / "share" / "games" / "wordgallows");
  EXPECT_EQ(FindShippedFolder(work.Path() / "empty" / "bin"), fs::path());
  EXPECT_EQ(FindShippedFolder(fs::path()), fs::path());
}

TEST(ProgramFolder, IsWhereTheRunningProgramLies) {
  const fs::path folder = ProgramFolder(nullptr);
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::exists(folder / "sdl_host_test"));
}

}  // namespace
}  // namespace sdl
