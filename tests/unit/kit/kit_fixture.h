// A kit attached to a headless host, for tests that call the kit directly on the test
// thread (no driver: a wait for input with nothing queued throws NoInputError).
#pragma once

#include <gtest/gtest.h>

#include "headless/headless_host.h"
#include "kit/kit.h"

class HeadlessKitTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::Attach(host); }
  void TearDown() override { kit::Detach(); }

  void Graphics() { kit::SetVideoMode(kit::kGraphicsMode); }

  // A read that finds nothing new sleeps until input arrives; this host then wakes it at
  // once with nothing (as a host may), so the test can see what an empty read answers.
  void WakeAtOnce() {
    host.SetPollHook([](host::Micros) {});
  }

  headless::HeadlessHost host;
};
