// An 8-bit indexed drawing surface with the few primitives the drawing programs need.
// Every primitive clips to the canvas; bounds are inclusive, like the game's FillRect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "glyph_font.h"

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height, int colour = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  int At(int x, int y) const;
  void Put(int x, int y, int colour);
  void Fill(int x1, int x2, int y1, int y2, int colour);
  void Box(int x1, int x2, int y1, int y2, int colour);
  void Line(int x1, int y1, int x2, int y2, int colour);
  // A filled ellipse inside the given bounds.
  void Oval(int x1, int x2, int y1, int y2, int colour);
  // Text the way the game draws it: the glyphs' bottom row lies `base line` rows below y,
  // so the capitals stand on row y. Returns the x after the text.
  int Text(const GlyphFont& font, int x, int y, int colour, const std::string& text);
  // Text centred on the column cx.
  int TextCentred(const GlyphFont& font, int cx, int y, int colour, const std::string& text);

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace artgen
