#include "glyph_font.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace artgen {

int GlyphFont::BaseLine() const {
  const Glyph& a = glyphs['A' - 32];
  int blank = 0;
  for (auto row = a.rows.rbegin(); row != a.rows.rend(); ++row) {
    if (row->find('#') != std::string::npos) break;
    ++blank;
  }
  return blank;
}

const Glyph* GlyphFont::Find(unsigned char c) const {
  if (c < 32 || c > 126) return nullptr;
  return &glyphs[c - 32];
}

int GlyphFont::Width(const std::string& text) const {
  int width = 0;
  for (unsigned char c : text)
    if (const Glyph* glyph = Find(c)) width += glyph->width;
  return width;
}

GlyphFont LoadGlyphFont(const std::filesystem::path& path, const std::string& itemName) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  GlyphFont font;
  font.name = itemName;
  font.glyphs.resize(96);
  std::vector<bool> seen(96, false);
  int spacing = 0;
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& what) {
    throw std::runtime_error(path.string() + ":" + std::to_string(lineNumber) + ": " + what);
  };
  auto next = [&](std::string& out) {
    while (std::getline(in, out)) {
      ++lineNumber;
      if (!out.empty() && out.back() == '\r') out.pop_back();
      if (out.empty() || out[0] == ';') continue;
      return true;
    }
    return false;
  };
  while (next(line)) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "height") {
      words >> font.height;
    } else if (keyword == "spacing") {
      words >> spacing;
    } else if (keyword == "char") {
      int code = 0;
      if (!(words >> code) || code < 32 || code > 126) fail("character code must be 32..126");
      if (font.height <= 0) fail("'height' must come before the first character");
      Glyph& glyph = font.glyphs[code - 32];
      seen[code - 32] = true;
      if (auto equals = line.rfind(" = "); equals != std::string::npos) {
        int other = std::stoi(line.substr(equals + 3));
        if (other < 32 || other > 126 || !seen[other - 32])
          fail("'=' must name a character defined earlier");
        glyph = font.glyphs[other - 32];
        continue;
      }
      for (int r = 0; r < font.height; ++r) {
        std::string row;
        if (!next(row)) fail("glyph ends early");
        if (row.find_first_not_of("#.") != std::string::npos)
          fail("glyph rows hold only '#' and '.'");
        if (r > 0 && row.size() != glyph.rows[0].size() - spacing)
          fail("glyph rows differ in width");
        glyph.rows.push_back(row + std::string(spacing, '.'));
      }
      glyph.width = static_cast<int>(glyph.rows[0].size());
    } else {
      fail("unknown line '" + line + "'");
    }
  }
  for (int c = 32; c < 127; ++c)
    if (!seen[c - 32])
      throw std::runtime_error(path.string() + ": character " + std::to_string(c) + " missing");
  font.glyphs[95].rows.assign(font.height, "");  // code 127 is the escape byte: no glyph
  return font;
}

std::vector<std::uint8_t> EncodeFontItem(const GlyphFont& font) {
  int bytesPerRow = 1;
  for (const Glyph& glyph : font.glyphs) bytesPerRow = std::max(bytesPerRow, (glyph.width + 7) / 8);
  const int slotSize = bytesPerRow * font.height;
  if (bytesPerRow > 255 || font.height > 255)
    throw std::runtime_error(font.name + ": glyphs too large");
  std::vector<std::uint8_t> item(194 + 96 * slotSize, 0);
  item[0] = static_cast<std::uint8_t>(bytesPerRow);
  item[1] = static_cast<std::uint8_t>(font.height);
  for (int i = 0; i < 96; ++i) {
    const Glyph& glyph = font.glyphs[i];
    item[2 + i] = static_cast<std::uint8_t>(glyph.width);
    item[98 + i] = static_cast<std::uint8_t>(glyph.width > 0 ? font.height : 0);
    std::uint8_t* slot = &item[194 + i * slotSize];
    const int rowBytes = (glyph.width + 7) / 8;
    for (int r = 0; r < static_cast<int>(glyph.rows.size()) && glyph.width > 0; ++r)
      for (int x = 0; x < glyph.width; ++x)
        if (glyph.rows[r][x] == '#')
          slot[r * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  }
  return item;
}

}  // namespace artgen
