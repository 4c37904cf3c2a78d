#include "posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace host_common {
namespace {

host::FileError ErrorOf(int error) {
  switch (error) {
    case ENOENT: return host::FileError::kNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return host::FileError::kBadPath;
    case EMFILE: case ENFILE: return host::FileError::kTooManyOpen;
    default: return host::FileError::kAccessDenied;
  }
}

class PosixFile final : public host::File {
 public:
  PosixFile(int fd, bool durable) : fd_(fd), durable_(durable) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t size) override {
    if (offset < 0) return -1;
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::pread(fd_, bytes + got, size - got, static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return -1;
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(got);
  }

  std::int64_t WriteAt(std::int64_t offset, const void* bytes, std::size_t size) override {
    if (offset < 0) return -1;
    const auto* from = static_cast<const unsigned char*>(bytes);
    std::size_t put = 0;
    while (put < size) {
      const ssize_t n = ::pwrite(fd_, from + put, size - put, static_cast<off_t>(offset + static_cast<std::int64_t>(put)));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return put == 0 && size > 0 ? -1 : static_cast<std::int64_t>(put);
      put += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(put);
  }

  // Where the end is, as a seek to the end finds it: a pipe has none.
  std::int64_t Size() override {
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    return end < 0 ? -1 : static_cast<std::int64_t>(end);
  }

  bool Truncate(std::int64_t size) override {
    if (size < 0) return false;
    int result;
    do {
      result = ::ftruncate(fd_, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    return result == 0;
  }

  bool Commit() override {
    if (!durable_) return true;
    int result;
    do {
      result = ::fdatasync(fd_);
    } while (result != 0 && errno == EINTR);
    return result == 0;
  }

 private:
  int fd_;
  bool durable_;
};

}  // namespace

host::OpenedFile PosixFiles::Open(std::string_view name, host::OpenMode mode) {
  const std::string path(name);
  const bool writing = mode != host::OpenMode::kRead;
  // Non-blocking, so that a pipe under a game file's name can hold the program neither at
  // the open nor at a read (a plain file's calls never wait anyway).
  int flags = (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
  if (mode == host::OpenMode::kCreate) flags |= O_CREAT;
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return {nullptr, ErrorOf(errno)};
  // A file nobody may write is read-only, even to a user the system lets write anyway
  // (as an administrator): opening it for writing fails as it would for anyone else.
  struct stat st{};
  if (::fstat(fd, &st) != 0 || (writing && (st.st_mode & 0222) == 0)) {
    ::close(fd);
    return {nullptr, host::FileError::kAccessDenied};
  }
  return {std::make_unique<PosixFile>(fd, durable_), host::FileError::kNone};
}

host::FileError PosixFiles::Remove(std::string_view name) {
  const std::string path(name);
  if (::unlink(path.c_str()) != 0) return ErrorOf(errno);
  return host::FileError::kNone;
}

}  // namespace host_common
