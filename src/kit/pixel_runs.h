// Drawing pixel-run image items (the gallows and rope frames) on page 0.
#pragma once

#include <cstdint>
#include <span>

namespace kit::detail {

// Draws the runs with the image's lower-left corner at the graphics cursor, the bottom
// row first: a run that passes the right edge of the image (x0 + width - 1) carries on at
// x0 one row up. Every colour is painted, 0 included; what falls off the page is left
// out. The cursor does not move.
// Plain items are (colour, count) byte pairs; packed items are 3-byte groups of two runs:
// the first run's colour in the high nibble of byte 0, the second's in the low nibble,
// then the two counts. Bytes that do not make a whole pair or group are ignored.
void DrawPixelRuns(std::span<const std::uint8_t> item, int width, bool packed);

}  // namespace kit::detail
