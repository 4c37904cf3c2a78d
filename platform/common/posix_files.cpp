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
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return host::FileError::kBadPath;
    case EMFILE:
    case ENFILE: return host::FileError::kTooManyOpen;
    case ENOSPC:
    case EDQUOT: return host::FileError::kNoSpace;
    case EROFS: return host::FileError::kReadOnly;
    case EIO: return host::FileError::kDeviceError;
    default: return host::FileError::kAccessDenied;
  }
}

// What opening a name that holds something other than a regular file gives: it is no
// file to read or write, and one cannot be created in its place.
host::FileError NotAFile(host::OpenMode mode) {
  return mode == host::OpenMode::kCreate ? host::FileError::kAccessDenied
                                         : host::FileError::kNotFound;
}

// Syncs the folder that holds path, so that a name made there survives a crash.
bool SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  ::close(fd);
  return result == 0;
}

class PosixFile final : public host::File {
 public:
  // newName: the open made the file, so its name is not yet safe on disk either.
  PosixFile(int fd, bool durable, std::string newName = {})
      : fd_(fd), durable_(durable), newName_(std::move(newName)) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t size) override {
    if (offset < 0) return -1;
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::pread(fd_, bytes + got, size - got,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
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
      const ssize_t n = ::pwrite(fd_, from + put, size - put,
                                 static_cast<off_t>(offset + static_cast<std::int64_t>(put)));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        lastError_ = n < 0 ? ErrorOf(errno) : host::FileError::kNone;
        return put == 0 && size > 0 ? -1 : static_cast<std::int64_t>(put);
      }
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
    if (result != 0) lastError_ = ErrorOf(errno);
    return result == 0;
  }

  bool Commit() override {
    if (!durable_) return true;
    int result;
    do {
      result = ::fdatasync(fd_);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      lastError_ = ErrorOf(errno);
      return false;
    }
    if (!newName_.empty()) {
      if (!SyncFolderOf(newName_)) {
        lastError_ = ErrorOf(errno);
        return false;
      }
      newName_.clear();
    }
    return true;
  }

  host::FileError LastError() override { return lastError_; }

 private:
  int fd_;
  bool durable_;
  std::string newName_;
  host::FileError lastError_ = host::FileError::kNone;
};

}  // namespace

host::OpenedFile PosixFiles::Open(std::string_view name, host::OpenMode mode) {
  const std::string path(name);
  const bool writing = mode != host::OpenMode::kRead;
  // Non-blocking, so that a pipe under a game file's name cannot hold the program at the
  // open (a regular file's calls never wait anyway).
  const int flags = (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  // A device is not even opened: opening some has effects of their own. What is opened
  // is checked again below, as the name may change hands in between.
  struct stat before = {};
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
    return {nullptr, NotAFile(mode)};
  }
  int fd = ::open(path.c_str(), flags);
  bool made = false;
  if (fd < 0 && errno == ENOENT && mode == host::OpenMode::kCreate) {
    // Made only where nothing stands: a link that leads nowhere is left alone rather
    // than followed to make a file wherever it points.
    fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
    made = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
      fd = ::open(path.c_str(), flags);  // made by someone else meanwhile, or a dead link
      if (fd < 0 && errno == ENOENT) return {nullptr, host::FileError::kAccessDenied};
    }
  }
  if (fd < 0) {
    // A folder under the name is no file, just as a pipe or a device is not (below).
    if (errno == EISDIR) return {nullptr, NotAFile(mode)};
    return {nullptr, ErrorOf(errno)};
  }
  struct stat st = {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return {nullptr, host::FileError::kAccessDenied};
  }
  // Only a regular file holds the program's data. The check is made on what was opened,
  // so nothing can be swapped in after it.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return {nullptr, NotAFile(mode)};
  }
  // A file nobody may write is read-only, even to a user the system lets write anyway
  // (as an administrator): opening it for writing fails as it would for anyone else.
  if (writing && (st.st_mode & 0222) == 0) {
    ::close(fd);
    return {nullptr, host::FileError::kAccessDenied};
  }
  return {std::make_unique<PosixFile>(fd, durable_, made ? path : std::string()),
          host::FileError::kNone};
}

host::FileError PosixFiles::Remove(std::string_view name) {
  const std::string path(name);
  if (::unlink(path.c_str()) != 0) return ErrorOf(errno);
  return host::FileError::kNone;
}

}  // namespace host_common
