#include "window_icon.h"

#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace {

#include "window_icon_art.inc"

// A malformed drawing would make a garbled icon, so it is refused at compile time.
constexpr bool ArtIsWellFormed() {
  const std::string_view letters = kIconLetters;
  if (letters.size() != std::size(kIconColours)) return false;
  for (const char* row : kIconRows) {
    const std::string_view pixels = row;
    if (pixels.size() != static_cast<std::size_t>(kIconSize)) return false;
    for (const char letter : pixels) {
      if (letters.find(letter) == std::string_view::npos) return false;
    }
  }
  return true;
}
static_assert(ArtIsWellFormed(), "window_icon_art.inc: every row needs kIconSize known letters");

// Window managers scale the icon down for a task bar but up for a window switcher, where
// a 32-pixel picture turns blurry; doubled with sharp edges it stays pixel art.
constexpr int kScale = 2;

}  // namespace

void SetWindowIcon(SDL_Window* window) {
  constexpr int size = kIconSize * kScale;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;  // no icon is better than no game
  const std::string_view letters = kIconLetters;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < size; ++x) {
      row[x] = kIconColours[letters.find(kIconRows[y / kScale][x / kScale])];
    }
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
