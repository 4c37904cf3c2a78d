#include "support/fixture_libraries.h"

#include <algorithm>

#include "facts/game_files.h"
#include "fgi/fgi_writer.h"

namespace fixture {
namespace {

constexpr int kFirstPictureColour = 100;
constexpr int kFirstSpriteColour = 200;

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
  auto at = std::find(names.begin(), names.end(), name);
  return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

std::vector<std::uint8_t> Flat(int width, int height, int colour) {
  return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height,
                                   static_cast<std::uint8_t>(colour));
}

}  // namespace

const std::vector<std::string>& PictureNames() {
  static const std::vector<std::string> names = {
      "MAINMENU.PCX", "MAINHLP1.PCX", "MAINHLP2.PCX", "CONFIG.PCX", "CONFHLP1.PCX",
      "CONFHLP2.PCX", "PLAY.PCX",     "PLAYHLP1.PCX", "SCORE.PCX",  "WORDMENU.PCX",
      "ERASE.PCX",    "EDITHLP1.PCX", "EDITHLP2.PCX"};
  return names;
}

const std::vector<std::string>& FontNames() {
  static const std::vector<std::string> names = {"BLOCK05.FGF", "SIMPLE09.FGF", "TRADIT08.FGF",
                                                 "CLASIC08.FGF"};
  return names;
}

const std::vector<std::string>& SpriteNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"MAN.SPR", "MAN1.SPR", "MAN2.SPR", "MAN3.SPR"};
    for (int i = 1; i <= 26; ++i) n.push_back("ROPE" + std::to_string(i) + ".SPR");
    return n;
  }();
  return names;
}

int PictureColour(std::string_view name) {
  const int i = IndexOf(PictureNames(), name);
  return i < 0 ? -1 : kFirstPictureColour + i;
}

int SpriteColour(std::string_view name) {
  const int i = IndexOf(SpriteNames(), name);
  return i < 0 ? -1 : kFirstSpriteColour + i;
}

const std::array<std::uint8_t, 768>& FixturePalette() {
  static const std::array<std::uint8_t, 768> palette = [] {
    std::array<std::uint8_t, 768> p{};
    for (int i = 0; i < 256; ++i) {
      p[i * 3] = static_cast<std::uint8_t>(i % 64);
      p[i * 3 + 1] = static_cast<std::uint8_t>((i / 4) % 64);
      p[i * 3 + 2] = static_cast<std::uint8_t>(63 - i % 64);
    }
    return p;
  }();
  return palette;
}

std::vector<std::uint8_t> FixtureFont() {
  // One byte per row: a slot of 1 x 7 bytes.
  std::vector<std::uint8_t> font = {1, kGlyphHeight};
  for (int c = 32; c < 128; ++c) font.push_back(kGlyphWidth);
  for (int c = 32; c < 128; ++c) font.push_back(kGlyphHeight);
  for (int c = 32; c < 128; ++c) {
    for (int row = 0; row < kGlyphHeight; ++row) {
      std::uint8_t bits = 0;
      if (c != ' ') {
        if (row == 0 || row == kGlyphHeight - 1) {
          bits = 0xF8;  // columns 0..4
        } else {
          // Frame sides; inside, bits 0..4 of the code down column 2 and bits 5 and 6
          // in column 1 of rows 2 and 4, so every character has its own glyph.
          bits = 0x88;
          if (c & (1 << (row - 1))) bits |= 0x20;
          if ((row == 2 && (c & 0x20)) || (row == 4 && (c & 0x40))) bits |= 0x40;
        }
      }
      font.push_back(bits);
    }
  }
  return font;
}

}  // namespace fixture

void WriteFixtureGameFiles(const std::filesystem::path& dir) {
  using namespace fixture;
  std::vector<fgi::Item> pictures;
  for (const std::string& name : PictureNames())
    pictures.push_back(
        {name, fgi::kPcxItem, 0,
         fgi::EncodePcx(Flat(320, 200, PictureColour(name)), 320, 200, FixturePalette())});
  fgi::WriteLibrary(dir / game_files::kScreenLibrary, pictures);

  std::vector<fgi::Item> fonts;
  for (const std::string& name : FontNames())
    fonts.push_back({name, fgi::kRawItem, 0, FixtureFont()});
  fgi::WriteLibrary(dir / game_files::kFontLibrary, fonts);

  std::vector<fgi::Item> sprites;
  for (const std::string& name : SpriteNames())
    sprites.push_back({name, fgi::kPixelRunItem, kSpriteWidth,
                       fgi::EncodePixelRuns(Flat(kSpriteWidth, kSpriteHeight, SpriteColour(name)),
                                            kSpriteWidth, kSpriteHeight)});
  fgi::WriteLibrary(dir / game_files::kAnimationLibrary, sprites);

  fgi::WriteFileBytes(dir / game_files::kStartMarker, {});
}
