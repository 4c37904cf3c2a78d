// Each language's pictures: drawn from the same programs as the English ones, so the
// game finds the same items, colours and places in them, and a text that outgrows its
// box is caught when the pictures are drawn.
#include <gtest/gtest.h>

#include <string>

#include "art.h"
#include "art_files.h"
#include "style.h"
#include "translation/compiled_catalogues.h"

namespace art_test {
namespace {

TEST(TranslatedPictures, EveryLanguageHasTheEnglishItemsDrawnAnew) {
  const auto& english = LibraryItems("PCXLIB.FGI");
  ASSERT_FALSE(translation::CompiledCatalogues().empty());
  for (const translation::CompiledCatalogue& catalogue : translation::CompiledCatalogues()) {
    const std::string library = std::string(catalogue.language) + "/PCXLIB.FGI";
    const auto& items = LibraryItems(library);
    ASSERT_EQ(items.size(), english.size()) << library;
    int drawnAnew = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(library + " " + items[i].name);
      EXPECT_EQ(items[i].name, english[i].name);
      EXPECT_EQ(items[i].type, english[i].type);
      const fgi::Picture picture = fgi::DecodePcx(items[i].bytes);
      const fgi::Picture& original = Picture(english[i].name);
      EXPECT_EQ(picture.width, 320);
      EXPECT_EQ(picture.height, 200);
      EXPECT_EQ(picture.palette, original.palette);
      if (picture.pixels != original.pixels) ++drawnAnew;
      // The places the game writes into are untouched by the words around them, as the
      // hidden word's board on the play screen.
      if (items[i].name == "PLAY.PCX") {
        for (int y = 52; y <= 65; ++y)
          for (int x = 133; x <= 313; ++x)
            ASSERT_EQ(PixelOf(picture, x, y), PixelOf(original, x, y)) << x << "," << y;
      }
    }
    // Every picture holds words.
    EXPECT_EQ(drawnAnew, static_cast<int>(items.size())) << library;
  }
}

TEST(TranslatedPictures, ATextWiderThanItsBoxIsNamedWithTheBox) {
  artgen::GlyphFont font;
  font.name = "TEST.FGF";
  font.height = 1;
  font.glyphs.resize(96);
  for (char c : std::string("AB")) font.glyphs[static_cast<unsigned char>(c) - 32] = {4, {"###."}};
  struct Case {
    const char* text;
    int room;
    bool fits;
  };
  // A text's width leaves out its last glyph's spacing column: "AB" is 7 pixels.
  const Case cases[] = {{"AB", 7, true}, {"AB", 6, false}, {"", 0, true}, {"ABAB", 14, false}};
  for (const Case& c : cases) {
    artgen::Fits(font, c.text, c.room, "test box");
    const std::vector<std::string> misfits = artgen::TakeMisfits();
    if (c.fits) {
      EXPECT_TRUE(misfits.empty()) << c.text;
    } else {
      ASSERT_EQ(misfits.size(), 1u) << c.text;
      EXPECT_NE(misfits[0].find(std::string("\"") + c.text + "\""), std::string::npos);
      EXPECT_NE(misfits[0].find("test box holds " + std::to_string(c.room)), std::string::npos)
          << misfits[0];
    }
  }
}

}  // namespace
}  // namespace art_test
