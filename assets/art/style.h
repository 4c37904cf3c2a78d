// The look shared by every picture: a dark green chalkboard in a wooden frame, chalk
// captions, and buttons as cream paper cards with dark ink labels.
#pragma once

#include <string>
#include <vector>

#include "art.h"
#include "services/hot_zone.h"

namespace artgen {

// The whole screen as a framed chalkboard (frame `border` pixels wide).
void Chalkboard(Canvas& c, const Art& art, int border = 4);
// A patch of board with faint chalk smudges, for the busy parts of a picture.
void Smudges(Canvas& c, const Art& art, int x1, int x2, int y1, int y2, unsigned seed);

// A button for a hot zone with exclusive bounds (x1 < x < x2, y1 < y < y2): a paper card
// filling the zone's inside, with the label centred in it. The game draws its highlight
// frame on the zone's bounds and just inside them.
void Button(Canvas& c, const Art& art, const HotZone& zone, const std::string& label,
            const GlyphFont& font, const std::string& ink = "ink");
// A light field for text the game writes in black, inclusive bounds, sunk into the board.
void PaperField(Canvas& c, const Art& art, int x1, int x2, int y1, int y2);
// A black box the game clears and writes into, with a wooden rim just outside it.
void SlateBox(Canvas& c, const Art& art, int x1, int x2, int y1, int y2);
// A chalk title, twice the size of the font, with a soft shadow; centred on cx.
void Title(Canvas& c, const Art& art, int cx, int y, const std::string& text,
           const std::string& colour = "white");
// Text scaled up by a whole factor.
int ScaledText(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text,
               int scale);
// Right-aligned text ending (ink) at column x.
void TextRight(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text);

// A help page: title, body lines (a line starting with '*' is a key heading drawn in yellow
// up to the first ':'), and the page-turning footer. Gives the y below the last line,
// where a page may add a small picture (the footer starts at y 176).
int HelpPage(Canvas& c, const Art& art, const std::string& title,
             const std::vector<std::string>& lines, const std::string& footer1,
             const std::string& footer2);

}  // namespace artgen
