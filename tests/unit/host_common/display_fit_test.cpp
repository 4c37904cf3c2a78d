// Where the picture lands in the window, and where a click in the window lands on it.
#include "display_fit.h"

#include <gtest/gtest.h>

namespace host_common {
namespace {

struct FitCase {
  int w, h;
  Rect expected;
};

TEST(DisplayFit, LargestWholeScaleAt4To3Centred) {
  const FitCase cases[] = {
      {960, 720, {0, 0, 960, 720}},        // the starting window: x3
      {1920, 1080, {320, 60, 1280, 960}},  // full HD: x4
      {1280, 960, {0, 0, 1280, 960}},
      {1000, 1000, {20, 140, 960, 720}},   // square window: bars top and bottom
      {3840, 2160, {480, 0, 2880, 2160}},  // 4K: x9
      {320, 240, {0, 0, 320, 240}},
      {400, 200, {67, 0, 266, 200}},  // below x1: the largest 4:3 that fits
      {0, 0, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitPicture(c.w, c.h), c.expected) << c.w << "x" << c.h;
  }
}

TEST(DisplayFit, EveryScreenPixelMapsBackToItself) {
  for (const Rect target : {FitPicture(960, 720), FitPicture(1920, 1080), FitPicture(400, 300)}) {
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        ScreenToOutput(target, 320, 200, x, y, ox, oy);
        OutputToScreen(target, 320, 200, ox, oy, sx, sy);
        ASSERT_EQ(sx, x) << target.w;
        ASSERT_EQ(sy, y) << target.w;
      }
    }
  }
}

TEST(DisplayFit, PositionsInTheBarsLieOutsideTheScreen) {
  const Rect target = FitPicture(1920, 1080);  // bars left and right
  int x = 0, y = 0;
  OutputToScreen(target, 320, 200, 0, 540, x, y);
  EXPECT_LT(x, 0);
  OutputToScreen(target, 320, 200, target.x - 1, 540, x, y);
  EXPECT_EQ(x, -1);
  OutputToScreen(target, 320, 200, target.x + target.w, 540, x, y);
  EXPECT_EQ(x, 320);
  OutputToScreen(target, 320, 200, target.x, target.y, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace host_common
