#include "kit/pcx.h"

#include <algorithm>
#include <array>

#include "kit/kit.h"
#include "kit/kit_state.h"

namespace kit::detail {
namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kPaletteTailSize = 769;
constexpr std::uint8_t kPaletteMarker = 12;

int Get16(std::span<const std::uint8_t> item, std::size_t at) {
  return item[at] | item[at + 1] << 8;
}

}  // namespace

int DrawPcx(std::span<const std::uint8_t> item) {
  if (item.size() < kHeaderSize || item[0] != 10) return -3;
  const int version = item[1];
  const int bitsPerPixel = item[3];
  const int planes = item[65];
  if (bitsPerPixel != 8 || planes != 1) return -3;

  const int left = Get16(item, 4);
  const int top = Get16(item, 6);
  const int width = Get16(item, 8) - left + 1;
  const int height = Get16(item, 10) - top + 1;
  const int bytesPerLine = Get16(item, 66);

  std::size_t end = item.size();
  if (version >= 5 && item.size() >= kHeaderSize + kPaletteTailSize &&
      item[item.size() - kPaletteTailSize] == kPaletteMarker) {
    end = item.size() - kPaletteTailSize;
    std::array<std::uint8_t, 768> rgb;
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = item[end + 1 + i] >> 2;
    SetPalette(0, 256, rgb.data());
  }

  // Only the part on the page is kept; rows below the page need no decoding at all.
  const int shownWidth = std::min({width, bytesPerLine, kWidth - left});
  const int shownHeight = std::min(height, kHeight - top);
  if (shownWidth <= 0 || shownHeight <= 0) return 0;

  // Runs are decoded as one stream: a run that carries on past the end of a line (some
  // writers do that) continues on the next one.
  std::size_t at = kHeaderSize;
  int repeat = 0;
  std::uint8_t value = 0;
  for (int row = 0; row < shownHeight; ++row) {
    const int y = top + row;
    for (int x = 0; x < bytesPerLine; ++x) {
      while (repeat == 0) {
        if (at >= end) return 0;
        const std::uint8_t b = item[at++];
        if (b >= 0xC0) {
          if (at >= end) return 0;
          repeat = b & 0x3F;
          value = item[at++];
        } else {
          repeat = 1;
          value = b;
        }
      }
      --repeat;
      if (x < shownWidth) Plot(0, left + x, y, value);
    }
  }
  return 0;
}

}  // namespace kit::detail
