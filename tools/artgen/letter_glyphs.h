// The letters beyond ASCII of a glyph font, in the font's own style: each composed from
// the font's base letter and one of its marks (an accent above, a cedilla below, a caron
// beside a tall letter), or taken from the glyphs drawn in the font's source (ß, æ, ø, ł,
// þ ...). Which letters there are, and what each is made of, is text/latin_letters.h.
#pragma once

#include "glyph_font.h"

namespace artgen {

// Fills font.letters from font.glyphs, font.marks and font.drawn; throws when a letter
// can be neither composed nor found drawn.
void ComposeLetters(GlyphFont& font);

}  // namespace artgen
