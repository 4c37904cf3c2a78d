// Every item the game asks for is in its library, with the type the game's reader expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_files.h"
#include "kit/font.h"
#include "text/latin_letters.h"

namespace art_test {
namespace {

TEST(LibraryItems, EveryPictureIsAPcxItem) {
  for (const char* name : {"MAINMENU.PCX", "MAINHLP1.PCX", "MAINHLP2.PCX", "CONFIG.PCX",
                           "CONFHLP1.PCX", "CONFHLP2.PCX", "PLAY.PCX", "PLAYHLP1.PCX", "SCORE.PCX",
                           "WORDMENU.PCX", "ERASE.PCX", "EDITHLP1.PCX", "EDITHLP2.PCX"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FindItem("PCXLIB.FGI", name).type, fgi::kPcxItem);
  }
}

TEST(LibraryItems, EverySpriteIsAPixelRunImageThatFillsItsRectangle) {
  std::vector<std::string> names = {"MAN.SPR", "MAN1.SPR", "MAN2.SPR", "MAN3.SPR"};
  for (int frame = 1; frame <= 26; ++frame)
    names.push_back("ROPE" + std::to_string(frame) + ".SPR");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const fgi::Item& item = FindItem("ANIMATE.FGI", name);
    EXPECT_EQ(item.type, fgi::kPixelRunItem);
    ASSERT_GT(item.width, 0);
    // The runs cover whole rows: the game paints an opaque rectangle.
    long pixels = 0;
    for (size_t i = 1; i < item.bytes.size(); i += 2) pixels += item.bytes[i];
    EXPECT_EQ(item.bytes.size() % 2, 0u);
    EXPECT_EQ(pixels % item.width, 0);
  }
}

TEST(LibraryItems, EveryFontIsAWholeFontItem) {
  for (const char* name : {"BLOCK05.FGF", "SIMPLE09.FGF", "TRADIT08.FGF", "CLASIC08.FGF"}) {
    SCOPED_TRACE(name);
    const fgi::Item& item = FindItem("FONTLIB.FGI", name);
    ASSERT_GE(item.bytes.size(), 194u);
    const size_t slot = static_cast<size_t>(item.bytes[0]) * item.bytes[1];
    EXPECT_EQ(kit::detail::FontExtensionAt(item.bytes), 194 + 96 * slot);
    for (int c = 32; c <= 126; ++c) {
      SCOPED_TRACE(c);
      const int width = item.bytes[2 + c - 32], height = item.bytes[98 + c - 32];
      EXPECT_GT(width, 0);
      EXPECT_LE(static_cast<size_t>(height * ((width + 7) / 8)), slot);
    }
    // The extension that follows holds every letter beyond ASCII, small and capital, and
    // nothing else.
    const kit::detail::FontView font(item.bytes);
    size_t letters = 0;
    for (const text::LatinLetter& letter : text::LatinLetters()) {
      for (const char32_t point : {letter.small, letter.capital}) {
        if (point < 0x80) continue;
        ++letters;
        kit::detail::GlyphBox box;
        EXPECT_TRUE(font.Find(point, box)) << static_cast<unsigned>(point);
        EXPECT_GT(box.width, 0) << static_cast<unsigned>(point);
      }
    }
    EXPECT_EQ(font.ExtensionCount(), letters);
  }
}

}  // namespace
}  // namespace art_test
