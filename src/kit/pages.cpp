// The four video pages: whole-page copies, region transfers, the dissolve from the
// hidden page, and panning the shown picture.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kit/kit_state.h"

namespace kit {

using detail::kHeight;
using detail::kPageSize;
using detail::kWidth;
using detail::S;

namespace {

bool ValidPage(int page) { return page >= 0 && page < kPageCount; }

// Floor division by 4 times 4, also for negative x.
int AlignDown4(int x) { return x >= 0 ? x & ~3 : -((-x + 3) & ~3); }

// A dissolve with delay 0 takes this long; each unit of delay adds one Stall unit per
// pixel on top.
constexpr host::Micros kFadeBaseMicros = 333'333;
// The dissolve is shown in slices of about one display refresh.
constexpr host::Micros kFadeSliceMicros = 14'286;

// Visits 0..kPageSize-1 once each in a scattered order: a 16-bit maximal-length Galois
// LFSR walks 1..65535, and values past the page are skipped.
class ScatterOrder {
 public:
  int Next() {
    for (;;) {
      const int position = state_ - 1;
      state_ = (state_ >> 1) ^ ((state_ & 1) ? 0xB400u : 0u);
      if (position < kPageSize) return position;
    }
  }

 private:
  unsigned state_ = 1;
};

}  // namespace

void CopyPage(int from, int to) {
  if (!ValidPage(from) || !ValidPage(to) || from == to) return;
  detail::State& s = S();
  if (to == 0 && s.pages[0] == s.pages[from]) return;
  s.pages[to] = s.pages[from];
  if (to == 0) detail::Changed();
}

void TransferRegion(int minX, int maxX, int minY, int maxY, int newX, int newY, int from, int to) {
  if (!ValidPage(from) || !ValidPage(to)) return;
  // Only the part of the region that lies on the page is copied.
  const int x0 = std::max(minX, 0), x1 = std::min(maxX, kWidth - 1);
  const int y0 = std::max(minY, 0), y1 = std::min(maxY, kHeight - 1);
  if (x0 > x1 || y0 > y1) return;

  // The destination's left edge keeps the source's position within its group of four
  // pixels (the planes of the video memory); (newX, newY) is its lower-left corner.
  const int left = AlignDown4(newX) + (((minX % 4) + 4) % 4);
  const int top = newY - (maxY - minY);

  // Take a copy first so that a transfer within one page may overlap itself.
  const int w = x1 - x0 + 1;
  std::vector<std::uint8_t> block(static_cast<std::size_t>(w) * (y1 - y0 + 1));
  const auto& source = S().pages[from];
  for (int y = y0; y <= y1; ++y) {
    std::memcpy(&block[static_cast<std::size_t>(y - y0) * w], &source[y * kWidth + x0], w);
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      detail::Plot(to, left + (x - minX), top + (y - minY),
                   block[static_cast<std::size_t>(y - y0) * w + (x - x0)]);
    }
  }
}

void SetHiddenPage(int page) {
  if (ValidPage(page)) S().hiddenPage = page;
}

void FadeIn(int delay) {
  detail::State& s = S();
  const int from = s.hiddenPage;
  if (from == 0) return;
  const double unitMicros = 1e6 * 65536 / 1193182 / MeasureSpeed();
  const host::Micros total =
      kFadeBaseMicros + std::llround(std::clamp(delay, 0, 32767) * unitMicros * kPageSize);
  const int slices = static_cast<int>(std::max<host::Micros>(1, total / kFadeSliceMicros));
  const host::Micros start = s.host->Now();

  ScatterOrder order;
  int done = 0;
  for (int i = 1; i <= slices; ++i) {
    const int target = static_cast<int>(static_cast<std::int64_t>(kPageSize) * i / slices);
    for (; done < target; ++done) {
      const int p = order.Next();
      detail::Plot(0, p % kWidth, p / kWidth, s.pages[from][p]);
    }
    detail::WaitUntil(start + total * i / slices);
  }
}

void Pan(int x, int y) {
  detail::State& s = S();
  x = std::clamp(x, 0, kWidth);
  y = std::clamp(y, 0, kHeight);
  if (x == s.panX && y == s.panY) return;
  s.panX = x;
  s.panY = y;
  detail::Changed();
}

std::span<const std::uint8_t, 64000> Page(int page) {
  if (!ValidPage(page)) page = 0;
  return std::span<const std::uint8_t, 64000>(S().pages[page].data(), kPageSize);
}

}  // namespace kit
