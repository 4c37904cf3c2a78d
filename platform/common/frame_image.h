// Turns a host::Frame into true-colour pixels: the graphics page through the palette with
// the pan offset and the pointer, or the 80x25 text screen in the 8x16 font. Plain code
// without SDL, so the tests can check every pixel.
#pragma once

#include <cstdint>
#include <span>

#include "host.h"

namespace sdl_host {

// Pixels are 0xAARRGGBB, row by row.
inline constexpr int kGraphicsWidth = host::kScreenWidth;
inline constexpr int kGraphicsHeight = host::kScreenHeight;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kTextWidth = host::kTextColumns * kCellWidth;   // 640
inline constexpr int kTextHeight = host::kTextRows * kCellHeight;    // 400

// A 6-bit DAC value (0..63) widened to 8 bits so that 63 gives full 255.
constexpr std::uint8_t Widen6(std::uint8_t v) {
  v &= 63;
  return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

// The 16 standard text colours as 0xAARRGGBB.
std::uint32_t TextColour(int colour);

// Graphics frame -> out (320x200). The pointer is drawn on the palette indices, the way a
// mouse driver draws into video memory: AND with the screen mask, then XOR with the
// cursor mask.
void ComposeGraphics(const host::Frame& frame, std::span<std::uint32_t> out);

// Text frame -> out (640x400). blinkOn: the phase in which blinking characters show;
// cursorOn: the phase in which the cursor shows.
void ComposeText(const host::Frame& frame, bool blinkOn, bool cursorOn,
                 std::span<std::uint32_t> out);

}  // namespace sdl_host
