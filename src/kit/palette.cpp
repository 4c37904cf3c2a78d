// The palette: 256 entries of 6-bit red, green and blue.
#include <algorithm>

#include "kit/kit_state.h"

namespace kit {
namespace {

// The standard VGA 256-colour palette: the 16 EGA colours, 16 greys, then nine blocks of
// 24 hues (three brightnesses, each in three saturations), then 8 blacks.
Palette MakeVgaDefault() {
  Palette p{};
  const std::uint8_t ega[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                   {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                   {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                   {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  const std::uint8_t greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  // Each block sweeps the colour wheel from blue through magenta, red, yellow, green and
  // cyan, using five component levels from "off" to "full".
  const std::uint8_t levels[9][5] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  // The 24 hues as indices into a block's levels (red, green, blue).
  const std::uint8_t hues[24][3] = {
      {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
      {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
      {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};
  int i = 0;
  for (const auto& c : ega) {
    for (int k = 0; k < 3; ++k) p[i * 3 + k] = c[k];
    ++i;
  }
  for (std::uint8_t g : greys) {
    for (int k = 0; k < 3; ++k) p[i * 3 + k] = g;
    ++i;
  }
  for (const auto& block : levels) {
    for (const auto& hue : hues) {
      for (int k = 0; k < 3; ++k) p[i * 3 + k] = block[hue[k]];
      ++i;
    }
  }
  return p;  // the last 8 entries stay black
}

}  // namespace

const Palette& VgaDefaultPalette() {
  static const Palette palette = MakeVgaDefault();
  return palette;
}

void GetPalette(int start, int count, std::uint8_t* rgb) {
  if (rgb == nullptr || start < 0 || count <= 0 || start >= 256) return;
  count = std::min(count, 256 - start);
  const Palette& p = detail::S().palette;
  std::copy_n(p.begin() + start * 3, count * 3, rgb);
}

void SetPalette(int start, int count, const std::uint8_t* rgb) {
  if (rgb == nullptr || start < 0 || count <= 0 || start >= 256) return;
  count = std::min(count, 256 - start);
  Palette& p = detail::S().palette;
  bool changed = false;
  for (int i = 0; i < count * 3; ++i) {
    const std::uint8_t v = rgb[i] & 63;
    if (p[start * 3 + i] != v) {
      p[start * 3 + i] = v;
      changed = true;
    }
  }
  if (changed) detail::Changed();
}

}  // namespace kit
