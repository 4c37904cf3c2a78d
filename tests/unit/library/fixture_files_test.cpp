// The fixture game folder that screen tests run in: every name is there and draws as
// the fixture promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "kit/kit.h"
#include "services/screen_text.h"
#include "support/fixture_kit.h"
#include "support/fixture_libraries.h"

namespace {

class FixtureFiles : public fixture::DrawingKitTest {
 protected:
  void SetUp() override {
    DrawingKitTest::SetUp();
    WriteFixtureGameFiles();
  }
};

TEST_F(FixtureFiles, PicturesAreFlatAndLoadTheFixturePalette) {
  EXPECT_TRUE(std::filesystem::exists("FILES.EXE"));
  const int lib = kit::OpenLibrary("PCXLIB.FGI");
  ASSERT_GT(lib, 0);
  ASSERT_EQ(fixture::PictureNames().size(), 13u);
  for (const std::string& name : fixture::PictureNames()) {
    ASSERT_EQ(kit::ShowLibraryImage(name, 0, lib), 0) << name;
    const int colour = fixture::PictureColour(name);
    EXPECT_EQ(std::count(kit::Page(0).begin(), kit::Page(0).end(), colour), 64000) << name;
  }
  kit::Palette p;
  kit::GetPalette(0, 256, p.data());
  EXPECT_TRUE(std::equal(p.begin(), p.end(), fixture::FixturePalette().begin()));
  kit::CloseFile(lib);
}

TEST_F(FixtureFiles, SpritesAreRectanglesAboveTheCursor) {
  const int lib = kit::OpenLibrary("ANIMATE.FGI");
  ASSERT_EQ(fixture::SpriteNames().size(), 30u);
  int x = 0;
  for (const std::string& name : fixture::SpriteNames()) {
    kit::MoveTo(x, 150);
    ASSERT_EQ(kit::ShowLibraryImage(name, 0, lib), 0) << name;
    const int colour = fixture::SpriteColour(name);
    EXPECT_EQ(Pixel(x, 150), colour) << name;
    EXPECT_EQ(Pixel(x + fixture::kSpriteWidth - 1, 150 - fixture::kSpriteHeight + 1), colour);
    EXPECT_NE(Pixel(x, 150 - fixture::kSpriteHeight), colour);
    x += fixture::kSpriteWidth;
  }
  kit::CloseFile(lib);
}

TEST_F(FixtureFiles, EveryFontHasSixByEightCellsOnItsBaseLine) {
  for (const std::string& name : fixture::FontNames()) {
    LoadedFont font = LoadFont(name);
    EXPECT_GT(font.size, 0) << name;
    EXPECT_EQ(kit::FontStringWidth("Hello, world", 12), 12 * fixture::kGlyphWidth) << name;
    kit::SetVideoMode(kit::kGraphicsMode);
    DrawText(10, 50, 15, "A");
    // Base line 0: the frame's bottom row is the cursor's row, its top 6 rows up.
    EXPECT_EQ(Pixel(10, 50), 15);
    EXPECT_EQ(Pixel(14, 44), 15);
    EXPECT_EQ(Pixel(10, 43), 0);
    EXPECT_EQ(Pixel(10, 51), 0);
    EXPECT_EQ(Pixel(15, 50), 0);  // the blank sixth column
    ReleaseFont(font);
  }
}

}  // namespace
