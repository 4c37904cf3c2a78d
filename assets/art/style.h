// The look shared by every picture: a dark green chalkboard in a wooden frame, chalk
// captions, and buttons as cream paper cards with dark ink labels.
#pragma once

#include <string>
#include <string_view>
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
// Notes a misfit when `text` is wider than the `room` (in pixels) of the box it goes in,
// naming both: a translation is fitted by its wording or by the layout, never by a
// smaller font. `scale` is the factor the text is drawn at. The drawing goes on, so a
// translator sees every misfit of a picture at once; artgen fails on them (TakeMisfits).
void Fits(const GlyphFont& font, const std::string& text, int room, const std::string& box,
          int scale = 1);
// Text scaled up by a whole factor.
int ScaledText(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text,
               int scale);
// A caption in a box `room` pixels wide that `box` names (see Fits): starting at x,
// centred on cx, or ending (ink) at column x.
int TextIn(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text,
           int room, const std::string& box);
void TextCentredIn(Canvas& c, const GlyphFont& font, int cx, int y, int colour,
                   const std::string& text, int room, const std::string& box);
void TextRight(Canvas& c, const GlyphFont& font, int x, int y, int colour, const std::string& text,
               int room, const std::string& box);

// A help page: title, body blocks and the page-turning footer. A block is one text of the
// catalogues, its lines parted by line ends; an empty block is a small gap. A line
// starting with '*' is a key heading drawn in yellow up to the first ':'. Gives the y
// below the last line, where a page may add a small picture (the footer starts at y 176).
int HelpPage(Canvas& c, const Art& art, const std::string& title,
             const std::vector<std::string_view>& blocks, const std::string& footer1,
             const std::string& footer2);

}  // namespace artgen
