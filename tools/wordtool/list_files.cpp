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
#include "translation/translation.h"

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    error = FormatText(Tr("cannot read %s: it is a folder"), {path});
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = FormatText(Tr("cannot read %s: %s"), {path, std::strerror(errno)});
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    error = FormatText(Tr("cannot read %s"), {path});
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
    err << "wordtool: " << FormatText(Tr("cannot open %s: %s"), {path, std::strerror(errno)})
        << "\n";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    err << "wordtool: " << FormatText(Tr("%s is not a word list file"), {path}) << "\n";
    return std::nullopt;
  }
  if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), R_OK | W_OK) != 0) {
    err << "wordtool: "
        << FormatText(Tr("%s is read-only; the game opens word lists for reading and writing "
                         "and would treat it as missing (make it writable first, for example "
                         "chmod u+w)"),
                      {path})
        << "\n";
    return std::nullopt;
  }
  const int count = OpenWordList(path);
  const auto strayBytes = st.st_size % kWordEntrySize;
  if (strayBytes != 0) {
    err << "wordtool: "
        << FormatText(Tr("note: the last %s bytes of %s are not a whole entry; the game ignores "
                         "them"),
                      {std::to_string(strayBytes), path})
        << "\n";
  }
  if (st.st_size / kWordEntrySize > std::numeric_limits<std::int16_t>::max()) {
    err << "wordtool: "
        << FormatText(Tr("note: %s holds more entries than the game counts (%s); the rest are "
                         "ignored"),
                      {path, std::to_string(std::numeric_limits<std::int16_t>::max())})
        << "\n";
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
      err << "wordtool: " << FormatText(Tr("cannot write %s"), {path}) << "\n";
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
    err << "wordtool: " << FormatText(Tr("cannot write %s (is the disk full?)"), {path}) << "\n";
    return false;
  }
  if (!pending->Commit(error)) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  return true;
}
