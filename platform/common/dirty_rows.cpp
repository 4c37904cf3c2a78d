#include "dirty_rows.h"

#include <algorithm>
#include <cstring>

namespace host_common {

void DirtyRows::Reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  rows_.assign(static_cast<std::size_t>(height_), Span{width_, -1});
  any_ = false;
}

void DirtyRows::Mark(const Rect& r) {
  const int x0 = std::max(0, r.x), x1 = std::min(width_, r.x + r.w);
  const int y0 = std::max(0, r.y), y1 = std::min(height_, r.y + r.h);
  if (x0 >= x1 || y0 >= y1) return;
  for (int y = y0; y < y1; ++y) {
    rows_[y].first = std::min(rows_[y].first, x0);
    rows_[y].last = std::max(rows_[y].last, x1 - 1);
  }
  any_ = true;
}

void DirtyRows::MarkDifferences(std::span<const std::uint8_t> before,
                                std::span<const std::uint8_t> now) {
  const std::size_t size = static_cast<std::size_t>(width_) * height_;
  if (before.size() < size || now.size() < size) {
    MarkAll();
    return;
  }
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* a = before.data() + static_cast<std::size_t>(y) * width_;
    const std::uint8_t* b = now.data() + static_cast<std::size_t>(y) * width_;
    // Most rows of most frames are untouched: one compare settles them.
    if (std::memcmp(a, b, static_cast<std::size_t>(width_)) == 0) continue;
    int first = 0, last = width_ - 1;
    while (a[first] == b[first]) ++first;
    while (a[last] == b[last]) --last;
    Mark({first, y, last - first + 1, 1});
  }
}

std::vector<Rect> DirtyRows::Take() {
  std::vector<Rect> rects;
  if (!any_) return rects;
  for (int y = 0; y < height_;) {
    if (rows_[y].first > rows_[y].last) {
      ++y;
      continue;
    }
    int first = rows_[y].first, last = rows_[y].last, end = y;
    while (end < height_ && rows_[end].first <= rows_[end].last) {
      first = std::min(first, rows_[end].first);
      last = std::max(last, rows_[end].last);
      rows_[end] = Span{width_, -1};
      ++end;
    }
    rects.push_back({first, y, last - first + 1, end - y});
    y = end;
  }
  any_ = false;
  return rects;
}

}  // namespace host_common
