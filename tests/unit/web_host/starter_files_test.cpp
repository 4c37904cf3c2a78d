// Laying the page's own files into the player's folder.
#include "starter_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/work_dir.h"

namespace web {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StarterFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(shipped_);
    fs::create_directory(player_);
    Write(shipped_ / "PCXLIB.FGI", "pictures v2");
    Write(shipped_ / "FILES.EXE", "");
    Write(shipped_ / "BASIC.WRD", "starter basic");
    Write(shipped_ / "MISC1.WRD", "starter misc1");
  }

  std::string Refresh() { return RefreshPlayerFolder(shipped_, player_); }

  test_support::WorkDir work_;
  fs::path shipped_ = work_.Path() / "shipped";
  fs::path player_ = work_.Path() / "player";
};

TEST_F(StarterFiles, AFirstStartGetsEverything) {
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(Read(player_ / "PCXLIB.FGI"), "pictures v2");
  EXPECT_TRUE(fs::exists(player_ / "FILES.EXE"));
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "starter basic");
  EXPECT_EQ(Read(player_ / "MISC1.WRD"), "starter misc1");
}

TEST_F(StarterFiles, LibrariesAreBroughtUpToDateListsAndScoresAreNeverOverwritten) {
  Write(player_ / "PCXLIB.FGI", "pictures v1");
  Write(player_ / "BASIC.WRD", "the player's own words");
  Write(player_ / "BASIC.SCO", "scores");
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(Read(player_ / "PCXLIB.FGI"), "pictures v2");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "the player's own words");
  EXPECT_EQ(Read(player_ / "BASIC.SCO"), "scores");
}

TEST_F(StarterFiles, AnErasedStarterListStaysErased) {
  EXPECT_EQ(Refresh(), "");
  fs::remove(player_ / "MISC1.WRD");
  EXPECT_EQ(Refresh(), "");
  EXPECT_FALSE(fs::exists(player_ / "MISC1.WRD"));
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "starter basic");
}

TEST_F(StarterFiles, AnUnchangedLibraryIsNotWrittenAgain) {
  EXPECT_EQ(Refresh(), "");
  const fs::file_time_type written = fs::last_write_time(player_ / "PCXLIB.FGI");
  fs::last_write_time(player_ / "PCXLIB.FGI", written - std::chrono::hours(1));
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(fs::last_write_time(player_ / "PCXLIB.FGI"), written - std::chrono::hours(1));
}

TEST_F(StarterFiles, AReadOnlyShippedFileArrivesWritable) {
  fs::permissions(shipped_ / "BASIC.WRD", fs::perms::owner_read);
  EXPECT_EQ(Refresh(), "");
  EXPECT_NE(fs::status(player_ / "BASIC.WRD").permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(StarterFiles, AFailureIsReportedAndTheOtherFilesStillArrive) {
  fs::create_directory(player_ / "PCXLIB.FGI");  // a folder where a library belongs
  fs::create_directory(player_ / "PCXLIB.FGI" / "inside");
  const std::string failed = Refresh();
  EXPECT_NE(failed.find("PCXLIB.FGI"), std::string::npos) << failed;
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "starter basic");
  EXPECT_EQ(RefreshPlayerFolder(work_.Path() / "nowhere", player_).find("cannot read"), 0u);
}

}  // namespace
}  // namespace web
