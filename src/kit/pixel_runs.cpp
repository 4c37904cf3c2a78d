#include "kit/pixel_runs.h"

#include <algorithm>

#include "kit/kit_state.h"

namespace kit::detail {
namespace {

class RunPainter {
 public:
  RunPainter(int x0, int y0, int width) : x0_(x0), right_(x0 + width - 1), x_(x0), y_(y0) {}

  // Rows only go up, so once above the page nothing more can show.
  bool Done() const { return y_ < 0; }

  void Paint(std::uint8_t colour, int count) {
    while (count > 0 && !Done()) {
      // Pixels left on this row; at least one, so an image of width 0 or less still
      // paints one pixel per row as the wrapping rule gives.
      const int n = std::min(count, std::max(right_ - x_ + 1, 1));
      if (y_ < kHeight) {
        const int from = std::max(x_, 0);
        const int to = std::min(x_ + n, kWidth);
        for (int x = from; x < to; ++x) Plot(0, x, y_, colour);
      }
      x_ += n;
      count -= n;
      if (x_ > right_) {
        x_ = x0_;
        --y_;
      }
    }
  }

 private:
  int x0_, right_, x_, y_;
};

}  // namespace

void DrawPixelRuns(std::span<const std::uint8_t> item, int width, bool packed) {
  const State& s = S();
  RunPainter painter(s.cursorX, s.cursorY, width);
  if (packed) {
    for (std::size_t at = 0; at + 3 <= item.size() && !painter.Done(); at += 3) {
      painter.Paint(static_cast<std::uint8_t>(item[at] >> 4), item[at + 1]);
      painter.Paint(static_cast<std::uint8_t>(item[at] & 0x0F), item[at + 2]);
    }
  } else {
    for (std::size_t at = 0; at + 2 <= item.size() && !painter.Done(); at += 2)
      painter.Paint(item[at], item[at + 1]);
  }
}

}  // namespace kit::detail
