// Indexed pictures to PNG files for review, optionally scaled up by whole pixels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "canvas.h"

namespace artgen {

void WritePng(const std::filesystem::path& path, const Canvas& canvas,
              const std::array<std::uint8_t, 768>& palette, int scale = 1);

}  // namespace artgen
