// The kit's one state, shared by the kit's own source files only. Screens and services
// use kit.h.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "host.h"
#include "kit.h"

namespace kit::detail {

inline constexpr int kWidth = host::kScreenWidth;
inline constexpr int kHeight = host::kScreenHeight;
inline constexpr int kPageSize = kWidth * kHeight;

using PageBytes = std::array<std::uint8_t, kPageSize>;

struct PointerState {
  bool visible = false;
  int x = 160;
  int y = 100;
  int buttons = 0;
  int minX = 0, maxX = kWidth - 1, minY = 0, maxY = kHeight - 1;
  int hotX = 0, hotY = 0;
  std::array<std::uint16_t, 16> screenMask{};
  std::array<std::uint16_t, 16> cursorMask{};
  std::array<int, 3> presses{};
  std::array<int, 3> pressX{}, pressY{};
};

struct State {
  host::Host* host = nullptr;
  int videoMode = kTerminalMode;

  std::array<PageBytes, kPageCount> pages{};
  Palette palette{};
  int colour = 0;
  int cursorX = 0;
  int cursorY = 0;
  int hiddenPage = 1;
  int panX = 0;
  int panY = 0;

  // Current font: a private copy of the installed item.
  std::vector<std::uint8_t> font;
  int fontBaseLine = 0;
  int fontsInstalled = 0;
  bool underline = false;

  // Text screen.
  std::array<std::uint16_t, host::kTextColumns * host::kTextRows> cells{};
  int textRow = 0, textColumn = 0;
  std::uint8_t textAttribute = 0x07;
  bool textCursorVisible = false;
  int textCursorStart = 14, textCursorEnd = 15;
  // Console window, 0-based inclusive screen cells, and the console's colours.
  int windowLeft = 0, windowTop = 0, windowRight = 79, windowBottom = 24;
  int consoleForeground = 7, consoleBackground = 0;
  int pendingScan = -1;  // second code of an extended key read by ConsoleReadKey

  PointerState pointer;
  std::deque<std::uint16_t> keys;  // character | scan << 8
  bool capsLock = false;

  host::Micros epoch = 0;            // Now() at Attach: tick 0
  host::Micros musicEndsAt = 0;      // music plays until then

  // Change tracking: what is shown changed since the last Present, and a counter that
  // the idle detection of the input reads compares.
  bool displayDirty = true;
  std::uint64_t changeCount = 0;
};

State& S();

// Marks the shown picture as changed (page 0, palette, pan, pointer, text screen).
inline void Changed() {
  State& s = S();
  s.displayDirty = true;
  ++s.changeCount;
}

// Writes one pixel of a page, clipped; counts a change only when page 0 really changes.
inline void Plot(int page, int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  State& s = S();
  std::uint8_t& p = s.pages[page][y * kWidth + x];
  if (p == colour) return;
  p = colour;
  if (page == 0) Changed();
}

// Gathers host input and shows the picture if it changed; `until` as host::Host::Poll.
void Pump(host::Micros until);

}  // namespace kit::detail
