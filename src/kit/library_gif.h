// Drawing a GIF picture item (library type 2) on page 0.
#pragma once

#include <cstdint>
#include <span>

namespace kit::detail {

// Draws the first image of a GIF (87a or 89a) with its top-left corner at the image's own
// position, the way PCX pictures are placed, cut at the page edges. The colour table the
// image uses (its local one, else the global one) is loaded into the palette first,
// shifted to 6 bits; a transparent colour leaves the page as it was. The graphics cursor
// is not used. Gives 0, or -3 when the item is not a GIF. A truncated or damaged image
// draws the pixels decoded before the damage.
int DrawGif(std::span<const std::uint8_t> item);

}  // namespace kit::detail
