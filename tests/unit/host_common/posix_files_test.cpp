// The desktop's and the headless host's files: what each open mode finds and leaves, what is
// never opened, and what reads, writes, size and truncation give, on real files.
#include "posix_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <gtest/gtest.h>

#include "headless_driver/work_dir.h"

namespace {

namespace fs = std::filesystem;
using host::FileError;
using host::OpenMode;

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string ReadAll(host::File& file) {
  std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
  EXPECT_EQ(file.ReadAt(0, bytes.data(), bytes.size()), static_cast<std::int64_t>(bytes.size()));
  return bytes;
}

class PosixFilesTest : public ::testing::Test {
 protected:
  test_support::WorkDir work;
  host_common::PosixFiles files{false};
};

TEST_F(PosixFilesTest, EachModeOnMissingPresentAndReadOnlyFiles) {
  WriteFile("DATA", "0123456789");
  WriteFile("RO", "abc");
  // Read-only to everyone: the tests may run as root, who could write it anyway.
  fs::permissions("RO", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct Case {
    const char* name;
    OpenMode mode;
    FileError error;
    const char* contentAfter;  // nullptr: the file must not exist afterwards
  };
  const Case cases[] = {
      {"MISSING", OpenMode::kRead, FileError::kNotFound, nullptr},
      {"MISSING", OpenMode::kReadWrite, FileError::kNotFound, nullptr},
      {"MISSING", OpenMode::kCreate, FileError::kNone, ""},
      {"DATA", OpenMode::kRead, FileError::kNone, "0123456789"},
      {"DATA", OpenMode::kReadWrite, FileError::kNone, "0123456789"},
      {"DATA", OpenMode::kCreate, FileError::kNone, "0123456789"},  // never truncated
      {"RO", OpenMode::kRead, FileError::kNone, "abc"},
      {"RO", OpenMode::kReadWrite, FileError::kAccessDenied, "abc"},
      {"RO", OpenMode::kCreate, FileError::kAccessDenied, "abc"},
  };
  for (const Case& c : cases) {
    const std::string what =
        std::string(c.name) + " mode " + std::to_string(static_cast<int>(c.mode));
    host::OpenedFile opened = files.Open(c.name, c.mode);
    EXPECT_EQ(opened.error, c.error) << what;
    EXPECT_EQ(opened.file != nullptr, c.error == FileError::kNone) << what;
    if (opened.file) {
      EXPECT_EQ(ReadAll(*opened.file), c.contentAfter) << what;
    }
    opened.file.reset();
    if (c.contentAfter) {
      EXPECT_EQ(ReadFile(c.name), c.contentAfter) << what;
    } else {
      EXPECT_FALSE(fs::exists(c.name)) << what;
    }
  }
}

// Only regular files are files: a pipe (which would hold a blocking open for ever), a
// folder, a device and a link that leads nowhere open in no mode, each as a missing file
// (or, to be created, as a name that is taken), and none of them holds the program.
TEST_F(PosixFilesTest, WhatIsNoRegularFileIsNeverOpened) {
  ASSERT_EQ(::mkfifo("PIPE", 0666), 0);
  fs::create_directory("FOLDER");
  fs::create_symlink("/dev/null", "DEVICE");
  fs::create_symlink("NOWHERE", "DEADLINK");
  for (const char* name : {"PIPE", "FOLDER", "DEVICE", "DEADLINK"}) {
    for (const OpenMode mode : {OpenMode::kRead, OpenMode::kReadWrite, OpenMode::kCreate}) {
      const std::string what =
          std::string(name) + " mode " + std::to_string(static_cast<int>(mode));
      auto run = std::async(std::launch::async, [&] { return files.Open(name, mode); });
      if (run.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << what << " holds the program";
        // Lets a stuck open go.
        const int writer = ::open("PIPE", O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
      }
      const host::OpenedFile opened = run.get();
      EXPECT_EQ(opened.file, nullptr) << what;
      EXPECT_EQ(opened.error,
                mode == OpenMode::kCreate ? FileError::kAccessDenied : FileError::kNotFound)
          << what;
    }
  }
  // Nothing was made where the dead link points.
  EXPECT_FALSE(fs::exists("NOWHERE"));
  EXPECT_TRUE(fs::is_fifo("PIPE"));
  // A link to a regular file is that file.
  WriteFile("DATA", "abc");
  fs::create_symlink("DATA", "LINK");
  auto linked = files.Open("LINK", OpenMode::kReadWrite).file;
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(ReadAll(*linked), "abc");
}

TEST_F(PosixFilesTest, NamesThatCannotBeFollowed) {
  WriteFile("PLAIN", "x");
  EXPECT_EQ(files.Open("PLAIN/INSIDE", OpenMode::kCreate).error, FileError::kBadPath);
  EXPECT_EQ(files.Open(std::string(5000, 'A'), OpenMode::kCreate).error, FileError::kBadPath);
  EXPECT_EQ(files.Remove("PLAIN/INSIDE"), FileError::kBadPath);
}

TEST_F(PosixFilesTest, ReadsWritesSizeAndTruncation) {
  auto file = files.Open("F", OpenMode::kCreate).file;
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Size(), 0);
  EXPECT_EQ(file->WriteAt(0, "abcdef", 6), 6);
  // Writing past the end grows the file; the gap reads as zeros.
  EXPECT_EQ(file->WriteAt(8, "XY", 2), 2);
  EXPECT_EQ(file->Size(), 10);
  EXPECT_EQ(ReadAll(*file), std::string("abcdef\0\0XY", 10));

  char buffer[8] = {};
  EXPECT_EQ(file->ReadAt(6, buffer, 8), 4);  // short only at the end
  EXPECT_EQ(file->ReadAt(10, buffer, 8), 0);
  EXPECT_EQ(file->ReadAt(100, buffer, 8), 0);
  EXPECT_EQ(file->ReadAt(-1, buffer, 8), -1);
  EXPECT_EQ(file->WriteAt(-1, "z", 1), -1);

  EXPECT_TRUE(file->Truncate(4));
  EXPECT_EQ(file->Size(), 4);
  EXPECT_TRUE(file->Truncate(6));
  EXPECT_EQ(ReadAll(*file), std::string("abcd\0\0", 6));
  EXPECT_FALSE(file->Truncate(-1));
  EXPECT_TRUE(file->Commit());
  file.reset();
  EXPECT_EQ(ReadFile("F"), std::string("abcd\0\0", 6));
}

TEST_F(PosixFilesTest, ADurableStoreCommitsToDisk) {
  host_common::PosixFiles durable(true);
  auto file = durable.Open("F", OpenMode::kCreate).file;
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->WriteAt(0, "abc", 3), 3);
  EXPECT_TRUE(file->Commit());
}

// A full device: the write gives how much landed, so that the program can take it back.
TEST_F(PosixFilesTest, AShortWriteSaysHowMuchWasWritten) {
  auto file = files.Open("F", OpenMode::kCreate).file;
  ASSERT_NE(file, nullptr);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::int64_t first = file->WriteAt(4, "0123456789", 10);
  const std::int64_t second = file->WriteAt(10, "z", 1);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(second, -1);
  EXPECT_EQ(file->Size(), 10);
  EXPECT_TRUE(file->Truncate(4));
  EXPECT_EQ(file->Size(), 4);
}

TEST_F(PosixFilesTest, RemoveTakesOnlyFiles) {
  WriteFile("GONE", "x");
  fs::create_directory("FOLDER");
  EXPECT_EQ(files.Remove("GONE"), FileError::kNone);
  EXPECT_FALSE(fs::exists("GONE"));
  EXPECT_EQ(files.Remove("GONE"), FileError::kNotFound);
  EXPECT_EQ(files.Remove("FOLDER"), FileError::kAccessDenied);
  EXPECT_TRUE(fs::is_directory("FOLDER"));
}

}  // namespace
