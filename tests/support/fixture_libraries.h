// A complete, minimal game folder for screen tests: the three image libraries and the
// FILES.EXE marker, built from plain shapes so tests can predict every pixel.
//
// PCXLIB.FGI: every picture is a full-screen 320x200 PCX (version 5) of one flat colour,
//   PictureColour(name), with FixturePalette() in its tail.
// FONTLIB.FGI: the four font names all hold the same font: every character 32..127 is
//   kGlyphWidth wide and kGlyphHeight high, base line 0 (the lowest row of a glyph lies on
//   the cursor's y, its top kGlyphHeight - 1 rows above). Glyphs 33..127 are a 5x7 frame
//   (columns 0..4, column 5 blank) with the character code's seven bits inside, so each
//   character looks different; the space has no ink.
// ANIMATE.FGI: each sprite is a SpriteWidth() x SpriteHeight() rectangle of one colour,
//   SpriteColour(name), as a pixel-run item.
// FILES.EXE: empty.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fixture {

inline constexpr int kGlyphWidth = 6;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kSpriteWidth = 8;
inline constexpr int kSpriteHeight = 10;

// "MAINMENU.PCX" ... "EDITHLP2.PCX", the 13 pictures of the screen library.
const std::vector<std::string>& PictureNames();
// "BLOCK05.FGF", "SIMPLE09.FGF", "TRADIT08.FGF", "CLASIC08.FGF".
const std::vector<std::string>& FontNames();
// "MAN.SPR", "MAN1.SPR" .. "MAN3.SPR", "ROPE1.SPR" .. "ROPE26.SPR".
const std::vector<std::string>& SpriteNames();

// The flat colour of a picture or a sprite (distinct for every name); -1 for other names.
int PictureColour(std::string_view name);
int SpriteColour(std::string_view name);

// The palette every picture loads: entry i is (i % 64, (i / 4) % 64, 63 - i % 64).
const std::array<std::uint8_t, 768>& FixturePalette();

// The font item all four font names hold.
std::vector<std::uint8_t> FixtureFont();

}  // namespace fixture

// Writes PCXLIB.FGI, FONTLIB.FGI, ANIMATE.FGI and an empty FILES.EXE into dir.
void WriteFixtureGameFiles(const std::filesystem::path& dir = ".");
