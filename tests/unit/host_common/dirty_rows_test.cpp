// What a new frame changed, as the few rectangles the window system is sent.
#include "dirty_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace host_common {
namespace {

TEST(DirtyRows, DifferencesBecomeRectanglesOfRunsOfChangedRows) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> changed;  // pixels (x, y) of a 20x10 picture
    std::vector<Rect> expected;
  } cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{5, 3}}, {{5, 3, 1, 1}}},
      {"adjacent rows merge their columns", {{5, 3}, {9, 4}}, {{5, 3, 5, 2}}},
      {"a clean row keeps two apart", {{5, 3}, {9, 5}}, {{5, 3, 1, 1}, {9, 5, 1, 1}}},
      {"both edges of a row", {{0, 9}, {19, 9}}, {{0, 9, 20, 1}}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> before(200, 7), now(200, 7);
    for (auto [x, y] : c.changed) now[y * 20 + x] = 8;
    DirtyRows d;
    d.Reset(20, 10);
    d.MarkDifferences(before, now);
    EXPECT_EQ(d.Any(), !c.changed.empty()) << c.what;
    EXPECT_EQ(d.Take(), c.expected) << c.what;
    EXPECT_TRUE(d.Take().empty()) << c.what << ": taking clears the marks";
  }
}

TEST(DirtyRows, MarksAddUpUntilTakenAndAreClipped) {
  DirtyRows d;
  d.Reset(20, 10);
  d.Mark({-5, -5, 8, 7});  // only (0..2, 0..1) lies on the picture
  d.Mark({15, 1, 10, 1});
  d.Mark({30, 0, 5, 5});  // entirely off the picture
  EXPECT_EQ(d.Take(), (std::vector<Rect>{{0, 0, 20, 2}}));
  d.MarkAll();
  EXPECT_EQ(d.Take(), (std::vector<Rect>{{0, 0, 20, 10}}));
}

TEST(DirtyRows, ShortInputCountsAsAllChanged) {
  DirtyRows d;
  d.Reset(20, 10);
  std::vector<std::uint8_t> shortBuffer(10), full(200);
  d.MarkDifferences(shortBuffer, full);
  EXPECT_EQ(d.Take(), (std::vector<Rect>{{0, 0, 20, 10}}));
}

}  // namespace
}  // namespace host_common
