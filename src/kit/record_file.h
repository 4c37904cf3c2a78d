// Fixed-size record files of the program's folder: the word lists and score tables, kept
// through the attached host's files.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace host {
class File;
}

namespace kit {

// The results of the file operations, as the PC's file services number them.
namespace file_error {
inline constexpr int kNotFound = 2;
inline constexpr int kBadPath = 3;
inline constexpr int kTooManyOpen = 4;
inline constexpr int kAccessDenied = 5;     // no permission, or the file is read-only
inline constexpr int kWriteProtected = 19;  // the disk takes no writes
inline constexpr int kWriteFault = 29;      // the device failed
inline constexpr int kDiskFull = 39;
inline constexpr int kReadPastEnd = 100;
inline constexpr int kWriteFailed = 101;  // a write or save failed, no reason given
inline constexpr int kNotOpen = 103;
}  // namespace file_error

// One open record file. Results follow the file services of the PC: 0 for success, an
// error code above 0 for failure (file_error above). Callers may ignore them; a
// failed or short read leaves the caller's buffer exactly as it was.
class RecordFile {
 public:
  RecordFile();
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;

  // Opens an existing file for reading and writing.
  int Open(std::string_view name, int recordSize);
  // Opens the file for reading and writing, creating it empty when it does not exist.
  // An existing file is never truncated.
  int Create(std::string_view name, int recordSize);
  bool IsOpen() const { return file_ != nullptr; }
  // Positions to record n (byte offset n x record size).
  int Seek(std::int64_t record);
  // Reads one record at the position and moves past it.
  int Read(void* record);
  // Writes count records (one by default) at the position in one write and moves past
  // them. A write that cannot be made whole is taken back: the file keeps its size and
  // the bytes it held, and the position stays.
  int Write(const void* records, int count = 1);
  // Makes what was written durable (see host::File::Commit); a caller commits once the
  // records that belong together are all written.
  int Commit();
  // Whole records in the file (size div record size).
  std::int64_t Count() const;
  std::int64_t SizeInBytes() const;
  void Close();

 private:
  std::unique_ptr<host::File> file_;
  int recordSize_ = 1;
  std::int64_t position_ = 0;
};

// Removes a file from the program's folder: 0 done, an error code above 0 otherwise.
int DeleteFile(std::string_view name);

}  // namespace kit
