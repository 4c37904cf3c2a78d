#include "pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "translation/translation.h"

namespace host_common {
namespace {

namespace fs = std::filesystem;

// The permissions a new file would get, or those of the file being replaced. A new file
// is always its owner's to read and write, since it is written by name after this: the
// browser's file system reports a umask of 0777.
mode_t PermissionsFor(const std::string& target) {
  struct stat st = {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (0666 & ~mask) | S_IRUSR | S_IWUSR;
}

}  // namespace

PendingFile::PendingFile(std::string target, std::string temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)) {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)) {
  other.temporary_.clear();
}

PendingFile::~PendingFile() {
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

std::optional<PendingFile> PendingFile::Create(const std::string& target, std::string& error) {
  const fs::path targetPath(target);
  fs::path folder = targetPath.parent_path();
  if (folder.empty()) folder = ".";
  // Hidden, and named after the target, so a leftover after a crash explains itself.
  // Built piece by piece: GCC 12 at -O3 misreads "." + std::string&& as an overlapping copy.
  std::string hidden = ".";
  hidden += targetPath.filename().string();
  hidden += ".XXXXXX";
  const std::string pattern = (folder / hidden).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error =
        FormatText(Tr("cannot create a file in %s: %s"), {folder.string(), std::strerror(errno)});
    return std::nullopt;
  }
  ::fchmod(fd, PermissionsFor(target));
  ::close(fd);
  return PendingFile(target, std::string(name.data()));
}

bool PendingFile::Commit(std::string& error) {
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    error = FormatText(Tr("cannot save %s: %s"), {target_, std::strerror(errno)});
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error = FormatText(Tr("cannot save %s: %s"), {target_, std::strerror(errno)});
    return false;
  }
  temporary_.clear();
  return true;
}

bool ReplaceFile(const std::string& target, std::span<const char> bytes, std::string& error) {
  std::optional<PendingFile> pending = PendingFile::Create(target, error);
  if (!pending) return false;
  // Writable by its owner before it is written, whatever the old file allowed.
  struct stat st = {};
  if (::stat(pending->TemporaryPath().c_str(), &st) == 0) {
    ::chmod(pending->TemporaryPath().c_str(), (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
  }
  // Plain writes rather than a stream: streams bring the whole of the C++ locale library
  // into the web page.
  const int fd = ::open(pending->TemporaryPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  std::size_t written = 0;
  while (fd >= 0 && written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool closed = fd >= 0 && ::close(fd) == 0;
  if (!closed || written != bytes.size()) {
    error = FormatText(Tr("cannot write %s"), {pending->TemporaryPath()});
    return false;
  }
  return pending->Commit(error);
}

}  // namespace host_common
