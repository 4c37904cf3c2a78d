// The artwork as the build laid it out: the libraries in the game directory, decoded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fgi_writer.h"
#include "palette.h"

namespace art_test {

// The build's game directory, where it writes PCXLIB.FGI, ANIMATE.FGI and FONTLIB.FGI.
std::filesystem::path GameDir();
// The master palette: assets/palette/roles.txt and the colours the code draws with.
const artgen::Palette& MasterPalette();
// Every item of a library in the game directory (read once). These return references into
// caches that live as long as the program; the names are views, so a temporary passed in
// is never mistaken for what the reference points into.
const std::vector<fgi::Item>& LibraryItems(std::string_view library);
// One item; fails the test (and returns an empty item) when it is missing.
const fgi::Item& FindItem(std::string_view library, std::string_view name);
// A picture of PCXLIB.FGI, decoded.
const fgi::Picture& Picture(std::string_view name);

// A 320x200 picture's pixel.
inline int PixelOf(const fgi::Picture& picture, int x, int y) {
  return picture.pixels[y * picture.width + x];
}

// Perceived brightness 0..1 of a palette entry.
double Luminance(const std::uint8_t* rgb, int index);
double Contrast(const std::uint8_t* rgb, int a, int b);

}  // namespace art_test
