// The hot zone: the one rectangle type of every graphics screen's zone tables, shared by
// the screens and the pictures drawn for them.
#pragma once

// A rectangle whose bounds are exclusive: the pointer is inside when x1 < x < x2 and
// y1 < y < y2. The highlight frame is drawn on the same four numbers.
struct HotZone {
  int x1, x2, y1, y2;
  constexpr bool Contains(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};
