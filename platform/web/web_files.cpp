#include "web_files.h"

#include <memory>

#include "browser.h"

namespace web {
namespace {

// A file of the storage folder that tells its store when it changed, and whose Commit
// saves the folder.
class LastingFile final : public host::File {
 public:
  LastingFile(std::unique_ptr<host::File> file, WebFiles& store)
      : file_(std::move(file)), store_(store) {}

  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t size) override {
    return file_->ReadAt(offset, buffer, size);
  }
  std::int64_t WriteAt(std::int64_t offset, const void* bytes, std::size_t size) override {
    const std::int64_t written = file_->WriteAt(offset, bytes, size);
    if (written > 0) store_.Written();
    return written;
  }
  std::int64_t Size() override { return file_->Size(); }
  bool Truncate(std::int64_t size) override {
    store_.Written();
    return file_->Truncate(size);
  }
  bool Commit() override {
    if (!file_->Commit()) return false;
    saveFailed_ = !store_.SaveIfWritten();
    return !saveFailed_;
  }
  host::FileError LastError() override {
    return saveFailed_ ? store_.SaveError() : file_->LastError();
  }

 private:
  std::unique_ptr<host::File> file_;
  WebFiles& store_;
  bool saveFailed_ = false;
};

}  // namespace

host::OpenedFile WebFiles::Open(std::string_view name, host::OpenMode mode) {
  host::OpenedFile opened = files_.Open(name, mode);
  if (opened.file) {
    // Creating a file is a change of its own (an empty score table, a new list).
    if (mode == host::OpenMode::kCreate) Written();
    opened.file = std::make_unique<LastingFile>(std::move(opened.file), *this);
  }
  return opened;
}

// A removal is complete in itself (erasing a list): it is saved at once.
host::FileError WebFiles::Remove(std::string_view name) {
  const host::FileError error = files_.Remove(name);
  if (error == host::FileError::kNone) {
    Written();
    SaveIfWritten();
  }
  return error;
}

bool WebFiles::SaveIfWritten() {
  if (!unsaved_) return true;
  // A failed save is not tried again at every wait (a browser that keeps nothing would
  // fail every time); the next write tries again.
  unsaved_ = false;
  switch (browser::SaveStorage()) {
    case browser::Saved::kYes: saveError_ = host::FileError::kNone; return true;
    case browser::Saved::kFull: saveError_ = host::FileError::kNoSpace; return false;
    case browser::Saved::kRefused: break;
  }
  saveError_ = host::FileError::kAccessDenied;
  return false;
}

}  // namespace web
