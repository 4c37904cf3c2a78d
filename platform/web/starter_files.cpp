#include "starter_files.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

namespace web {
namespace {

namespace fs = std::filesystem;

bool IsWordList(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext == ".WRD";
}

// Reads a regular file whole. Anything else (a folder under a library's name) is not read
// at all: reading a folder through a stream fails in ways a stream reports by throwing.
bool ReadAll(const fs::path& file, std::vector<char>& bytes) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return false;
  std::ifstream in(file, std::ios::binary);
  bytes.resize(static_cast<std::size_t>(size));
  return in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) && in.gcount() == static_cast<std::streamsize>(size);
}

// Writes under a temporary name and renames, so that the folder never holds half a file;
// the copy is writable whatever the source was, since the game treats a read-only list as
// missing.
bool Install(const std::vector<char>& bytes, const fs::path& target) {
  fs::path temporary = target;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) return false;
  }
  std::error_code error;
  fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  if (!error) fs::rename(temporary, target, error);
  if (!error) return true;
  fs::remove(temporary, error);
  return false;
}

std::set<std::string> ReadNote(const fs::path& note) {
  std::set<std::string> names;
  std::ifstream in(note);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) names.insert(line);
  }
  return names;
}

}  // namespace

std::string RefreshPlayerFolder(const fs::path& shipped, const fs::path& player) {
  std::string failures;
  const auto fail = [&failures](const std::string& what) {
    failures += failures.empty() ? what : "; " + what;
  };

  std::error_code error;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(shipped, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(it->path());
  }
  if (error) return "cannot read " + shipped.string();
  std::sort(files.begin(), files.end());

  const fs::path notePath = player / kStarterNote;
  std::set<std::string> handedOut = ReadNote(notePath);
  std::string newlyHandedOut;
  std::vector<char> shippedBytes, playerBytes;

  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    const fs::path target = player / name;
    if (!ReadAll(file, shippedBytes)) {
      fail("cannot read " + name);
      continue;
    }
    if (IsWordList(file)) {
      if (handedOut.contains(name)) continue;
      // symlink_status: a dangling link counts as a file of that name and is not written
      // through.
      if (!fs::exists(fs::symlink_status(target, error)) && !Install(shippedBytes, target)) {
        fail("cannot copy " + name);
        continue;
      }
      newlyHandedOut += name + "\n";
      continue;
    }
    // Libraries are rewritten only when they differ, so an unchanged page writes nothing
    // to the storage.
    if (ReadAll(target, playerBytes) && playerBytes == shippedBytes) continue;
    if (!Install(shippedBytes, target)) fail("cannot copy " + name);
  }

  if (!newlyHandedOut.empty()) {
    std::ofstream note(notePath, std::ios::app);
    if (!(note << newlyHandedOut) || !note.flush()) fail("cannot write " + std::string(kStarterNote));
  }
  return failures;
}

}  // namespace web
