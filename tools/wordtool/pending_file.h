// A new version of a file, written beside it under a temporary name and renamed over it
// only once it is complete, so a failed or interrupted run leaves the old file as it was.
#pragma once

#include <optional>
#include <string>

class PendingFile {
 public:
  // Makes the temporary file in the target's folder. Empty, with the reason in `error`,
  // when that folder cannot take a new file.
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
