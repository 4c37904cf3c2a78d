// Record files and the file probes, on real files in a temporary work folder.
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "data/file_probes.h"
#include "headless_driver/work_dir.h"
#include "kit/record_file.h"
#include "support/fixture_kit.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class RecordFileTest : public ::testing::Test {
 protected:
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_F(RecordFileTest, CreateNeverTruncatesAnExistingFile) {
  WriteFile("LIST.WRD", "0123456789");
  kit::RecordFile f;
  ASSERT_EQ(f.Create("LIST.WRD", 4), 0);
  EXPECT_EQ(f.SizeInBytes(), 10);
  f.Close();
  EXPECT_EQ(ReadFile("LIST.WRD"), "0123456789");

  ASSERT_EQ(f.Create("NEW.WRD", 4), 0);  // a missing file is made empty
  EXPECT_EQ(f.Count(), 0);
  EXPECT_TRUE(fs::exists("NEW.WRD"));
}

TEST_F(RecordFileTest, ReadWriteSeekAndCount) {
  kit::RecordFile f;
  ASSERT_EQ(f.Create("S.SCO", 4), 0);
  EXPECT_EQ(f.Write("abcd"), 0);
  EXPECT_EQ(f.Write("efgh"), 0);
  ASSERT_EQ(f.Seek(3), 0);  // writing past the end leaves a gap of zero bytes
  EXPECT_EQ(f.Write("ijkl"), 0);
  EXPECT_EQ(f.Count(), 4);
  ASSERT_EQ(f.Seek(1), 0);
  std::array<char, 4> r{};
  EXPECT_EQ(f.Read(r.data()), 0);
  EXPECT_EQ(std::string(r.data(), 4), "efgh");
  EXPECT_EQ(f.Read(r.data()), 0);
  EXPECT_EQ(std::string(r.data(), 4), std::string(4, '\0'));
  f.Close();
  EXPECT_EQ(ReadFile("S.SCO"), std::string("abcdefgh") + std::string(4, '\0') + "ijkl");
}

TEST_F(RecordFileTest, CountRoundsDownToWholeRecords) {
  for (auto [size, records] : {std::pair{0, 0}, {9, 0}, {10, 1}, {19, 1}, {35, 3}}) {
    WriteFile("F", std::string(static_cast<std::size_t>(size), 'x'));
    kit::RecordFile f;
    ASSERT_EQ(f.Open("F", 10), 0);
    EXPECT_EQ(f.Count(), records) << size << " bytes";
  }
}

TEST_F(RecordFileTest, AShortOrFailedReadLeavesTheBufferUntouched) {
  WriteFile("F", "abcdefg");
  kit::RecordFile f;
  ASSERT_EQ(f.Open("F", 4), 0);
  std::array<char, 4> r{'.', '.', '.', '.'};
  EXPECT_EQ(f.Read(r.data()), 0);
  EXPECT_GT(f.Read(r.data()), 0);  // only three bytes are left
  EXPECT_EQ(std::string(r.data(), 4), "abcd");
  EXPECT_GT(f.Read(r.data()), 0);  // the position stayed: the same short record again
  ASSERT_EQ(f.Seek(5), 0);
  EXPECT_GT(f.Read(r.data()), 0);  // wholly past the end
  EXPECT_EQ(std::string(r.data(), 4), "abcd");

  kit::RecordFile closed;
  EXPECT_GT(closed.Read(r.data()), 0);
  EXPECT_GT(closed.Write(r.data()), 0);
  EXPECT_EQ(std::string(r.data(), 4), "abcd");
}

TEST_F(RecordFileTest, OpenFailsForMissingReadOnlyAndOddNames) {
  WriteFile("RO", "abc");
  fs::permissions("RO", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directory("DIR");
  kit::RecordFile f;
  for (const std::string& name : {std::string("MISSING"), std::string("RO"), std::string("DIR"),
                                  std::string(), std::string("R\0O", 3)}) {
    EXPECT_GT(f.Open(name, 10), 0) << name;
    EXPECT_FALSE(f.IsOpen());
  }
  EXPECT_GT(f.Create("RO", 10), 0);
  EXPECT_EQ(ReadFile("RO"), "abc");
}

TEST_F(RecordFileTest, DeleteFileRemovesItAndReportsAMissingOne) {
  WriteFile("GONE", "x");
  EXPECT_EQ(kit::DeleteFile("GONE"), 0);
  EXPECT_FALSE(fs::exists("GONE"));
  EXPECT_GT(kit::DeleteFile("GONE"), 0);
  EXPECT_GT(kit::DeleteFile(""), 0);
}

TEST_F(RecordFileTest, AMovedFileKeepsItsPlace) {
  WriteFile("F", "abcdefgh");
  kit::RecordFile a;
  ASSERT_EQ(a.Open("F", 4), 0);
  a.Seek(1);
  kit::RecordFile b = std::move(a);
  EXPECT_FALSE(a.IsOpen());
  std::array<char, 4> r{};
  EXPECT_EQ(b.Read(r.data()), 0);
  EXPECT_EQ(std::string(r.data(), 4), "efgh");
}

using FileProbes = RecordFileTest;

TEST_F(FileProbes, EmptyMissingReadOnlyAndPresentFiles) {
  WriteFile("BASIC.WRD", "data");
  WriteFile("RO.WRD", "data");
  fs::permissions("RO.WRD", fs::perms::owner_read);
  fs::create_directory("ADVCD.WRD");
  struct Case {
    std::string name;
    bool exists;
  };
  const Case cases[] = {{"", false},
                        {"BASIC.WRD", true},
                        {"MISC1.WRD", false},
                        {"RO.WRD", false},
                        {"ADVCD.WRD", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(c.name), c.exists) << "'" << c.name << "'";
    EXPECT_EQ(FileMissing(c.name), !c.exists) << "'" << c.name << "'";
  }
  EXPECT_FALSE(fs::exists("MISC1.WRD"));  // probing creates nothing
}

TEST_F(FileProbes, ProbingChangesNothing) {
  WriteFile("BASIC.SCO", "scores");
  const auto old = fs::last_write_time("BASIC.SCO") - std::chrono::hours(1);
  fs::last_write_time("BASIC.SCO", old);
  EXPECT_TRUE(FileExists("BASIC.SCO"));
  EXPECT_FALSE(FileMissing("BASIC.SCO"));
  EXPECT_EQ(ReadFile("BASIC.SCO"), "scores");
  EXPECT_EQ(fs::last_write_time("BASIC.SCO"), old);
}

}  // namespace
