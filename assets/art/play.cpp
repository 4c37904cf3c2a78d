// PLAY.PCX: the gallows scene, the letter board, the word strip and the captions of every
// value the game writes on this screen.
//
// The scene x 9..190, y 36..138 is one flat board colour except the gallows itself: the
// man walks from x 150 to x 70 with his feet on row 138, the rope comes down at x 75, and
// the game erases every moving figure by copying clean board back from its spare page,
// sometimes from a spot a few pixels away. The beam stays above row 49 and the post left
// of x 30 so that every copied patch is plain board.
#include <string>

#include "gallows_scene.h"
#include "pictures.h"
#include "style.h"
#include "translation/translation.h"

namespace artgen {

namespace {

void Gallows(Canvas& c, const Art& art) {
  const int wood = art("wood"), light = art("wood_light"), dark = art("wood_dark");
  // Ground from row 139 down to the letter board.
  c.Fill(5, 314, 139, 140, art("ground"));
  c.Fill(5, 314, 139, 139, art("ground_dark"));
  for (int x = 7; x < 314; x += 5) c.Put(x, 140, art("ground_dark"));
  // Stone footing and post.
  c.Fill(12, 30, 134, 138, art("grey"));
  c.Fill(12, 30, 134, 134, art("grey_light"));
  c.Box(12, 30, 134, 138, art("grey_dark"));
  c.Fill(18, 23, kBeamTop, 133, wood);
  c.Fill(18, 18, kBeamTop, 133, light);
  c.Fill(23, 23, kBeamTop, 133, dark);
  // Beam, ending past the rope.
  c.Fill(16, kBeamEnd, kBeamTop, kBeamBottom, wood);
  c.Fill(16, kBeamEnd, kBeamTop, kBeamTop, light);
  c.Fill(16, kBeamEnd, kBeamBottom, kBeamBottom, dark);
  c.Box(16, kBeamEnd, kBeamTop - 1, kBeamBottom, dark);
  // Brace between post and beam, two pixels thick.
  for (int i = 0; i < 16; ++i) {
    c.Put(24 + i, 64 - i, wood);
    c.Put(25 + i, 64 - i, light);
    c.Put(24 + i, 65 - i, dark);
  }
  // A ladder against the post, left of where the man stops (x 70).
  for (int y = 98; y <= 138; ++y) {
    c.Put(27, y, light);
    c.Put(28, y, wood);
    c.Put(35, y, light);
    c.Put(36, y, wood);
    if ((y - 98) % 6 == 3) c.Fill(29, 34, y, y, light);
  }
  // Iron ring for the rope, on the beam.
  c.Box(74, 78, kBeamBottom - 3, kBeamBottom, art("grey_light"));
}

// A soft chalk cloud, kept clear of every path the figures take.
void Cloud(Canvas& c, const Art& art, int x, int y) {
  Canvas puff(27, 9, art("board"));
  puff.Oval(0, 12, 2, 8, art("chalk"));
  puff.Oval(6, 20, 0, 8, art("chalk"));
  puff.Oval(14, 26, 3, 8, art("chalk"));
  // Keep only the outline, as if drawn with a stick of chalk.
  for (int py = 0; py < 9; ++py)
    for (int px = 0; px < 27; ++px) {
      if (puff.At(px, py) != art("chalk")) continue;
      const bool edge = py == 8 || puff.At(px - 1, py) != art("chalk") ||
                        puff.At(px + 1, py) != art("chalk") ||
                        puff.At(px, py - 1) != art("chalk") || puff.At(px, py + 1) != art("chalk");
      c.Put(x + px, y + py, edge ? art("chalk_blue") : art("board_light"));
    }
}

void LetterTile(Canvas& c, const Art& art, const LetterCell& cell) {
  const int from = cell.minX, to = cell.maxX, y1 = cell.minY, y2 = cell.maxY;
  c.Fill(from - 1, to + 1, y1 - 2, y2 + 2, art("paper"));
  c.Fill(from - 1, to + 1, y1 - 2, y1 - 2, art("paper_light"));
  c.Fill(from - 1, to + 1, y2 + 2, y2 + 2, art("paper_shade"));
  c.Fill(to + 2, to + 2, y1 - 1, y2 + 3, art("board_dark"));
  c.Fill(from, to + 2, y2 + 3, y2 + 3, art("board_dark"));
  const char capital = static_cast<char>(cell.letter - 'a' + 'A');
  const Glyph* glyph = art.block.Find(static_cast<unsigned char>(capital));
  const int ink = glyph->width - 1;
  const int x = from + (to - from + 1 - ink) / 2;
  c.Text(art.block, x, y2, art("ink"), std::string(1, capital));
}

}  // namespace

void DrawPlay(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  const int caption = art("chalk_green"), yellow = art("chalk_yellow");

  // Top left: the hint and word keys; the game writes OFF at x 68 when hints are off.
  // Top right: the three counters at x 295, in a black box. Both on rows 10, 19 and 28.
  constexpr std::string_view kKeys[] = {TrNoop("HELP (F1)"), TrNoop("HINT (F2)"),
                                        TrNoop("WORD (F3)")};
  constexpr std::string_view kCounters[] = {TrNoop("WORDS WON"), TrNoop("WORDS LOST"),
                                            TrNoop("WORDS PLAYED")};
  for (int row = 0; row < 3; ++row) {
    const int y = 10 + 9 * row;
    TextIn(c, art.block, 10, y, caption, std::string(Tr(kKeys[row])), 56,
           "key caption left of OFF");
    TextRight(c, art.block, 290, y, caption, std::string(Tr(kCounters[row])), 100,
              "caption left of the counters");
  }
  // Top middle: the player's name at y 10, the level at x 174, y 28.
  TextRight(c, art.block, 170, 28, caption, std::string(Tr("LEVEL")), 80,
            "caption left of the level");
  SlateBox(c, art, 295, 315, 5, 30);

  Gallows(c, art);
  Cloud(c, art, 104, 76);
  Cloud(c, art, 150, 94);
  // A bush right of where the man starts (x 150..162).
  c.Oval(166, 180, 127, 138, art("ink_green"));
  c.Oval(174, 189, 123, 138, art("ink_green"));
  for (int i = 0; i < 9; ++i) c.Put(170 + (i * 7) % 17, 126 + (i * 5) % 10, art("chalk_green"));

  // The word: its letters and blanks go on this board from kWordPlaces.firstX.
  TextIn(c, art.block, kWordPlaces.firstX, 48, yellow, std::string(Tr("THE WORD")), 180,
         "caption over the word");
  c.Fill(133, 313, 52, 65, art("board_dark"));
  c.Box(132, 314, 51, 66, art("board_line"));

  // Keys panel, clear of the leave question at x 139..214.
  c.Box(220, 312, 76, 134, art("board_line"));
  TextIn(c, art.simple, 226, 88, yellow, std::string(Tr("KEYS")), 84, "keys panel");
  TextIn(c, art.block, 226, 100, art("chalk"), std::string(Tr("A-Z   GUESS")), 84, "keys panel");
  TextIn(c, art.block, 226, 109, art("chalk"), std::string(Tr("F4    SCORES")), 84, "keys panel");
  TextIn(c, art.block, 226, 118, art("chalk"), std::string(Tr("ESC   QUIT")), 84, "keys panel");
  TextIn(c, art.block, 226, 128, caption, std::string(Tr("OR CLICK")), 84, "keys panel");

  // The letter board: consonants above, vowels below.
  for (const LetterCell& cell : kLetterBoard) LetterTile(c, art, cell);

  // Misses left (y 175) and letters left (y 184) in a black box at x 72..85.
  TextRight(c, art.block, 68, 175, caption, std::string(Tr("MISSES")), 60,
            "caption left of the counts");
  TextRight(c, art.block, 68, 184, caption, std::string(Tr("LETTERS")), 60,
            "caption left of the counts");
  SlateBox(c, art, 72, 85, 168, 186);
  TextIn(c, art.block, 90, 180, caption, std::string(Tr("LEFT")), 30,
         "caption right of the counts");

  // Tried letters, listed from x 125 on y 183.
  TextIn(c, art.block, 125, 172, yellow, std::string(Tr("LETTERS TRIED")), 187,
         "caption over the tried letters");
  c.Fill(122, 312, 177, 186, art("board_dark"));

  // The list name in quotes at x 60..96, y 193.
  TextRight(c, art.block, 55, 193, caption, std::string(Tr("LIST")), 48,
            "caption left of the list name");
}

}  // namespace artgen
