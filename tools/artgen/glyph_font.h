// Bitmap fonts kept as text (one block of '#' and '.' rows per character) and turned into
// the game's font items: slot-size factors, 96 widths, 96 heights, then one bitmap slot per
// character 32..127, rows top first, most significant bit leftmost; then the extension of
// the letters beyond ASCII (kit/font.h), composed from the font's letters and its marks
// (letter_glyphs.h) or drawn in the source.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace artgen {

struct Glyph {
  int width = 0;                  // advance in pixels, letter spacing included
  std::vector<std::string> rows;  // '#' ink, '.' blank; each row `width` characters
  // Rows under the bottom row of the cell (a mark below a letter where the font has no
  // descent); rows.size() - drop rows reach up from there.
  int drop = 0;
};

struct GlyphFont {
  std::string name;           // item name, e.g. "BLOCK05.FGF"
  int height = 0;             // rows of every glyph
  std::vector<Glyph> glyphs;  // characters 32..127; 127 is blank and zero wide
  int spacing = 0;            // blank columns added right of every glyph
  // The marks the letters beyond ASCII are composed with ("acute", "caron" ...), rows
  // without spacing, and the letters drawn by hand, by code point.
  std::map<std::string, std::vector<std::string>> marks;
  std::map<char32_t, Glyph> drawn;
  // Every letter beyond ASCII the font has, composed or drawn (ComposeLetters).
  std::map<char32_t, Glyph> letters;

  // Blank rows under the ink of "A": the font's base line.
  int BaseLine() const;
  const Glyph* Find(unsigned char c) const;
  // The glyph of any character the font has: ASCII or a letter beyond it.
  const Glyph* FindLetter(char32_t point) const;
  // The glyphs of a UTF-8 text in order, as the game draws it: codes 32..126 and the
  // letters beyond ASCII the font has; anything else takes no room.
  std::vector<const Glyph*> Glyphs(const std::string& text) const;
  // Width of a string the way the game measures it (codes outside 32..126 take no room).
  int Width(const std::string& text) const;
};

// Reads a glyph file. Blocks: "char <code> [label]" followed by `height` rows, or
// "char <code> [label] = <other code>" to reuse another character's glyph; "mark <name>
// <rows>" followed by that many rows; "glyph <hex code point> [label]" followed by
// `height` rows, or "glyph <hex> [label] = <hex>" to reuse a drawn glyph. The letters
// beyond ASCII are composed once the file is read.
GlyphFont LoadGlyphFont(const std::filesystem::path& path, const std::string& itemName);

// The font item the game installs.
std::vector<std::uint8_t> EncodeFontItem(const GlyphFont& font);

}  // namespace artgen
