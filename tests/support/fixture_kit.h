// A kit attached to a host that does nothing, in the 256-colour mode, for tests of the
// kit's readers and drawing that need no input, clock or display; and a temporary work
// folder that the test runs in.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host.h"
#include "posix_files.h"
#include "services/kit/kit.h"

namespace fixture {

// No input, no display, no sound; its clock moves only when the kit waits, straight to
// the end of the wait. Its files are the real files of the working directory.
class NullHost final : public host::Host {
 public:
  host::Micros Now() override { return now_; }
  int TimeOfDayHundredths() override { return 0; }
  void Poll(host::Micros until, host::InputSink&) override {
    if (until != host::kForever) now_ = std::max(now_, until);
  }
  void Present(const host::Frame&) override {}
  void PlayTones(const std::vector<host::Tone>&) override {}
  bool DisplayAvailable() override { return true; }
  bool MouseAvailable() override { return true; }
  void WarpPointer(int, int) override {}
  void TerminalClear() override {}
  void TerminalWrite(std::string_view, int) override {}
  void TerminalWaitKey() override {}
  host::FileStore& Files() override { return files_; }

 private:
  host::Micros now_ = 0;
  host_common::PosixFiles files_{false};
};

// The kit attached to a NullHost for the length of a scope, for tests of what keeps its
// data in files (record files, word lists, score tables): files reach the working
// directory through the attached host.
class AttachedKit {
 public:
  AttachedKit() { kit::Attach(host_); }
  ~AttachedKit() { kit::Detach(); }
  AttachedKit(const AttachedKit&) = delete;
  AttachedKit& operator=(const AttachedKit&) = delete;

 private:
  NullHost host_;
};

// Makes a fresh folder under the system's temporary folder and works in it until the
// end of the scope; the folder and everything in it is removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fgi-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a work folder");
    path_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Base for tests that draw: the kit attached to a NullHost in mode 20, in a scratch
// folder.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::Attach(host_);
    kit::SetVideoMode(kit::kGraphicsMode);
  }
  void TearDown() override { kit::Detach(); }

  static int Pixel(int x, int y) { return kit::Page(0)[y * 320 + x]; }
  // Page 0 filled with one colour.
  static void Fill(int colour) {
    kit::SetColor(colour);
    kit::FillRect(0, 319, 0, 199);
  }

  NullHost host_;
  ScratchFolder folder_;
};

}  // namespace fixture
