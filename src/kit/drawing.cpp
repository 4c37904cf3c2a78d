// Drawing on page 0: colour, graphics cursor, rectangles and single pixels, all clipped.
#include <algorithm>

#include "kit/kit_state.h"

namespace kit {

using detail::kHeight;
using detail::kWidth;
using detail::Plot;
using detail::S;

namespace {

std::uint8_t Colour() { return static_cast<std::uint8_t>(S().colour); }

// Horizontal run on page 0 from x0 to x1 at y, clipped.
void HorizontalLine(int x0, int x1, int y) {
  if (y < 0 || y >= kHeight) return;
  for (int x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x) Plot(0, x, y, Colour());
}

void VerticalLine(int x, int y0, int y1) {
  if (x < 0 || x >= kWidth) return;
  for (int y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y) Plot(0, x, y, Colour());
}

}  // namespace

void SetColor(int colour) { S().colour = colour & 0xFF; }
int GetColor() { return S().colour; }

void MoveTo(int x, int y) {
  S().cursorX = x;
  S().cursorY = y;
}
int GetCursorX() { return S().cursorX; }
int GetCursorY() { return S().cursorY; }

void DrawBox(int minX, int maxX, int minY, int maxY) {
  HorizontalLine(minX, maxX, minY);
  HorizontalLine(minX, maxX, maxY);
  VerticalLine(minX, minY, maxY);
  VerticalLine(maxX, minY, maxY);
}

void FillRect(int minX, int maxX, int minY, int maxY) {
  for (int y = std::max(minY, 0); y <= std::min(maxY, kHeight - 1); ++y) {
    HorizontalLine(minX, maxX, y);
  }
}

void ErasePage() {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) Plot(0, x, y, 0);
  }
}

void PutPixel(int x, int y, int colour) { Plot(0, x, y, static_cast<std::uint8_t>(colour)); }

int GetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  return S().pages[0][y * kWidth + x];
}

}  // namespace kit
