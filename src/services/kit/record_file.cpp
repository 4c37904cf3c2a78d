// Record files over the POSIX file calls. Error codes follow the PC's file services:
// 2 not found, 3 bad path, 4 too many open files, 5 access denied, 100 read past the end,
// 101 write failed, 103 file not open.
#include "services/kit/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kit {
namespace {

constexpr int kNotFound = 2;
constexpr int kBadPath = 3;
constexpr int kTooManyOpen = 4;
constexpr int kAccessDenied = 5;
constexpr int kReadPastEnd = 100;
constexpr int kWriteFailed = 101;
constexpr int kNotOpen = 103;

int ErrorCode(int error) {
  switch (error) {
    case ENOENT: return kNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return kBadPath;
    case EMFILE: case ENFILE: return kTooManyOpen;
    default: return kAccessDenied;
  }
}

// A name is used exactly as given; one with a NUL inside cannot name a file.
bool UsableName(std::string_view name) {
  return !name.empty() && name.find('\0') == std::string_view::npos;
}

}  // namespace

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), recordSize_(other.recordSize_), position_(other.position_) {
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    recordSize_ = other.recordSize_;
    position_ = other.position_;
    other.fd_ = -1;
  }
  return *this;
}

namespace {

int OpenFile(std::string_view name, int recordSize, int flags, int& fd) {
  if (!UsableName(name)) return kNotFound;
  if (recordSize < 1) return kAccessDenied;
  const std::string path(name);
  const int opened = ::open(path.c_str(), flags | O_RDWR | O_CLOEXEC, 0666);
  if (opened < 0) return ErrorCode(errno);
  // A file nobody may write is read-only, even to a user the system lets write anyway
  // (as an administrator): opening it for writing fails as it would for anyone else.
  struct stat st{};
  if (::fstat(opened, &st) != 0 || (st.st_mode & 0222) == 0 || S_ISDIR(st.st_mode)) {
    ::close(opened);
    return kAccessDenied;
  }
  fd = opened;
  return 0;
}

}  // namespace

int RecordFile::Open(std::string_view name, int recordSize) {
  Close();
  const int result = OpenFile(name, recordSize, 0, fd_);
  if (result == 0) {
    recordSize_ = recordSize;
    position_ = 0;
  }
  return result;
}

int RecordFile::Create(std::string_view name, int recordSize) {
  Close();
  const int result = OpenFile(name, recordSize, O_CREAT, fd_);
  if (result == 0) {
    recordSize_ = recordSize;
    position_ = 0;
  }
  return result;
}

int RecordFile::Seek(std::int64_t record) {
  if (fd_ < 0) return kNotOpen;
  if (record < 0) return kReadPastEnd;
  position_ = record * recordSize_;
  return 0;
}

int RecordFile::Read(void* record) {
  if (fd_ < 0) return kNotOpen;
  // Read into a scratch buffer so that a short read leaves the caller's record alone.
  std::vector<unsigned char> buffer(static_cast<std::size_t>(recordSize_));
  std::size_t got = 0;
  while (got < buffer.size()) {
    const ssize_t n = ::pread(fd_, buffer.data() + got, buffer.size() - got,
                              static_cast<off_t>(position_ + static_cast<std::int64_t>(got)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return kAccessDenied;
    if (n == 0) return kReadPastEnd;
    got += static_cast<std::size_t>(n);
  }
  std::memcpy(record, buffer.data(), buffer.size());
  position_ += recordSize_;
  return 0;
}

int RecordFile::Write(const void* record) {
  if (fd_ < 0) return kNotOpen;
  const auto* bytes = static_cast<const unsigned char*>(record);
  std::size_t put = 0;
  while (put < static_cast<std::size_t>(recordSize_)) {
    const ssize_t n = ::pwrite(fd_, bytes + put, static_cast<std::size_t>(recordSize_) - put,
                               static_cast<off_t>(position_ + static_cast<std::int64_t>(put)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return kWriteFailed;
    put += static_cast<std::size_t>(n);
  }
  position_ += recordSize_;
  return 0;
}

std::int64_t RecordFile::SizeInBytes() const {
  if (fd_ < 0) return 0;
  struct stat st{};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size);
}

std::int64_t RecordFile::Count() const { return SizeInBytes() / recordSize_; }

void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  position_ = 0;
}

int DeleteFile(std::string_view name) {
  if (!UsableName(name)) return kNotFound;
  const std::string path(name);
  if (::unlink(path.c_str()) != 0) return ErrorCode(errno);
  return 0;
}

}  // namespace kit
