// Text helpers shared by every screen: strings at pixel positions in the current font,
// strings at text-screen cells, the editor's border, and loading a font from the font
// library.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// SetColor(colour); MoveTo(x, y); DrawFontString(text). Colour and cursor stay set.
void DrawText(int x, int y, int colour, std::string_view text);
// DrawText of an English text in the player's language (it is marked with TrNoop or Tr
// where it is written): at x in English, elsewhere centred where the English text's
// centre is, in the font installed now.
void DrawTranslatedText(int x, int y, int colour, std::string_view english);
// DrawText of the text with its letters raised to capitals (a..z, and é to É in UTF-8).
void DrawTextUpper(int x, int y, int colour, std::string_view text);
// Text mode: the text at (column, row), both from 0, in the given colours.
void WriteTextAt(int column, int row, int foreground, int background, int blink,
                 std::string_view text);
// Text mode: the frame of shade blocks (0xB2) around the whole 80x25 screen.
void DrawTextBorder(int colour);

// A font read from "FONTLIB.FGI": the library's handle, the item size and its bytes.
struct LoadedFont {
  int library = 0;
  std::uint16_t size = 0;
  std::vector<std::uint8_t> block;
};
// Opens the font library, finds the item, reads it and installs it as the current font.
LoadedFont LoadFont(std::string_view itemName);
// Releases the font's memory and closes the font library; the font stays current.
void ReleaseFont(LoadedFont& font);
