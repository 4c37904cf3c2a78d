#include "display_fit.h"

#include <algorithm>
#include <cmath>

namespace host_common {
namespace {

int FloorDiv(long a, long b) {
  long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

}  // namespace

Rect FitPicture(int outputWidth, int outputHeight) {
  Rect r;
  if (outputWidth <= 0 || outputHeight <= 0) return r;
  const int scale = std::min(outputWidth / 320, outputHeight / 240);
  if (scale >= 1) {
    r.w = 320 * scale;
    r.h = 240 * scale;
  } else if (outputWidth * 3 <= outputHeight * 4) {
    r.w = outputWidth;
    r.h = std::max(1, outputWidth * 3 / 4);
  } else {
    r.h = outputHeight;
    r.w = std::max(1, outputHeight * 4 / 3);
  }
  r.x = (outputWidth - r.w) / 2;
  r.y = (outputHeight - r.h) / 2;
  return r;
}

void OutputToScreen(const Rect& target, int screenW, int screenH, int outX, int outY, int& screenX,
                    int& screenY) {
  if (target.w <= 0 || target.h <= 0) {
    screenX = screenY = 0;
    return;
  }
  // The centre of the output pixel decides, so that a pixel shared by two screen rows
  // belongs to the one that covers most of it.
  screenX = FloorDiv((2L * (outX - target.x) + 1) * screenW, 2L * target.w);
  screenY = FloorDiv((2L * (outY - target.y) + 1) * screenH, 2L * target.h);
}

void ScreenToOutput(const Rect& target, int screenW, int screenH, int screenX, int screenY,
                    int& outX, int& outY) {
  outX = target.x + static_cast<int>(std::floor((screenX + 0.5) * target.w / screenW));
  outY = target.y + static_cast<int>(std::floor((screenY + 0.5) * target.h / screenH));
}

}  // namespace host_common
