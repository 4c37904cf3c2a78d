// A host with no devices at all, for tests and benchmarks that run the kit on their own
// thread without a driver: no input ever comes, nothing is shown or heard, and the clock
// moves only when the program waits, straight to the end of the wait. Its files are the
// real files of the working directory, unless a test hands it a store of its own.
#pragma once

#include "host.h"
#include "posix_files.h"

namespace test_support {

class NullHost final : public host::Host {
 public:
  // The time of day the program reads (it seeds random draws); midnight unless set.
  void SetTimeOfDay(int hundredths) { timeOfDay_ = hundredths; }
  // Files go to `files` from now on (a decorator that watches them, say).
  void UseFiles(host::FileStore& files) { store_ = &files; }

  host::Micros Now() override { return now_; }
  int TimeOfDayHundredths() override { return timeOfDay_; }
  void Poll(host::Micros until, host::InputSink& sink) override;
  void Present(const host::Frame&) override {}
  void PlayTones(const std::vector<host::Tone>&) override {}
  host::FileStore& Files() override { return *store_; }
  bool DisplayAvailable() override { return true; }
  bool MouseAvailable() override { return true; }
  void WarpPointer(int, int) override {}
  void TerminalClear() override {}
  void TerminalWrite(std::string_view, int) override {}
  void TerminalWaitKey() override {}

 private:
  host::Micros now_ = 0;
  int timeOfDay_ = 0;
  // Tests look at the files they leave; nothing needs syncing to disk.
  host_common::PosixFiles files_{false};
  host::FileStore* store_ = &files_;
};

}  // namespace test_support
