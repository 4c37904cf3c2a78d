// Without a display the desktop host says so, and never hangs the program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sdl_host.h"

namespace {

class NullSink final : public host::InputSink {
 public:
  void Key(std::uint8_t, std::uint8_t) override { ++keys; }
  void Letter(char32_t) override { ++keys; }
  void PointerAt(int, int) override {}
  void Button(int, bool) override {}
  int keys = 0;
};

class NoDisplay : public ::testing::TestWithParam<const char*> {};

TEST_P(NoDisplay, DriversThatDrawNowhereCountAsNoDisplay) {
  setenv("SDL_VIDEODRIVER", GetParam(), 1);
  {
    sdl::SdlHost host;
    EXPECT_FALSE(host.DisplayAvailable());
    EXPECT_FALSE(host.MouseAvailable());
    // A short wait returns in time even though there is no window to wait on.
    NullSink sink;
    const host::Micros start = host.Now();
    host.Poll(start + 20'000, sink);
    EXPECT_LT(host.Now() - start, 2'000'000);
  }
  unsetenv("SDL_VIDEODRIVER");
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoDisplay, ::testing::Values("dummy", "offscreen"));

}  // namespace
