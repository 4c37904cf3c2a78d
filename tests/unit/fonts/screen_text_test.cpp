// The shared text helpers: strings at pixel positions, text-screen cells, the editor's
// border, and loading fonts from the font library.
#include <gtest/gtest.h>

#include <vector>

#include "fgi/fgi_writer.h"
#include "kit/kit.h"
#include "kit/kit_state.h"
#include "services/screen_text.h"
#include "support/fixture_kit.h"
#include "support/fixture_libraries.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class ScreenText : public fixture::DrawingKitTest {};

TEST_F(ScreenText, DrawTextLeavesColourAndCursorSet) {
  kit::InstallFont(fixture::FixtureFont());
  DrawText(10, 20, 7, "AB");
  EXPECT_EQ(kit::GetColor(), 7);
  EXPECT_EQ(kit::GetCursorX(), 10 + 2 * fixture::kGlyphWidth);
  EXPECT_EQ(kit::GetCursorY(), 20);
  EXPECT_EQ(Pixel(10, 20), 7);
}

TEST_F(ScreenText, DrawTextUpperRaisesOnlyLetters) {
  kit::InstallFont(fixture::FixtureFont());
  auto picture = [](auto draw) {
    kit::SetVideoMode(kit::kGraphicsMode);
    draw();
    return std::vector<std::uint8_t>(kit::Page(0).begin(), kit::Page(0).end());
  };
  const auto upper = picture([] { DrawTextUpper(5, 50, 3, "zebra 42, {x}\xE9~"); });
  const auto expected = picture([] { DrawText(5, 50, 3, "ZEBRA 42, {X}\xE9~"); });
  const auto lower = picture([] { DrawText(5, 50, 3, "zebra 42, {x}\xE9~"); });
  EXPECT_EQ(upper, expected);
  EXPECT_NE(upper, lower) << "the fixture font tells the cases apart";
}

TEST_F(ScreenText, WriteTextAtPutsCellsInTheGivenColours) {
  kit::SetVideoMode(kit::kTextMode);
  WriteTextAt(5, 3, 14, 1, 1, "Hi");
  EXPECT_EQ(kit::TextCell(3, 5), 'H' | 0x9E << 8);
  EXPECT_EQ(kit::TextCell(3, 6), 'i' | 0x9E << 8);
  EXPECT_EQ(kit::TextCell(3, 7), kit::detail::kBlankCell);
  EXPECT_EQ(kit::TextCell(3, 4), kit::detail::kBlankCell);
}

TEST_F(ScreenText, DrawTextBorderFramesTheWholeScreen) {
  kit::SetVideoMode(kit::kTextMode);
  DrawTextBorder(12);
  int border = 0;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      const bool edge = row == 0 || row == 24 || column == 0 || column == 79;
      const std::uint16_t cell = kit::TextCell(row, column);
      if (edge) {
        EXPECT_EQ(cell, 0xB2 | 0x0C << 8) << row << "," << column;
        ++border;
      } else {
        EXPECT_EQ(cell, kit::detail::kBlankCell) << row << "," << column;
      }
    }
  }
  EXPECT_EQ(border, 206);
  // The last cell written is the right column's lowest one: the text cursor stands just
  // after it, at the start of the bottom row.
  EXPECT_EQ(kit::detail::S().textRow, 24);
  EXPECT_EQ(kit::detail::S().textColumn, 0);
}

// ---- Loading fonts -------------------------------------------------------------------

TEST_F(ScreenText, LoadFontReadsAndInstallsTheItem) {
  const Bytes font = fixture::FixtureFont();
  Bytes wide = font;
  for (int i = 2; i < 98; ++i) wide[i] = 9;
  fgi::WriteLibrary("FONTLIB.FGI", {{"BLOCK05.FGF", 0, 0, font}, {"SIMPLE09.FGF", 7, 0, wide}});

  LoadedFont loaded = LoadFont("simple09.fgf");
  EXPECT_GT(loaded.library, 0);
  EXPECT_EQ(loaded.size, wide.size());
  EXPECT_EQ(loaded.block, wide);
  EXPECT_EQ(kit::FontStringWidth("abc", 3), 27);

  // Releasing frees the block and closes the library; the font stays current.
  ReleaseFont(loaded);
  EXPECT_TRUE(loaded.block.empty());
  EXPECT_EQ(loaded.library, 0);
  EXPECT_EQ(kit::FontStringWidth("abc", 3), 27);

  // A second font replaces the first.
  LoadedFont other = LoadFont("BLOCK05.FGF");
  EXPECT_EQ(kit::FontStringWidth("abc", 3), 18);
  ReleaseFont(other);
}

TEST_F(ScreenText, LoadFontWithNothingToReadInstallsNothing) {
  fgi::WriteLibrary("FONTLIB.FGI", {{"EMPTY.FGF", 0, 0, {}}});
  for (const char* name : {"MISSING.FGF", "EMPTY.FGF"}) {
    LoadedFont loaded = LoadFont(name);
    EXPECT_GT(loaded.library, 0) << name;
    EXPECT_EQ(loaded.size, 0) << name;
    EXPECT_TRUE(loaded.block.empty()) << name;
    ReleaseFont(loaded);
    EXPECT_EQ(loaded.library, 0);
  }
  EXPECT_EQ(kit::detail::S().fontsInstalled, 0);

  std::filesystem::remove("FONTLIB.FGI");
  LoadedFont none = LoadFont("BLOCK05.FGF");
  EXPECT_EQ(none.library, 0);
  EXPECT_EQ(none.size, 0);
  ReleaseFont(none);
  EXPECT_EQ(kit::detail::S().fontsInstalled, 0);
}

}  // namespace
