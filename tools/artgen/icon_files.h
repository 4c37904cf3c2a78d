// The icon in every form a desktop and the game window take: PNG files at the sizes icon
// themes look for, an SVG for any other size, and the pixels the window icon is built
// from, as C++ source.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "canvas.h"

namespace artgen {

// Writes, under `out`, hicolor/NxN/apps/NAME.png, hicolor/scalable/apps/NAME.svg,
// web/icon-192.png, web/icon-512.png and web/icon-maskable-512.png (the web page's
// manifest) and window_icon_art.inc.
void WriteIconFiles(const std::filesystem::path& out, const std::string& name, const Canvas& icon,
                    const std::array<std::uint8_t, 768>& palette);

}  // namespace artgen
