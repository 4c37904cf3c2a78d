// SCORE.PCX: the two best games of a word list. The game writes the values from x 150 in
// SIMPLE09, on rows 40..100 (best) and 120..180 (runner-up), in colours 35..39 and 45..49.
#include "pictures.h"
#include "style.h"
#include "translation/translation.h"

namespace artgen {

namespace {

void Medal(Canvas& c, const Art& art, int cx, int cy, const std::string& face,
           const std::string& rim, const std::string& place) {
  // Ribbon, then the medal.
  c.Line(cx - 6, cy - 22, cx, cy - 8, art("ink_red"));
  c.Line(cx - 5, cy - 22, cx + 1, cy - 8, art("ink_red"));
  c.Line(cx + 6, cy - 22, cx, cy - 8, art("chalk_blue"));
  c.Line(cx + 7, cy - 22, cx + 1, cy - 8, art("chalk_blue"));
  c.Oval(cx - 11, cx + 12, cy - 11, cy + 12, art(rim));
  c.Oval(cx - 9, cx + 10, cy - 9, cy + 10, art(face));
  ScaledText(c, art.simple, cx - 5, cy + 6, art("ink"), place, 2);
}

void Captions(Canvas& c, const Art& art, int firstY, const std::string& colour) {
  const std::string_view captions[] = {TrNoop("PLAYER"), TrNoop("WORDS WON"),
                                       TrNoop("WORDS PLAYED"), TrNoop("LEVEL"),
                                       TrNoop("WORD LIST")};
  for (int row = 0; row < 5; ++row)
    TextRight(c, art.simple, 143, firstY + 15 * row, art(colour), std::string(Tr(captions[row])),
              93, "caption left of the score");
}

}  // namespace

void DrawScore(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Title(c, art, 160, 18, std::string(Tr("HIGH SCORES")), "chalk_yellow");
  Medal(c, art, 34, 70, "best_name", "best_level", "1");
  Medal(c, art, 34, 150, "second_level", "second_name", "2");
  Captions(c, art, 40, "chalk_green");
  Captions(c, art, 120, "chalk_green");
  c.Fill(146, 146, 32, 102, art("board_line"));
  c.Fill(146, 146, 112, 182, art("board_line"));
  c.Fill(14, 305, 107, 107, art("board_line"));
  TextCentredIn(c, art.block, 160, 193, art("chalk"),
                std::string(Tr("PRESS A KEY OR CLICK TO GO ON")), 300, "line at the foot");
}

}  // namespace artgen
