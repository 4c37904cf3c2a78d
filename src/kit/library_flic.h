// Playing an FLI or FLC animation item (library types 5 and 6) on page 0.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace kit::detail {

// Plays the animation once from the page's top-left corner: each frame is drawn in turn
// (clipped to the page) and shown for the file's frame delay, which `wait` is asked to
// spend (microseconds) between frames; the last frame stays. Palette chunks load the
// palette. Gives 0, or -3 when the item is not an FLI/FLC animation. A damaged frame is
// drawn as far as it goes and ends the animation.
int PlayFlic(std::span<const std::uint8_t> item,
             const std::function<void(std::int64_t micros)>& wait);

}  // namespace kit::detail
