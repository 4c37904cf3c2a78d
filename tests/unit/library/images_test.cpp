// Drawing library items: PCX pictures and pixel-run images, on good and damaged data.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "fgi/fgi_writer.h"
#include "kit/kit.h"
#include "kit/kit_state.h"
#include "kit/pcx.h"
#include "kit/pixel_runs.h"
#include "support/fixture_kit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture whose every row has its own colour (row + 1), so a cut shows where it is.
Bytes RowsPicture(int width, int height) {
  Bytes p(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(y + 1);
  return p;
}

std::array<std::uint8_t, 768> RampPalette() {
  std::array<std::uint8_t, 768> p{};
  for (int i = 0; i < 768; ++i) p[i] = static_cast<std::uint8_t>((i * 7) % 64);
  return p;
}

kit::Palette CurrentPalette() {
  kit::Palette p;
  kit::GetPalette(0, 256, p.data());
  return p;
}

class Images : public fixture::DrawingKitTest {
 protected:
  // Counts the pixels of page 0 that differ from colour.
  static int CountNot(int colour) {
    int n = 0;
    for (std::uint8_t p : kit::Page(0)) n += p != colour;
    return n;
  }
};

// ---- PCX -----------------------------------------------------------------------------

TEST_F(Images, PcxPaletteIsLoadedOnlyFromVersionFiveWithItsMarker) {
  struct Case {
    int version;
    std::uint8_t marker;
    bool loads;
  } cases[] = {{5, 12, true},  {6, 12, true},  {5, 11, false}, {5, 0, false},
               {4, 12, false}, {3, 12, false}, {2, 12, false}, {0, 12, false}};
  const auto palette = RampPalette();
  for (const Case& c : cases) {
    kit::SetVideoMode(kit::kGraphicsMode);
    Bytes item = fgi::EncodePcx(RowsPicture(4, 3), 4, 3, palette);
    item[1] = static_cast<std::uint8_t>(c.version);
    item[item.size() - 769] = c.marker;
    const kit::Palette before = CurrentPalette();
    EXPECT_EQ(kit::detail::DrawPcx(item), 0);
    if (c.loads) {
      EXPECT_TRUE(std::equal(palette.begin(), palette.end(), CurrentPalette().begin()))
          << "version " << c.version;
    } else {
      EXPECT_EQ(CurrentPalette(), before) << "version " << c.version << " marker " << +c.marker;
    }
    // The picture is drawn either way, and the tail is never taken for pixels.
    EXPECT_EQ(Pixel(3, 2), 3);
    EXPECT_EQ(Pixel(4, 2), 0);
    EXPECT_EQ(Pixel(0, 3), 0);
  }
}

TEST_F(Images, PcxIsPlacedAtItsHeaderCornerAndLeavesTheCursor) {
  kit::MoveTo(7, 9);
  const Bytes item = fgi::EncodePcx(RowsPicture(3, 5), 3, 5, RampPalette(), 100,
                                    50);  // odd width: a pad byte per line
  Fill(200);
  ASSERT_EQ(kit::detail::DrawPcx(item), 0);
  for (int y = 50; y < 55; ++y) {
    EXPECT_EQ(Pixel(99, y), 200);
    for (int x = 100; x < 103; ++x) EXPECT_EQ(Pixel(x, y), y - 50 + 1) << x << "," << y;
    EXPECT_EQ(Pixel(103, y), 200) << "the pad byte is not drawn";
  }
  EXPECT_EQ(Pixel(100, 49), 200);
  EXPECT_EQ(Pixel(100, 55), 200);
  EXPECT_EQ(kit::GetCursorX(), 7);
  EXPECT_EQ(kit::GetCursorY(), 9);
}

TEST_F(Images, PcxIsCutAtTheRightAndBottomEdges) {
  const Bytes item = fgi::EncodePcx(RowsPicture(30, 30), 30, 30, RampPalette(), 300, 180);
  ASSERT_EQ(kit::detail::DrawPcx(item), 0);
  EXPECT_EQ(Pixel(300, 180), 1);
  EXPECT_EQ(Pixel(319, 199), 20);
  // Nothing spilled into the start of the next rows.
  for (int y = 181; y < 200; ++y) EXPECT_EQ(Pixel(0, y), 0) << y;
  EXPECT_EQ(CountNot(0), 20 * 20);
}

TEST_F(Images, TruncatedPcxDrawsTheRowsItHolds) {
  const Bytes whole = fgi::EncodePcx(RowsPicture(8, 10), 8, 10, RampPalette());
  // Each row of one colour is a single run of two bytes.
  for (std::size_t rows : {0u, 1u, 4u, 9u}) {
    kit::SetVideoMode(kit::kGraphicsMode);
    Bytes cut(whole.begin(), whole.begin() + 128 + 2 * static_cast<std::ptrdiff_t>(rows) + 1);
    cut.shrink_to_fit();  // so the sanitizer sees a read past the item
    EXPECT_EQ(kit::detail::DrawPcx(cut), 0);
    EXPECT_EQ(CountNot(0), static_cast<int>(rows) * 8) << rows;
  }
}

TEST_F(Images, AbsurdPcxHeadersDrawNothingOutsideThePage) {
  struct Case {
    const char* what;
    std::size_t at;
    std::uint16_t value;
  } cases[] = {
      {"xmax before xmin", 8, 0},   {"ymax before ymin", 10, 0},
      {"xmin far right", 4, 65000}, {"ymin far down", 6, 60000},
      {"huge xmax", 8, 65535},      {"huge ymax", 10, 65535},
      {"no bytes per line", 66, 0}, {"huge bytes per line", 66, 65535},
  };
  const Bytes good = fgi::EncodePcx(RowsPicture(16, 16), 16, 16, RampPalette(), 10, 10);
  for (const Case& c : cases) {
    kit::SetVideoMode(kit::kGraphicsMode);
    Bytes item = good;
    item[c.at] = static_cast<std::uint8_t>(c.value);
    item[c.at + 1] = static_cast<std::uint8_t>(c.value >> 8);
    EXPECT_EQ(kit::detail::DrawPcx(item), 0) << c.what;
  }
}

TEST_F(Images, NotA256ColourPcx) {
  Bytes item = fgi::EncodePcx(RowsPicture(4, 4), 4, 4, RampPalette());
  Bytes wrongMaker = item, fourBits = item, threePlanes = item, header = item;
  wrongMaker[0] = 11;
  fourBits[3] = 4;
  threePlanes[65] = 3;
  header.resize(127);
  for (const Bytes* b : {&wrongMaker, &fourBits, &threePlanes, &header})
    EXPECT_EQ(kit::detail::DrawPcx(*b), -3);
  EXPECT_EQ(CountNot(0), 0);
}

TEST_F(Images, PcxRunsMayCrossLineEnds) {
  // A 4x2 picture of one colour written as one run of 8 (some writers do this).
  Bytes item = fgi::EncodePcx(Bytes(8, 5), 4, 2, RampPalette());
  item.resize(128);
  item.push_back(0xC8);
  item.push_back(5);
  ASSERT_EQ(kit::detail::DrawPcx(item), 0);
  EXPECT_EQ(CountNot(0), 8);
  EXPECT_EQ(Pixel(3, 1), 5);
}

// ---- Pixel runs ----------------------------------------------------------------------

TEST_F(Images, RunsWrapAtTheImageWidthUpwards) {
  Fill(9);
  kit::MoveTo(50, 100);
  kit::detail::DrawPixelRuns(Bytes{4, 30}, 12, false);
  for (int x = 40; x < 70; ++x) {
    const bool inImage = x >= 50 && x < 62;
    EXPECT_EQ(Pixel(x, 100), inImage ? 4 : 9) << x;
    EXPECT_EQ(Pixel(x, 99), inImage ? 4 : 9) << x;
    EXPECT_EQ(Pixel(x, 98), x >= 50 && x < 56 ? 4 : 9) << x;
    EXPECT_EQ(Pixel(x, 101), 9);
    EXPECT_EQ(Pixel(x, 97), 9);
  }
  EXPECT_EQ(kit::GetCursorX(), 50);
  EXPECT_EQ(kit::GetCursorY(), 100);
}

TEST_F(Images, RunsPaintColourZeroAndSkipEmptyRuns) {
  Fill(9);
  kit::MoveTo(0, 10);
  // 3 of colour 0, none of colour 7, 2 of colour 5, and a stray byte at the end.
  kit::detail::DrawPixelRuns(Bytes{0, 3, 7, 0, 5, 2, 6}, 10, false);
  const int expected[] = {0, 0, 0, 5, 5, 9, 9};
  for (int x = 0; x < 7; ++x) EXPECT_EQ(Pixel(x, 10), expected[x]) << x;
}

TEST_F(Images, PackedRunsHoldTwoRunsInThreeBytes) {
  Fill(9);
  kit::MoveTo(20, 30);
  // Colour 10 twice, colour 3 three times; then colour 0 once, colour 15 twice; then a
  // stray pair of bytes that makes no group.
  kit::detail::DrawPixelRuns(Bytes{0xA3, 2, 3, 0x0F, 1, 2, 0x44, 9}, 4, true);
  const int row30[] = {10, 10, 3, 3};
  const int row29[] = {3, 0, 15, 15};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Pixel(20 + i, 30), row30[i]) << i;
    EXPECT_EQ(Pixel(20 + i, 29), row29[i]) << i;
  }
  EXPECT_EQ(Pixel(20, 28), 9);
}

