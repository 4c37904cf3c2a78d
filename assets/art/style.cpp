#include "style.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace artgen {

namespace {
std::vector<std::string> misfits;
}  // namespace

void Chalkboard(Canvas& c, const Art& art, int border) {
  c.Fill(0, 319, 0, 199, art("wood"));
  for (int y = 0; y < 200; y += 3)  // wood grain
    for (int x = (y * 7) % 11; x < 320; x += 13) c.Put(x, y, art("wood_light"));
  c.Box(0, 319, 0, 199, art("wood_dark"));
  c.Box(border - 1, 320 - border, border - 1, 200 - border, art("wood_dark"));
  c.Fill(border, 319 - border, border, 199 - border, art("board"));
}

void Smudges(Canvas& c, const Art& art, int x1, int x2, int y1, int y2, unsigned seed) {
  unsigned state = seed * 2654435761u + 12345u;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7fff;
  };
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (next() % 23 == 0 && c.At(x, y) == art("board")) c.Put(x, y, art("board_light"));
}

void Button(Canvas& c, const Art& art, const HotZone& zone, const std::string& label,
            const GlyphFont& font, const std::string& ink) {
  const int left = zone.x1 + 1, right = zone.x2 - 1, top = zone.y1 + 1, bottom = zone.y2 - 1;
  c.Fill(left + 1, right + 1, top + 1, bottom + 1, art("board_dark"));  // shadow
  c.Fill(left, right, top, bottom, art("paper"));
  c.Fill(left, right, top, top, art("paper_light"));
  c.Fill(left, left, top, bottom, art("paper_light"));
  c.Fill(left + 1, right, bottom, bottom, art("paper_shade"));
  c.Fill(right, right, top + 1, bottom, art("paper_shade"));
  // Capitals stand on the base line: centre their height in the card.
  int capHeight = 0;
  for (const auto& row : font.Find('H')->rows)
    if (row.find('#') != std::string::npos) ++capHeight;
  const int y = top + (bottom - top + 1 + capHeight) / 2 - 1;
  Fits(font, label, right - left - 1,
       "button at x " + std::to_string(zone.x1) + ".." + std::to_string(zone.x2) + ", y " +
           std::to_string(zone.y1) + ".." + std::to_string(zone.y2));
  c.TextCentred(font, (left + right + 1) / 2, y, art(ink), label);
}

void PaperField(Canvas& c, const Art& art, int x1, int x2, int y1, int y2) {
  c.Box(x1 - 1, x2 + 1, y1 - 1, y2 + 1, art("board_dark"));
  c.Fill(x1, x2, y1, y2, art("paper_light"));
  c.Fill(x1, x2, y1, y1, art("paper_shade"));
  c.Fill(x1, x1, y1, y2, art("paper_shade"));
}

void SlateBox(Canvas& c, const Art& art, int x1, int x2, int y1, int y2) {
  c.Box(x1 - 2, x2 + 2, y1 - 2, y2 + 2, art("wood_dark"));
  c.Box(x1 - 1, x2 + 1, y1 - 1, y2 + 1, art("wood_light"));
  c.Fill(x1, x2, y1, y2, art("black"));
}

void Fits(const GlyphFont& font, const std::string& text, int room, const std::string& box,
          int scale) {
  // The last glyph's spacing column is not ink.
  const int width = (font.Width(text) - 1) * scale;
  if (width > room)
    misfits.push_back("\"" + text + "\" is " + std::to_string(width) + " pixels wide, the " + box +
                      " holds " + std::to_string(room));
}

std::vector<std::string> TakeMisfits() { return std::exchange(misfits, {}); }

int ScaledText(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text,
               int scale) {
  const int bottom = y + font.BaseLine() * scale;
  for (const Glyph* glyph : font.Glyphs(text)) {
    const int rows = static_cast<int>(glyph->rows.size());
    const int top = bottom + glyph->drop * scale - rows * scale + 1;
    for (int r = 0; r < rows; ++r)
      for (int col = 0; col < glyph->width; ++col)
        if (glyph->rows[r][col] == '#')
          c.Fill(x + col * scale, x + col * scale + scale - 1, top + r * scale,
                 top + r * scale + scale - 1, colour);
    x += glyph->width * scale;
  }
  return x;
}

void Title(Canvas& c, const Art& art, int cx, int y, const std::string& text,
           const std::string& colour) {
  Fits(art.simple, text, 300, "title", 2);
  const int width = art.simple.Width(text) * 2 - 2;
  const int x = cx - width / 2;
  ScaledText(c, art.simple, x + 1, y + 1, art("board_dark"), text, 2);
  ScaledText(c, art.simple, x, y, art(colour), text, 2);
}

int TextIn(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text,
           int room, const std::string& box) {
  Fits(font, text, room, box);
  return c.Text(font, x, y, colour, text);
}

void TextCentredIn(Canvas& c, const GlyphFont& font, int cx, int y, int colour,
                   const std::string& text, int room, const std::string& box) {
  Fits(font, text, room, box);
  c.TextCentred(font, cx, y, colour, text);
}

void TextRight(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text,
               int room, const std::string& box) {
  Fits(font, text, room, box);
  c.Text(font, x - font.Width(text) + 2, y, colour, text);
}

int HelpPage(Canvas& c, const Art& art, const std::string& title,
             const std::vector<std::string_view>& blocks, const std::string& footer1,
             const std::string& footer2) {
  Chalkboard(c, art);
  Title(c, art, 160, 22, title, "chalk_yellow");
  c.Fill(14, 305, 28, 28, art("board_line"));
  std::vector<std::string> lines;
  for (std::string_view block : blocks) {
    if (block.empty()) lines.emplace_back();
    for (std::size_t start = 0; start < block.size();) {
      const std::size_t end = std::min(block.find('\n', start), block.size());
      lines.emplace_back(block.substr(start, end - start));
      start = end + 1;
    }
  }
  int y = 42;
  for (const std::string& line : lines) {
    Fits(art.simple, line, 295, "line of the help page " + title);
    if (line.empty()) {
      y += 5;
      continue;
    }
    if (line[0] == '*') {
      auto colon = line.find(':');
      std::string key = line.substr(1, colon - 1);
      int x = c.Text(art.simple, 14, y, art("chalk_yellow"), key);
      if (colon != std::string::npos) c.Text(art.simple, x, y, art("chalk"), line.substr(colon));
    } else {
      c.Text(art.simple, 14, y, art("chalk"), line);
    }
    y += 11;
  }
  if (y > 176)
    misfits.push_back("the help page " + title + " is " + std::to_string(y - 42) +
                      " pixels tall, its page holds " + std::to_string(176 - 42));
  c.Fill(14, 305, 176, 176, art("board_line"));
  Fits(art.block, footer1, 296, "footer of the help page " + title);
  Fits(art.block, footer2, 296, "footer of the help page " + title);
  c.TextCentred(art.block, 160, 185, art("chalk_green"), footer1);
  c.TextCentred(art.block, 160, 193, art("chalk_green"), footer2);
  return y;
}

}  // namespace artgen
