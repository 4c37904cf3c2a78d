// The standard palette that the graphics mode loads, and palette reads and writes.
#include <array>

#include "kit_fixture.h"

namespace {

using Palette = HeadlessKitTest;

TEST_F(Palette, GraphicsModeLoadsTheStandardVgaPalette) {
  struct Entry {
    int index, r, g, b;
  };
  const Entry known[] = {
      {0, 0, 0, 0},      {1, 0, 0, 42},    {6, 42, 21, 0},   {7, 42, 42, 42},   {8, 21, 21, 21},
      {15, 63, 63, 63},  {16, 0, 0, 0},    {23, 24, 24, 24}, {31, 63, 63, 63},  {32, 0, 0, 63},
      {36, 63, 0, 63},   {40, 63, 0, 0},   {44, 63, 63, 0},  {48, 0, 63, 0},    {52, 0, 63, 63},
      {55, 0, 16, 63},   {56, 31, 31, 63}, {80, 45, 45, 63}, {104, 0, 0, 28},   {128, 14, 14, 28},
      {152, 20, 20, 28}, {176, 0, 0, 16},  {200, 8, 8, 16},  {224, 11, 11, 16}, {247, 11, 12, 16},
      {248, 0, 0, 0},    {255, 0, 0, 0},
  };
  Graphics();
  std::array<std::uint8_t, 768> p{};
  kit::GetPalette(0, 256, p.data());
  for (const Entry& e : known) {
    EXPECT_EQ(p[e.index * 3], e.r) << "entry " << e.index;
    EXPECT_EQ(p[e.index * 3 + 1], e.g) << "entry " << e.index;
    EXPECT_EQ(p[e.index * 3 + 2], e.b) << "entry " << e.index;
  }
  EXPECT_EQ(p, kit::VgaDefaultPalette());
}

TEST_F(Palette, SetAndGetAPartStayWithinTheTable) {
  Graphics();
  const std::uint8_t rgb[6] = {1, 2, 3, 4, 5, 6};
  kit::SetPalette(254, 10, rgb);  // only entries 254 and 255 exist
  std::uint8_t back[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
  kit::GetPalette(254, 3, back);
  EXPECT_EQ(back[0], 1);
  EXPECT_EQ(back[5], 6);
  EXPECT_EQ(back[6], 9);  // nothing read past the table
  kit::GetPalette(256, 1, back);
  kit::GetPalette(-1, 1, back);
  EXPECT_EQ(back[0], 1);
}

TEST_F(Palette, APaletteChangeIsPresented) {
  Graphics();
  kit::PresentNow();
  const int before = host.PresentCount();
  const std::uint8_t red[3] = {63, 0, 0};
  kit::SetPalette(5, 1, red);
  kit::PresentNow();
  ASSERT_EQ(host.PresentCount(), before + 1);
  EXPECT_EQ(host.LastGraphicsFrame()->palette[15], 63);
  kit::SetPalette(5, 1, red);  // the same again is no change
  kit::PresentNow();
  EXPECT_EQ(host.PresentCount(), before + 1);
}

}  // namespace
