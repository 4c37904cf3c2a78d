// The glyph and palette source readers: a mistake in a source file stops the build with
// its line, and a good glyph file becomes the font item the kit reads.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "glyph_font.h"
#include "headless_driver/work_dir.h"
#include "palette.h"

namespace art_test {
namespace {

// A complete two-row font: every character is one ink column, "A" is ".#" over "##",
// and "B" reuses "A".
std::string TinyFont() {
  std::string text = "; test\nheight 2\nspacing 1\n";
  for (int c = 32; c < 127; ++c) {
    if (c == 'A') text += "char 65 A\n.#\n##\n";
    else if (c == 'B') text += "char 66 B = 65\n";
    else text += "char " + std::to_string(c) + "\n#\n.\n";
  }
  return text;
}

void Write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }

TEST(GlyphSource, BecomesTheFontItemTheKitReads) {
  test_support::WorkDir dir;
  Write("tiny.txt", TinyFont());
  artgen::GlyphFont font = artgen::LoadGlyphFont("tiny.txt", "TINY.FGF");
  EXPECT_EQ(font.BaseLine(), 0);
  const auto item = artgen::EncodeFontItem(font);
  ASSERT_EQ(item.size(), 194u + 96 * 2);  // one byte per row, two rows per slot
  EXPECT_EQ(item[0] * item[1], 2);
  EXPECT_EQ(item[2 + 'A' - 32], 3);  // two columns and the spacing column
  EXPECT_EQ(item[98 + 'A' - 32], 2);
  EXPECT_EQ(item[194 + ('A' - 32) * 2], 0x40);      // .#  : the second pixel from the left
  EXPECT_EQ(item[194 + ('A' - 32) * 2 + 1], 0xC0);  // ##
  EXPECT_EQ(item[194 + ('B' - 32) * 2 + 1], 0xC0);  // B is drawn as A
  EXPECT_EQ(item[2 + 127 - 32], 0);                 // the escape code has no glyph
}

TEST(GlyphSource, MistakesStopTheBuild) {
  test_support::WorkDir dir;
  std::string missing = TinyFont();
  missing.replace(missing.find("char 90\n#\n.\n"), 12, "");
  std::string stray = TinyFont();
  stray.replace(stray.find("char 68\n#"), 9, "char 68\nx");
  std::string ragged = TinyFont();
  ragged.replace(ragged.find("char 67\n#\n.\n"), 12, "char 67\n##\n.\n");
  const std::pair<const char*, std::string> cases[] = {
      {"a character missing", missing},
      {"rows of different widths", ragged},
      {"a stray symbol in a row", stray},
      {"a copy of a later character", "height 1\nchar 32 = 40\n"},
      {"an unknown line", "height 1\nwidth 3\n"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    Write("bad.txt", text);
    EXPECT_THROW(artgen::LoadGlyphFont("bad.txt", "BAD.FGF"), std::runtime_error);
  }
}

TEST(PaletteSource, NamesEveryIndexOnceWithSixBitValues) {
  test_support::WorkDir dir;
  Write("good.txt", "; roles\n0 0 0 0 black ; clears\n255 63 63 63 white\n");
  artgen::Palette palette = artgen::LoadPalette("good.txt");
  EXPECT_EQ(palette["white"], 255);
  EXPECT_EQ(palette.rgb[255 * 3], 63);
  EXPECT_THROW(palette["missing"], std::runtime_error);
  const char* bad[] = {"1 64 0 0 red\n", "256 0 0 0 far\n", "1 0 0 0 a\n1 0 0 0 b\n",
                       "1 0 0 0 a\n2 0 0 0 a\n", "1 0 0 name\n"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Write("bad.txt", text);
    EXPECT_THROW(artgen::LoadPalette("bad.txt"), std::runtime_error);
  }
}

}  // namespace
}  // namespace art_test
