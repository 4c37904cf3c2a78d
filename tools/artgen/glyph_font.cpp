#include "glyph_font.h"

#include "letter_glyphs.h"
#include "text/utf8.h"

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

const Glyph* GlyphFont::FindLetter(char32_t point) const {
  if (point < 0x80) return Find(static_cast<unsigned char>(point));
  const auto letter = letters.find(point);
  return letter == letters.end() ? nullptr : &letter->second;
}

std::vector<const Glyph*> GlyphFont::Glyphs(const std::string& text) const {
  std::vector<const Glyph*> found;
  for (std::size_t at = 0; at < text.size();) {
    const auto letter = text::DecodeAt(text, at);
    const char32_t point = letter ? letter->point : static_cast<unsigned char>(text[at]);
    at += letter ? letter->length : 1;
    const Glyph* glyph = point < 128 ? Find(static_cast<unsigned char>(point)) : FindLetter(point);
    if (glyph) found.push_back(glyph);
  }
  return found;
}

int GlyphFont::Width(const std::string& text) const {
  int width = 0;
  for (const Glyph* glyph : Glyphs(text)) width += glyph->width;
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
    } else if (keyword == "mark") {
      std::string name;
      int rows = 0;
      if (!(words >> name >> rows) || rows <= 0) fail("'mark' takes a name and a row count");
      std::vector<std::string>& mark = font.marks[name];
      for (int r = 0; r < rows; ++r) {
        std::string row;
        if (!next(row)) fail("mark ends early");
        if (row.find_first_not_of("#.") != std::string::npos ||
            (r > 0 && row.size() != mark[0].size()))
          fail("mark rows hold only '#' and '.', all of one width");
        mark.push_back(row);
      }
    } else if (keyword == "glyph") {
      std::string hex;
      words >> hex;
      const auto point = static_cast<char32_t>(std::stoul(hex, nullptr, 16));
      if (point < 0x80) fail("'glyph' is for letters beyond ASCII");
      if (auto equals = line.rfind(" = "); equals != std::string::npos) {
        const auto other = static_cast<char32_t>(std::stoul(line.substr(equals + 3), nullptr, 16));
        if (!font.drawn.contains(other)) fail("'=' must name a glyph drawn earlier");
        font.drawn[point] = font.drawn[other];
        continue;
      }
      Glyph& glyph = font.drawn[point];
      for (int r = 0; r < font.height; ++r) {
        std::string row;
        if (!next(row)) fail("glyph ends early");
        if (row.find_first_not_of("#.") != std::string::npos ||
            (r > 0 && row.size() != glyph.rows[0].size() - spacing))
          fail("glyph rows hold only '#' and '.', all of one width");
        glyph.rows.push_back(row + std::string(spacing, '.'));
      }
      glyph.width = static_cast<int>(glyph.rows[0].size());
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
  font.spacing = spacing;
  ComposeLetters(font);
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
  auto drawBitmap = [](const Glyph& glyph, std::uint8_t* slot) {
    const int rowBytes = (glyph.width + 7) / 8;
    for (int r = 0; r < static_cast<int>(glyph.rows.size()) && glyph.width > 0; ++r)
      for (int x = 0; x < glyph.width; ++x)
        if (glyph.rows[r][x] == '#')
          slot[r * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  };
  for (int i = 0; i < 96; ++i) {
    const Glyph& glyph = font.glyphs[i];
    item[2 + i] = static_cast<std::uint8_t>(glyph.width);
    item[98 + i] = static_cast<std::uint8_t>(glyph.width > 0 ? font.height : 0);
    drawBitmap(glyph, &item[194 + i * slotSize]);
  }
  if (font.letters.empty()) return item;

  // The extension (kit/font.h): its own slot size, the count, code points, widths,
  // heights, drops, then the slots.
  int letterRowBytes = 1, letterRows = 1;
  for (const auto& [point, glyph] : font.letters) {
    letterRowBytes = std::max(letterRowBytes, (glyph.width + 7) / 8);
    letterRows = std::max(letterRows, static_cast<int>(glyph.rows.size()));
    if (point > 0xFFFF || glyph.width > 255 || glyph.drop > 255)
      throw std::runtime_error(font.name + ": a letter beyond what the extension holds");
  }
  if (letterRows > 255) throw std::runtime_error(font.name + ": letters too tall");
  const std::size_t count = font.letters.size();
  const std::size_t letterSlot = static_cast<std::size_t>(letterRowBytes) * letterRows;
  const std::size_t at = item.size();
  item.resize(at + 4 + count * 5 + count * letterSlot, 0);
  item[at] = static_cast<std::uint8_t>(letterRowBytes);
  item[at + 1] = static_cast<std::uint8_t>(letterRows);
  item[at + 2] = static_cast<std::uint8_t>(count & 0xFF);
  item[at + 3] = static_cast<std::uint8_t>(count >> 8);
  std::size_t i = 0;
  for (const auto& [point, glyph] : font.letters) {  // a map: in rising order
    const std::size_t tables = at + 4;
    item[tables + 2 * i] = static_cast<std::uint8_t>(point & 0xFF);
    item[tables + 2 * i + 1] = static_cast<std::uint8_t>(point >> 8);
    item[tables + 2 * count + i] = static_cast<std::uint8_t>(glyph.width);
    item[tables + 3 * count + i] = static_cast<std::uint8_t>(glyph.rows.size());
    item[tables + 4 * count + i] = static_cast<std::uint8_t>(glyph.drop);
    drawBitmap(glyph, &item[tables + 5 * count + i * letterSlot]);
    ++i;
  }
  return item;
}

}  // namespace artgen
