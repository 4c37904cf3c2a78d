// Which parts of a picture changed since it was last shown, kept per row as the span of
// changed columns, and handed out as a few rectangles: runs of changed rows, each with
// the columns any of them changed. A host that sends only these to the screen pays for
// a moving pointer or a blinking cursor, not for the whole picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display_fit.h"

namespace host_common {

class DirtyRows {
 public:
  // Forgets everything and takes a picture of width x height, nothing changed.
  void Reset(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Marks a rectangle, clipped to the picture.
  void Mark(const Rect& r);
  void MarkAll() { Mark({0, 0, width_, height_}); }
  // Marks every pixel where `now` differs from `before` (both width x height, row by row).
  void MarkDifferences(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now);
  bool Any() const { return any_; }

  // The marked parts as rectangles, top to bottom; clears the marks.
  std::vector<Rect> Take();

 private:
  struct Span {
    int first, last;  // columns, inclusive; first > last when the row is clean
  };
  int width_ = 0, height_ = 0;
  std::vector<Span> rows_;
  bool any_ = false;
};

}  // namespace host_common
