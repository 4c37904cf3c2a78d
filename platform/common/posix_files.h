// The program's files as plain files of the working directory, over the POSIX calls.
// The desktop and headless hosts share it (tests look at the files it leaves behind).
#pragma once

#include "host.h"

namespace host_common {

class PosixFiles final : public host::FileStore {
 public:
  // durable: Commit syncs the file to its disk. A test run has no use for that and
  // leaves it off.
  explicit PosixFiles(bool durable) : durable_(durable) {}

  host::OpenedFile Open(std::string_view name, host::OpenMode mode) override;
  host::FileError Remove(std::string_view name) override;

 private:
  bool durable_;
};

}  // namespace host_common
