#include "canvas.h"

#include <algorithm>
#include <cstdlib>

namespace artgen {

Canvas::Canvas(int width, int height, int colour)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width * height), static_cast<std::uint8_t>(colour)) {}

int Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Canvas::Put(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y * width_ + x)] = static_cast<std::uint8_t>(colour);
}

void Canvas::Fill(int x1, int x2, int y1, int y2, int colour) {
  for (int y = std::max(y1, 0); y <= std::min(y2, height_ - 1); ++y)
    for (int x = std::max(x1, 0); x <= std::min(x2, width_ - 1); ++x) Put(x, y, colour);
}

void Canvas::Box(int x1, int x2, int y1, int y2, int colour) {
  Fill(x1, x2, y1, y1, colour);
  Fill(x1, x2, y2, y2, colour);
  Fill(x1, x1, y1, y2, colour);
  Fill(x2, x2, y1, y2, colour);
}

void Canvas::Line(int x1, int y1, int x2, int y2, int colour) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Put(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Canvas::Oval(int x1, int x2, int y1, int y2, int colour) {
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  double rx = (x2 - x1 + 1) / 2.0, ry = (y2 - y1 + 1) / 2.0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      double u = (x + 0.5 - cx - 0.5) / rx, v = (y + 0.5 - cy - 0.5) / ry;
      if (u * u + v * v <= 1.0) Put(x, y, colour);
    }
}

int Canvas::Text(const GlyphFont& font, int x, int y, int colour, const std::string& text) {
  const int bottom = y + font.BaseLine();
  for (const Glyph* glyph : font.Glyphs(text)) {
    const int top = bottom + glyph->drop - static_cast<int>(glyph->rows.size()) + 1;
    for (int r = 0; r < static_cast<int>(glyph->rows.size()); ++r)
      for (int col = 0; col < glyph->width; ++col)
        if (glyph->rows[r][col] == '#') Put(x + col, top + r, colour);
    x += glyph->width;
  }
  return x;
}

int Canvas::TextCentred(const GlyphFont& font, int cx, int y, int colour, const std::string& text) {
  // The trailing letter-spacing column is not ink: leave it out of the centring.
  int width = font.Width(text) - 1;
  return Text(font, cx - width / 2, y, colour, text);
}

}  // namespace artgen
