#include "support/item_draws.h"

#include <cstring>
#include <memory>

#include "kit/kit.h"

namespace test_support {

class ItemDraws::WatchedFile final : public host::File {
 public:
  WatchedFile(std::unique_ptr<host::File> inner, const ItemDraws& draws)
      : inner_(std::move(inner)), draws_(draws) {}

  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t size) override {
    const std::int64_t got = inner_->ReadAt(offset, buffer, size);
    draws_.Read(buffer, got);
    return got;
  }
  std::int64_t WriteAt(std::int64_t offset, const void* bytes, std::size_t size) override {
    return inner_->WriteAt(offset, bytes, size);
  }
  std::int64_t Size() override { return inner_->Size(); }
  bool Truncate(std::int64_t size) override { return inner_->Truncate(size); }
  bool Commit() override { return inner_->Commit(); }

 private:
  std::unique_ptr<host::File> inner_;
  const ItemDraws& draws_;
};

ItemDraws::ItemDraws(host::FileStore& inner, std::string library, Seen seen)
    : inner_(inner), library_(std::move(library)), seen_(std::move(seen)) {}

host::OpenedFile ItemDraws::Open(std::string_view name, host::OpenMode mode) {
  host::OpenedFile opened = inner_.Open(name, mode);
  if (!opened.file || name != library_) return opened;
  items_ = fgi::ReadLibrary(library_);
  opened.file = std::make_unique<WatchedFile>(std::move(opened.file), *this);
  return opened;
}

void ItemDraws::Read(const void* bytes, std::int64_t count) const {
  if (count <= 0) return;
  for (const fgi::Item& item : items_) {
    if (static_cast<std::int64_t>(item.bytes.size()) == count &&
        std::memcmp(item.bytes.data(), bytes, item.bytes.size()) == 0) {
      seen_(item.name, kit::GetCursorX(), kit::GetCursorY());
      return;
    }
  }
}

}  // namespace test_support
