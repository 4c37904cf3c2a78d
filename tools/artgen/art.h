// What the drawing programs in assets/art/ get to work with, and what they hand back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "facts/font_items.h"
#include "glyph_font.h"
#include "palette.h"

namespace artgen {

// The palette by name and the game's four fonts.
struct Art {
  const Palette& palette;
  const GlyphFont& block;   // BLOCK05
  const GlyphFont& simple;  // SIMPLE09
  const GlyphFont& tradit;  // TRADIT08
  const GlyphFont& clasic;  // CLASIC08

  int operator()(const std::string& colour) const { return palette[colour]; }
};

// A full-screen picture: its item name and the program that draws it on a 320x200 canvas.
struct PictureProgram {
  std::string item;
  void (*draw)(Canvas& canvas, const Art& art);
};

// An animation frame: its item name and its image (drawn by the game as an opaque
// rectangle with its lower-left corner at the graphics cursor).
struct SpriteImage {
  std::string item;
  Canvas image;
};

// Defined by the drawing programs (assets/art/).
std::vector<PictureProgram> Pictures();
std::vector<SpriteImage> Sprites(const Art& art);
// The texts that did not fit their boxes since the last call, each naming the text and
// the box: a picture with any is not fit to ship.
std::vector<std::string> TakeMisfits();

// The game's icon for desktops and the window: kIconSize pixels square, see-through where
// it holds kIconClear, an index no colour role uses.
inline constexpr int kIconSize = 32;
inline constexpr int kIconClear = 254;
Canvas DrawIcon(const Art& art);

// The fonts: item name and glyph file name, in library order.
struct FontSource {
  std::string_view item;
  const char* file;
};
inline constexpr FontSource kFonts[] = {
    {font_items::kBlock, "BLOCK05.txt"},
    {font_items::kSimple, "SIMPLE09.txt"},
    {font_items::kTraditional, "TRADIT08.txt"},
    {font_items::kClassic, "CLASIC08.txt"},
};

}  // namespace artgen
