// Drawing, page copies, region transfers, the dissolve and panning.
#include <cstdint>

#include "kit_fixture.h"

namespace {

int Pixel(int page, int x, int y) { return kit::Page(page)[y * 320 + x]; }

// Marks every pixel of a page with a pattern that tells positions apart.
void Pattern(int page) {
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      kit::PutPixel(x, y, (x * 7 + y * 13) % 251 + 1);
    }
  }
  if (page != 0) kit::CopyPage(0, page);
}

int CountOfColour(int page, int colour) {
  int n = 0;
  for (std::uint8_t p : kit::Page(page)) n += p == colour;
  return n;
}

using Drawing = HeadlessKitTest;

TEST_F(Drawing, BoxAndFillHalfOutsideThePageAreClipped) {
  Graphics();
  kit::SetColor(9);
  kit::DrawBox(-10, 20, 190, 230);  // left and bottom edges lie off the page
  EXPECT_EQ(Pixel(0, 0, 190), 9);   // top edge, from the page's left edge
  EXPECT_EQ(Pixel(0, 20, 190), 9);
  EXPECT_EQ(Pixel(0, 20, 199), 9);  // right edge down to the last row
  EXPECT_EQ(Pixel(0, 10, 195), 0);  // inside stays empty
  EXPECT_EQ(CountOfColour(0, 9), 21 + 9);

  kit::ErasePage();
  kit::SetColor(4);
  kit::FillRect(300, 400, -5, 4);
  EXPECT_EQ(CountOfColour(0, 4), 20 * 5);
  EXPECT_EQ(Pixel(0, 319, 0), 4);
  EXPECT_EQ(Pixel(0, 299, 0), 0);

  kit::FillRect(-1000000, 1000000, -1000000, 1000000);  // far off: whole page, no overrun
  EXPECT_EQ(CountOfColour(0, 4), 64000);
}

TEST_F(Drawing, PixelsOffThePageAreIgnored) {
  Graphics();
  kit::PutPixel(320, 0, 5);
  kit::PutPixel(-1, 5, 5);
  kit::PutPixel(0, 200, 5);
  EXPECT_EQ(CountOfColour(0, 5), 0);
  EXPECT_EQ(kit::GetPixel(-1, -1), 0);
  kit::PutPixel(319, 199, 5);
  EXPECT_EQ(kit::GetPixel(319, 199), 5);
}

TEST_F(Drawing, SetVideoModeResetsCursorColourPagesAndPan) {
  Graphics();
  kit::SetColor(7);
  kit::MoveTo(10, 20);
  kit::FillRect(0, 319, 0, 199);
  kit::CopyPage(0, 3);
  kit::Pan(0, 4);
  kit::SetVideoMode(kit::kGraphicsMode);
  EXPECT_EQ(kit::GetColor(), 0);
  EXPECT_EQ(kit::GetCursorX(), 0);
  EXPECT_EQ(kit::GetCursorY(), 0);
  EXPECT_EQ(CountOfColour(3, 0), 64000);
  kit::PresentNow();
  ASSERT_TRUE(host.LastGraphicsFrame());
  EXPECT_EQ(host.LastGraphicsFrame()->panY, 0);
}

using Pages = HeadlessKitTest;

TEST_F(Pages, CopyPageCopiesEveryPixel) {
  Graphics();
  Pattern(2);
  kit::ErasePage();
  kit::CopyPage(2, 0);
  for (int y : {0, 99, 199}) {
    for (int x : {0, 161, 319}) EXPECT_EQ(Pixel(0, x, y), (x * 7 + y * 13) % 251 + 1);
  }
  kit::CopyPage(2, 7);  // no such page: nothing happens
  kit::CopyPage(-1, 0);
}

// TransferRegion puts the region's lower-left corner at (newX, newY), but its left edge
// keeps the source's position within a group of four pixels.
TEST_F(Pages, TransferRegionAlignsTheLeftEdge) {
  struct Case {
    int minX, maxX, minY, maxY, newX, newY;
    int left, top;  // where the source's top-left pixel lands
  };
  const Case cases[] = {
      {68, 74, 51, 96, 74, 100, 72, 55},     // 74 -> 72, plus 68 mod 4 = 0
      {71, 83, 102, 138, 71, 138, 71, 102},  // 71 -> 68, plus 71 mod 4 = 3
      {9, 100, 62, 139, 9, 139, 9, 62},      // 9 -> 8, plus 1
      {100, 190, 75, 139, 100, 139, 100, 75},
      {5, 10, 0, 9, 0, 50, 1, 41},  // 0 -> 0, plus 1
      {6, 10, 0, 9, 13, 9, 14, 0},  // 13 -> 12, plus 2
      {4, 7, 0, 0, 3, 0, 0, 0},     // 3 -> 0, plus 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "region x " << c.minX << ".." << c.maxX << " to (" << c.newX
                                    << ", " << c.newY << ")");
    kit::SetVideoMode(kit::kGraphicsMode);
    Pattern(2);
    kit::ErasePage();
    kit::TransferRegion(c.minX, c.maxX, c.minY, c.maxY, c.newX, c.newY, 2, 0);
    const int w = c.maxX - c.minX + 1, h = c.maxY - c.minY + 1;
    EXPECT_EQ(Pixel(0, c.left, c.top), Pixel(2, c.minX, c.minY));
    EXPECT_EQ(Pixel(0, c.left + w - 1, c.top + h - 1), Pixel(2, c.maxX, c.maxY));
    EXPECT_EQ(64000 - CountOfColour(0, 0), w * h);
  }
}

