// Bitmap fonts kept as text (one block of '#' and '.' rows per character) and turned into
// the game's font items: slot-size factors, 96 widths, 96 heights, then one bitmap slot per
// character 32..127, rows top first, most significant bit leftmost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct Glyph {
  int width = 0;                  // advance in pixels, letter spacing included
  std::vector<std::string> rows;  // '#' ink, '.' blank; each row `width` characters
};

struct GlyphFont {
  std::string name;           // item name, e.g. "BLOCK05.FGF"
  int height = 0;             // rows of every glyph
  std::vector<Glyph> glyphs;  // characters 32..127; 127 is blank and zero wide

  // Blank rows under the ink of "A": the font's base line.
  int BaseLine() const;
  const Glyph* Find(unsigned char c) const;
  // Width of a string the way the game measures it (codes outside 32..126 take no room).
  int Width(const std::string& text) const;
};

// Reads a glyph file. Blocks: "char <code> [label]" followed by `height` rows, or
// "char <code> [label] = <other code>" to reuse another character's glyph.
GlyphFont LoadGlyphFont(const std::filesystem::path& path, const std::string& itemName);

// The font item the game installs.
std::vector<std::uint8_t> EncodeFontItem(const GlyphFont& font);

}  // namespace artgen
