// A new version of a file, written beside it under a temporary name and renamed over it
// only once it is complete, so a failed or interrupted run leaves the old file as it was
// and a program reading the folder never sees half a file. Everything that replaces a
// whole file (wordtool's lists, the player's folder) goes through here.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace host_common {

class PendingFile {
 public:
  // Makes the temporary file in the target's folder, with the target's permissions (a new
  // file's where there is none yet). Empty, with the reason in `error`, when that folder
  // cannot take a new file.
  static std::optional<PendingFile> Create(const std::string& target, std::string& error);

  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&&) = delete;
  // Removes the temporary file unless it was committed.
  ~PendingFile();

  const std::string& TemporaryPath() const { return temporary_; }

  // Flushes the temporary file to disk and renames it over the target.
  bool Commit(std::string& error);

 private:
  PendingFile(std::string target, std::string temporary);

  std::string target_;
  std::string temporary_;  // empty once committed or moved from
};

// Replaces target with bytes through a PendingFile. The new file can be read and written
// by its owner whatever the old one allowed: the game opens its files for reading and
// writing, and takes a read-only one for missing. False, with the reason in `error`, when
// the old file is still as it was.
bool ReplaceFile(const std::string& target, std::span<const char> bytes, std::string& error);

}  // namespace host_common