TEST_F(Pages, TransferRegionIsClippedAtThePageEdges) {
  Graphics();
  Pattern(1);
  kit::ErasePage();
  // The destination runs off the right and the top edge.
  kit::TransferRegion(0, 19, 0, 9, 312, 5, 1, 0);
  EXPECT_EQ(64000 - CountOfColour(0, 0), 8 * 6);
  EXPECT_EQ(Pixel(0, 312, 0), Pixel(1, 0, 4));
  EXPECT_EQ(Pixel(0, 319, 5), Pixel(1, 7, 9));

  // A source partly off the page copies the part on it, each pixel to its own place.
  kit::ErasePage();
  kit::TransferRegion(-4, 3, 196, 203, 100, 50, 1, 0);
  EXPECT_EQ(64000 - CountOfColour(0, 0), 4 * 4);
  EXPECT_EQ(Pixel(0, 100 + 4, 50 - 7), Pixel(1, 0, 196));
}

TEST_F(Pages, TransferRegionWithinOnePageMayOverlap) {
  Graphics();
  Pattern(0);
  Pattern(1);
  kit::TransferRegion(0, 99, 0, 99, 4, 101, 0, 0);  // one row down, four to the right
  for (int y : {2, 50, 101}) {
    for (int x : {4, 50, 103}) EXPECT_EQ(Pixel(0, x, y), Pixel(1, x - 4, y - 2)) << x << "," << y;
  }
}

TEST_F(Pages, FadeInEndsEqualToTheHiddenPageInAboutAThirdOfASecond) {
  Graphics();
  Pattern(3);
  kit::ErasePage();
  kit::SetHiddenPage(3);
  const host::Micros start = host.Now();
  kit::FadeIn(0);
  const host::Micros took = host.Now() - start;
  EXPECT_GE(took, 250'000);
  EXPECT_LE(took, 500'000);
  EXPECT_TRUE(std::equal(kit::Page(0).begin(), kit::Page(0).end(), kit::Page(3).begin()));
}

TEST_F(Pages, FadeInShowsTheDissolveOnTheWay) {
  Graphics();
  kit::SetColor(200);
  kit::FillRect(0, 319, 0, 199);
  kit::CopyPage(0, 2);
  kit::ErasePage();
  kit::PresentNow();
  host.RecordAllFrames(true);
  kit::SetHiddenPage(2);
  kit::FadeIn(0);
  ASSERT_GE(host.Frames().size(), 5u);
  // A frame in the middle is part old, part new, and scattered rather than in bands.
  const headless::RecordedFrame& middle = host.Frames()[host.Frames().size() / 2];
  int fresh = 0, freshInTopRow = 0;
  for (int i = 0; i < 64000; ++i) fresh += middle.pixels[i] == 200;
  for (int x = 0; x < 320; ++x) freshInTopRow += middle.pixels[x] == 200;
  EXPECT_GT(fresh, 64000 / 4);
  EXPECT_LT(fresh, 64000 * 3 / 4);
  EXPECT_GT(freshInTopRow, 0);
  EXPECT_LT(freshInTopRow, 320);
}

TEST_F(Pages, FadeInDelayLengthensTheDissolve) {
  Graphics();
  kit::SetHiddenPage(1);
  const host::Micros start = host.Now();
  kit::FadeIn(2);
  // Two Stall units per pixel: 128000 units, 12.8 ticks, about 0.7 s, on top.
  EXPECT_NEAR(static_cast<double>(host.Now() - start), 333'333 + 128000 * 54925.4 / 10000, 20'000);
}

TEST_F(Pages, PanMovesTheShownPictureAndShowsBlackPastThePage) {
  Graphics();
  kit::SetColor(3);
  kit::FillRect(0, 319, 199, 199);  // the last row
  kit::Pan(0, 4);
  kit::PresentNow();
  const auto& frame = *host.LastGraphicsFrame();
  EXPECT_EQ(frame.panY, 4);
  EXPECT_EQ(frame.ShownPixel(10, 195), 3);
  EXPECT_EQ(frame.ShownPixel(10, 196), 0);
  EXPECT_EQ(frame.ShownPixel(10, 199), 0);
  EXPECT_EQ(frame.Pixel(10, 199), 3);  // the page itself is untouched
  kit::Pan(0, 0);
  kit::PresentNow();
  EXPECT_EQ(host.LastGraphicsFrame()->ShownPixel(10, 199), 3);
}

}  // namespace