TEST_F(Images, RunsAreClippedAtEveryEdge) {
  struct Case {
    const char* what;
    int x0, y0, width, count;
    int painted;  // pixels that land on the page
  } cases[] = {
      {"past the right edge", 315, 5, 10, 20, 10},  // 5 on row 5, 5 on row 4
      {"left of the page", -3, 5, 6, 12, 6},        // 3 per row
      {"below the page", 10, 201, 4, 16, 4 * 2},    // rows 201, 200 lost; 199, 198 shown
      {"above the page", 10, 1, 4, 400, 4 * 2},     // rows 1 and 0, then off the top
      {"whole page and beyond", 0, 199, 320, 65000, 64000},
  };
  for (const Case& c : cases) {
    kit::SetVideoMode(kit::kGraphicsMode);
    kit::MoveTo(c.x0, c.y0);
    Bytes runs;
    for (int left = c.count; left > 0; left -= 255) {
      runs.push_back(7);
      runs.push_back(static_cast<std::uint8_t>(std::min(left, 255)));
    }
    kit::detail::DrawPixelRuns(runs, c.width, false);
    EXPECT_EQ(CountNot(0), c.painted) << c.what;
  }
  // The part past the right edge did not wrap into the next row of the page.
  kit::SetVideoMode(kit::kGraphicsMode);
  kit::MoveTo(315, 5);
  kit::detail::DrawPixelRuns(Bytes{7, 10}, 10, false);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(Pixel(x, 6), 0);
}

