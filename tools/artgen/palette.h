// The master palette: 256 colours with the names the drawing programs use.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace artgen {

struct Palette {
  std::array<std::uint8_t, 768> rgb{};  // 6-bit red, green, blue per entry
  std::map<std::string, int> names;

  // The index of a named colour; throws std::runtime_error for an unknown name, so a
  // typo in a drawing program stops the build instead of drawing black.
  int operator[](const std::string& name) const;
};

// Reads a roles file: "index red green blue name", ';' starts a comment.
Palette LoadPalette(const std::filesystem::path& path);
// The master palette: the artwork's colours from a roles file and the colours the game's
// code draws with (services/palette_roles.h); a name or index given twice is an error.
Palette MasterPalette(const std::filesystem::path& artColours);

}  // namespace artgen
