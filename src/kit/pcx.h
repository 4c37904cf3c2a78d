// Drawing a PCX picture item on page 0.
#pragma once

#include <cstdint>
#include <span>

namespace kit::detail {

// Draws a 256-colour PCX picture with its top-left corner at the header's (xmin, ymin),
// cut at the page's right and bottom edges. A version 5 (or later) picture whose last 769
// bytes start with 12 loads all 256 palette entries first. The graphics cursor is not
// used. Gives 0, or -3 when the item is not a PCX picture we can draw. A truncated
// picture draws the rows (and part of the row) it holds.
int DrawPcx(std::span<const std::uint8_t> item);

}  // namespace kit::detail
