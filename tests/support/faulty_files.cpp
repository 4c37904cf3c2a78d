#include "support/faulty_files.h"

#include <algorithm>

namespace test_support {

class FaultyFiles::FaultyFile final : public host::File {
 public:
  FaultyFile(FaultyFiles& store, std::unique_ptr<host::File> real)
      : store_(store), real_(std::move(real)) {}

  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t size) override {
    return real_->ReadAt(offset, buffer, size);
  }

  std::int64_t WriteAt(std::int64_t offset, const void* bytes, std::size_t size) override {
    store_.Change();
    const bool failing = store_.FailsNextWrite();
    const std::int64_t allowed = store_.WriteAllowance(size);
    if (failing) failedWith_ = store_.failReason_;
    if (allowed < 0) return -1;
    if (allowed == 0) return 0;
    return real_->WriteAt(offset, bytes, static_cast<std::size_t>(allowed));
  }

  std::int64_t Size() override { return real_->Size(); }

  bool Truncate(std::int64_t size) override {
    store_.Change();
    return real_->Truncate(size);
  }

  bool Commit() override {
    store_.Change();
    return real_->Commit();
  }

  host::FileError LastError() override {
    return failedWith_ != host::FileError::kNone ? failedWith_ : real_->LastError();
  }

 private:
  FaultyFiles& store_;
  std::unique_ptr<host::File> real_;
  host::FileError failedWith_ = host::FileError::kNone;
};

void FaultyFiles::Change() {
  ++changes_;
  if (changes_ == killAt_) throw Killed{};
}

std::int64_t FaultyFiles::WriteAllowance(std::size_t size) {
  ++writes_;
  writeSizes_.push_back(size);
  if (failFrom_ > 0 && writes_ >= failFrom_) return -1;
  if (writes_ != failWrite_) return static_cast<std::int64_t>(size);
  return failBytes_ < 0 ? -1 : std::min<std::int64_t>(failBytes_, static_cast<std::int64_t>(size));
}

host::OpenedFile FaultyFiles::Open(std::string_view name, host::OpenMode mode) {
  if (mode == host::OpenMode::kRead && name == failOpenName_ && ++readOpens_ >= failOpenFrom_) {
    return {nullptr, host::FileError::kNotFound};
  }
  host::OpenedFile opened = real_.Open(name, mode);
  if (opened.file) opened.file = std::make_unique<FaultyFile>(*this, std::move(opened.file));
  return opened;
}

host::FileError FaultyFiles::Remove(std::string_view name) {
  Change();
  return real_.Remove(name);
}

}  // namespace test_support
