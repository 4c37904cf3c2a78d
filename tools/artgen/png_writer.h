// Indexed pictures to PNG files for review, optionally scaled up by whole pixels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "canvas.h"

namespace artgen {

void WritePng(const std::filesystem::path& path, const Canvas& canvas,
              const std::array<std::uint8_t, 768>& palette, int scale = 1);

// A picture with see-through parts: 8-bit red, green, blue and alpha for every pixel.
void WriteRgbaPng(const std::filesystem::path& path, int width, int height,
                  const std::vector<std::uint8_t>& rgba);

}  // namespace artgen
