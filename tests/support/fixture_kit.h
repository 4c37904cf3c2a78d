// The kit attached to the null host, for tests of the kit's readers and drawing that need
// no input, clock or display, and of what keeps its data in files (record files, word
// lists, score tables): files reach the working directory through the attached host.
#pragma once

#include <gtest/gtest.h>

#include "headless_driver/null_host.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"

namespace fixture {

// The kit attached to a NullHost for the length of a scope.
class AttachedKit {
 public:
  AttachedKit() { kit::Attach(host_); }
  ~AttachedKit() { kit::Detach(); }
  AttachedKit(const AttachedKit&) = delete;
  AttachedKit& operator=(const AttachedKit&) = delete;

 private:
  test_support::NullHost host_;
};

// Base for tests that draw: the kit attached to a NullHost in mode 20, in a work folder.
class DrawingKitTest : public ::testing::Test {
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

  test_support::NullHost host_;
  test_support::WorkDir folder_;
};

}  // namespace fixture
