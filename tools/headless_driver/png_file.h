// Writes a 320x200 palette picture as an ordinary 24-bit PNG: the tour's pictures, and the
// frames tests write for review when asked to.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// pixels: 320x200 palette indices, row by row; palette: 256 x (red, green, blue), each
// 0..63 as the display's DAC takes them. Gives false when the file cannot be written.
bool WritePng(const std::string& path, std::span<const std::uint8_t> pixels,
              std::span<const std::uint8_t, 768> palette);
