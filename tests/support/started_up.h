// What start-up leaves for the main menu and every screen opened from it: the graphics
// mode, the mouse, the sound switch, the default palette, the screen library open and the
// main menu picture shown with its palette kept. A screen test runs one screen inside a
// StartedUp instead of the whole start-up:
//
//   ScreenDriver d([] { test_support::StartedUp started; PlayGame(...); return 0; });
//
// The screen library is closed when it goes, however the program ends, also when a test
// stops it half-way.
#pragma once

#include <cstdint>

namespace test_support {

class StartedUp {
 public:
  explicit StartedUp(std::uint8_t soundOn = 1);
  ~StartedUp();
  StartedUp(const StartedUp&) = delete;
  StartedUp& operator=(const StartedUp&) = delete;
};

}  // namespace test_support
