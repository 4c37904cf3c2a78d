// Turns a host::Frame into true-colour pixels: the graphics page through the palette with
// the pan offset and the pointer, or the 80x25 text screen in the 8x16 font. Plain code
// without SDL, so the tests can check every pixel.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host.h"

namespace host_common {

// Pixels are 0xAARRGGBB, row by row.
inline constexpr int kGraphicsWidth = host::kScreenWidth;
inline constexpr int kGraphicsHeight = host::kScreenHeight;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kTextWidth = host::kTextColumns * kCellWidth;  // 640
inline constexpr int kTextHeight = host::kTextRows * kCellHeight;   // 400

// A 6-bit DAC value (0..63) widened to 8 bits so that 63 gives full 255.
constexpr std::uint8_t Widen6(std::uint8_t v) {
  v &= 63;
  return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

// The 16 standard text colours as 0xAARRGGBB.
std::uint32_t TextColour(int colour);
// The same colours as red, green, blue bytes, for hosts that map them to their own format.
struct Rgb {
  std::uint8_t r, g, b;
};
Rgb TextRgb(int colour);

// Graphics frame -> the palette indices shown (320x200): page 0 from the pan offset on,
// with the pointer drawn on the indices the way a mouse driver draws into video memory:
// AND with the screen mask, then XOR with the cursor mask. A host that keeps the last
// indices can tell exactly which pixels a new frame changes.
void ComposeIndices(const host::Frame& frame, std::span<std::uint8_t> out);

// The frame's 256 palette entries as 0xAARRGGBB.
std::array<std::uint32_t, 256> PaletteColours(const host::Frame& frame);

// Graphics frame -> out (320x200) as 0xAARRGGBB.
void ComposeGraphics(const host::Frame& frame, std::span<std::uint32_t> out);

// One cell of a text frame -> its 8x16 block of out (640 pixels a row), in `colours`
// (the 16 text colours in whatever pixel format the caller draws in). blinkOn: the phase
// in which blinking characters show; cursorOn: the phase in which the cursor shows.
void ComposeTextCell(const host::Frame& frame, int row, int column, bool blinkOn, bool cursorOn,
                     const std::array<std::uint32_t, 16>& colours, std::span<std::uint32_t> out);

// One cell of a text frame -> its 8x16 block of out (640x400) as 0xAARRGGBB.
void ComposeTextCell(const host::Frame& frame, int row, int column, bool blinkOn, bool cursorOn,
                     std::span<std::uint32_t> out);

// Text frame -> out (640x400) as 0xAARRGGBB.
void ComposeText(const host::Frame& frame, bool blinkOn, bool cursorOn,
                 std::span<std::uint32_t> out);

}  // namespace host_common
