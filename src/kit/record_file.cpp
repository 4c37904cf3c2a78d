// Record files over the host's files, with the error codes of the PC's file services.
#include "kit/record_file.h"

#include <cstring>
#include <vector>

#include "host.h"
#include "kit/kit_state.h"

namespace kit {
namespace {

using namespace file_error;

int ErrorCode(host::FileError error) {
  switch (error) {
    case host::FileError::kNone: return 0;
    case host::FileError::kNotFound: return kNotFound;
    case host::FileError::kBadPath: return kBadPath;
    case host::FileError::kTooManyOpen: return kTooManyOpen;
    case host::FileError::kNoSpace: return kDiskFull;
    case host::FileError::kReadOnly: return kWriteProtected;
    case host::FileError::kDeviceError: return kWriteFault;
    case host::FileError::kAccessDenied: break;
  }
  return kAccessDenied;
}

// Why a change to file failed, as the host tells it.
int ChangeError(host::File& file) {
  const host::FileError error = file.LastError();
  return error == host::FileError::kNone ? kWriteFailed : ErrorCode(error);
}

// A name is used exactly as given; one with a NUL inside cannot name a file.
bool UsableName(std::string_view name) {
  return !name.empty() && name.find('\0') == std::string_view::npos;
}

int OpenFile(std::string_view name, int recordSize, host::OpenMode mode,
             std::unique_ptr<host::File>& file) {
  if (!UsableName(name)) return kNotFound;
  if (recordSize < 1) return kAccessDenied;
  host::FileStore* files = detail::Files();
  if (!files) return kNotFound;  // no host, no files
  host::OpenedFile opened = files->Open(name, mode);
  if (!opened.file) {
    return opened.error == host::FileError::kNone ? kAccessDenied : ErrorCode(opened.error);
  }
  file = std::move(opened.file);
  return 0;
}

}  // namespace

RecordFile::RecordFile() = default;
RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : file_(std::move(other.file_)), recordSize_(other.recordSize_), position_(other.position_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    file_ = std::move(other.file_);
    recordSize_ = other.recordSize_;
    position_ = other.position_;
  }
  return *this;
}

int RecordFile::Open(std::string_view name, int recordSize) {
  Close();
  const int result = OpenFile(name, recordSize, host::OpenMode::kReadWrite, file_);
  if (result == 0) recordSize_ = recordSize;
  return result;
}

int RecordFile::Create(std::string_view name, int recordSize) {
  Close();
  const int result = OpenFile(name, recordSize, host::OpenMode::kCreate, file_);
  if (result == 0) recordSize_ = recordSize;
  return result;
}

int RecordFile::Seek(std::int64_t record) {
  if (!file_) return kNotOpen;
  if (record < 0) return kReadPastEnd;
  position_ = record * recordSize_;
  return 0;
}

int RecordFile::Read(void* record) {
  if (!file_) return kNotOpen;
  // Read into a scratch buffer so that a short read leaves the caller's record alone.
  std::vector<unsigned char> buffer(static_cast<std::size_t>(recordSize_));
  const std::int64_t got = file_->ReadAt(position_, buffer.data(), buffer.size());
  if (got < 0) return kAccessDenied;
  if (got < recordSize_) return kReadPastEnd;
  std::memcpy(record, buffer.data(), buffer.size());
  position_ += recordSize_;
  return 0;
}

int RecordFile::Write(const void* records, int count) {
  if (!file_) return kNotOpen;
  if (count < 1) return 0;
  const std::size_t bytes = static_cast<std::size_t>(recordSize_) * static_cast<std::size_t>(count);
  // What the records replace, so that a write that comes up short (a full disk) can be
  // taken back whole: no file is ever left with part of a record.
  const std::int64_t sizeBefore = file_->Size();
  std::vector<unsigned char> replaced(bytes);
  std::int64_t replacedCount = 0;
  if (sizeBefore > position_) {
    replacedCount = file_->ReadAt(position_, replaced.data(), replaced.size());
    if (replacedCount < 0) return kWriteFailed;  // what could not be read could not be put back
  }
  if (file_->WriteAt(position_, records, bytes) != static_cast<std::int64_t>(bytes)) {
    // The reason is taken before the taking back, which may fail in its own way.
    const int error = ChangeError(*file_);
    if (replacedCount > 0) {
      file_->WriteAt(position_, replaced.data(), static_cast<std::size_t>(replacedCount));
    }
    if (sizeBefore >= 0) file_->Truncate(sizeBefore);
    return error;
  }
  position_ += static_cast<std::int64_t>(bytes);
  return 0;
}

int RecordFile::Commit() {
  if (!file_) return kNotOpen;
  return file_->Commit() ? 0 : ChangeError(*file_);
}

std::int64_t RecordFile::SizeInBytes() const {
  if (!file_) return 0;
  const std::int64_t size = file_->Size();
  return size < 0 ? 0 : size;
}

std::int64_t RecordFile::Count() const { return SizeInBytes() / recordSize_; }

void RecordFile::Close() {
  file_.reset();
  position_ = 0;
}

int DeleteFile(std::string_view name) {
  if (!UsableName(name)) return kNotFound;
  host::FileStore* files = detail::Files();
  if (!files) return kNotFound;
  return ErrorCode(files->Remove(name));
}

}  // namespace kit
