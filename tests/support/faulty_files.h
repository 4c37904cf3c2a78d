// A file store that fails on purpose, wrapped around a real one: a write that comes up
// short as on a full disk, the program killed at a chosen change to its files, opens that
// fail. Tests put it under a host and then read the real files back as a fresh start
// would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host.h"

namespace test_support {

// Thrown from a file call where the test ends the program, as a kill would: the call
// changes nothing.
struct Killed {};

class FaultyFiles final : public host::FileStore {
 public:
  explicit FaultyFiles(host::FileStore& real) : real_(real) {}

  // Changes (writes, truncations, commits, removals) are counted from 1 over every file
  // opened through this store; writes are counted apart too.

  // The nth write lands only its first `bytes` bytes and reports them, as a full disk
  // does (bytes -1: nothing lands and the write reports -1), and the file gives `reason`
  // as its LastError. Other writes succeed.
  void FailWrite(int n, int bytes, host::FileError reason = host::FileError::kNoSpace) {
    failWrite_ = n;
    failBytes_ = bytes;
    failReason_ = reason;
  }
  // Every write from the nth on fails with nothing landed, as on a disk that stays full.
  void FailWritesFrom(int n, host::FileError reason) {
    failFrom_ = n;
    failReason_ = reason;
  }
  // The program dies at its nth change: that call throws Killed.
  void KillAt(int n) { killAt_ = n; }
  // Opens of name for reading only fail, as if the file were gone, from the nth on.
  void FailReadOpens(std::string name, int fromNth) {
    failOpenName_ = std::move(name);
    failOpenFrom_ = fromNth;
  }

  int Writes() const { return writes_; }
  // The size asked of each write so far, in order.
  const std::vector<std::size_t>& WriteSizes() const { return writeSizes_; }
  int Changes() const { return changes_; }

  host::OpenedFile Open(std::string_view name, host::OpenMode mode) override;
  host::FileError Remove(std::string_view name) override;

 private:
  class FaultyFile;
  friend class FaultyFile;

  // Counts a change; throws Killed when it is the one to die at.
  void Change();
  // Counts a write: the bytes it may land, or size when it is not the one to fail.
  std::int64_t WriteAllowance(std::size_t size);
  bool FailsNextWrite() const {
    return writes_ + 1 == failWrite_ || (failFrom_ > 0 && writes_ + 1 >= failFrom_);
  }

  host::FileStore& real_;
  int failWrite_ = 0;
  int failBytes_ = 0;
  int failFrom_ = 0;
  host::FileError failReason_ = host::FileError::kNoSpace;
  int killAt_ = 0;
  std::string failOpenName_;
  int failOpenFrom_ = 0;
  int readOpens_ = 0;
  int writes_ = 0;
  int changes_ = 0;
  std::vector<std::size_t> writeSizes_;
};

}  // namespace test_support
