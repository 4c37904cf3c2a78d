#include "web_files.h"

#include <memory>

#include "browser.h"

namespace web_host {
namespace {

// A file of the storage folder whose Commit saves the folder to the browser's storage.
class LastingFile final : public host::File {
 public:
  explicit LastingFile(std::unique_ptr<host::File> file) : file_(std::move(file)) {}

  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t size) override {
    return file_->ReadAt(offset, buffer, size);
  }
  std::int64_t WriteAt(std::int64_t offset, const void* bytes, std::size_t size) override {
    return file_->WriteAt(offset, bytes, size);
  }
  std::int64_t Size() override { return file_->Size(); }
  bool Truncate(std::int64_t size) override { return file_->Truncate(size); }
  bool Commit() override { return file_->Commit() && browser::SaveStorage(); }

 private:
  std::unique_ptr<host::File> file_;
};

}  // namespace

host::OpenedFile WebFiles::Open(std::string_view name, host::OpenMode mode) {
  host::OpenedFile opened = files_.Open(name, mode);
  if (opened.file) opened.file = std::make_unique<LastingFile>(std::move(opened.file));
  return opened;
}

// A removal is complete in itself (erasing a list): it is saved at once, like a write.
host::FileError WebFiles::Remove(std::string_view name) {
  const host::FileError error = files_.Remove(name);
  if (error == host::FileError::kNone) browser::SaveStorage();
  return error;
}

}  // namespace web_host
