#include "list_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

#include "pending_file.h"

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    error = "cannot read " + path + ": it is a folder";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return std::move(text).str();
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

// The game opens lists for reading and writing, so a read-only file is one it cannot use.
std::optional<int> OpenExistingList(const std::string& path, std::ostream& err) {
  struct stat st = {};
  if (::stat(path.c_str(), &st) != 0) {
    err << "wordtool: cannot open " << path << ": " << std::strerror(errno) << "\n";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    err << "wordtool: " << path << " is not a word list file\n";
    return std::nullopt;
  }
  if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), R_OK | W_OK) != 0) {
    err << "wordtool: " << path
        << " is read-only; the game opens word lists for reading and writing and would "
           "treat it as missing (make it writable first, for example chmod u+w)\n";
    return std::nullopt;
  }
  const int count = OpenWordList(path);
  const auto strayBytes = st.st_size % kWordEntrySize;
  if (strayBytes != 0) {
    err << "wordtool: note: the last " << strayBytes << " bytes of " << path
        << " are not a whole entry; the game ignores them\n";
  }
  if (st.st_size / kWordEntrySize > std::numeric_limits<std::int16_t>::max()) {
    err << "wordtool: note: " << path << " holds more entries than the game counts ("
        << std::numeric_limits<std::int16_t>::max() << "); the rest are ignored\n";
  }
  return count;
}

// A clean buffer first, so that a failed read cannot pass off the previous entry as
// this one.
const WordEntry& ReadEntry(int n) {
  CurrentEntry() = WordEntry{};
  ReadWordEntry(n);
  return CurrentEntry();
}

bool WriteTextFile(const std::string& path, const std::string& text, std::ostream& err) {
  std::string error;
  auto pending = host_common::PendingFile::Create(path, error);
  if (!pending) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  {
    std::ofstream file(pending->TemporaryPath(), std::ios::binary | std::ios::trunc);
    file << text;
    file.flush();
    if (!file) {
      err << "wordtool: cannot write " << path << "\n";
      return false;
    }
  }
  if (!pending->Commit(error)) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  return true;
}

bool WriteWordList(const std::string& path, const std::vector<TextEntry>& entries,
                   std::ostream& err) {
  std::string error;
  auto pending = host_common::PendingFile::Create(path, error);
  if (!pending) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  const std::string& temporary = pending->TemporaryPath();
  OpenWordListForAppending(temporary);
  for (std::size_t n = 0; n < entries.size(); ++n) {
    // A clean buffer for every entry keeps the bytes behind each text zero, so the same
    // words always make the same file.
    CurrentEntry() = WordEntry{};
    SetEntryWord(CurrentEntry(), entries[n].word);
    SetEntryHint(CurrentEntry(), entries[n].hint);
    WriteWordEntry(static_cast<int>(n));
  }
  CloseWordList();
  // The game's file routines report no errors, so check that everything arrived.
  std::error_code ec;
  const auto size = fs::file_size(temporary, ec);
  if (ec || size != entries.size() * kWordEntrySize) {
    err << "wordtool: cannot write " << path << " (is the disk full?)\n";
    return false;
  }
  if (!pending->Commit(error)) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  return true;
}