// ---- Through the library -------------------------------------------------------------

TEST_F(Images, WrittenLibraryShowsWhatWasPacked) {
  const auto palette = RampPalette();
  Bytes picture(320 * 200);
  for (std::size_t i = 0; i < picture.size(); ++i)
    picture[i] = static_cast<std::uint8_t>((i / 7) % 256);  // runs of 7, some >= 0xC0
  Bytes sprite(13 * 9);
  for (std::size_t i = 0; i < sprite.size(); ++i)
    sprite[i] = static_cast<std::uint8_t>(i % 5 == 0 ? 0 : i / 13);
  Bytes small(6 * 4);
  for (std::size_t i = 0; i < small.size(); ++i) small[i] = static_cast<std::uint8_t>(i % 16);

  fgi::WriteLibrary("ART.FGI",
                    {{"PIC.PCX", fgi::kPcxItem, 0, fgi::EncodePcx(picture, 320, 200, palette)},
                     {"SPRITE.SPR", fgi::kPixelRunItem, 13, fgi::EncodePixelRuns(sprite, 13, 9)},
                     {"SMALL.SPR", fgi::kPackedRunItem, 6, fgi::EncodePackedRuns(small, 6, 4)}});
  const int lib = kit::OpenLibrary("ART.FGI");
  ASSERT_GT(lib, 0);

  ASSERT_EQ(kit::ShowLibraryImage("pic.pcx", 0, lib), 0);
  EXPECT_TRUE(std::equal(picture.begin(), picture.end(), kit::Page(0).begin()));
  EXPECT_TRUE(std::equal(palette.begin(), palette.end(), CurrentPalette().begin()));

  // Sprites: the cursor is the lower-left corner.
  kit::MoveTo(40, 60);
  ASSERT_EQ(kit::ShowLibraryImage("SPRITE.SPR", 0, lib), 0);
  kit::MoveTo(200, 100);
  ASSERT_EQ(kit::ShowLibraryImage("SMALL.SPR", 0, lib), 0);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x)
      EXPECT_EQ(Pixel(40 + x, 60 - 8 + y), sprite[y * 13 + x]) << x << "," << y;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(Pixel(200 + x, 100 - 3 + y), small[y * 6 + x]) << x << "," << y;
  kit::CloseFile(lib);
}

TEST_F(Images, ItemCutShortByTheEndOfTheFileDrawsWhatIsThere) {
  const Bytes item = fgi::EncodePcx(RowsPicture(8, 10), 8, 10, RampPalette());
  Bytes file = fgi::BuildLibrary({{"CUT.PCX", fgi::kPcxItem, 0, item}});
  file.resize(file.size() - item.size() + 128 + 2 * 3);  // header and three rows
  fgi::WriteFileBytes("CUT.FGI", file);
  const int lib = kit::OpenLibrary("CUT.FGI");
  EXPECT_EQ(kit::ShowLibraryImage("CUT.PCX", 0, lib), 0);
  EXPECT_EQ(CountNot(0), 3 * 8);
  kit::CloseFile(lib);
}

}  // namespace
