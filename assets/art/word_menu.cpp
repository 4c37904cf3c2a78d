// WORDMENU.PCX: five stacked buttons and the strip on which the game writes the list's
// file name in black at (127, 37).
#include "pictures.h"
#include "style.h"
#include "translation/translation.h"
#include "wordlists/editor_layout.h"

namespace artgen {

namespace {

// A chalk sketch of a small word card, for the empty sides of the board.
void WordCard(Canvas& c, const Art& art, int x, int y, const std::string& word,
              const std::string& colour) {
  c.Box(x, x + 46, y, y + 24, art(colour));
  c.Box(x + 2, x + 48, y + 2, y + 26, art("board_line"));
  TextCentredIn(c, art.simple, x + 23, y + 13, art(colour), word, 44, "word card");
  for (int i = 0; i < 5; ++i) c.Fill(x + 6 + 8 * i, x + 11 + 8 * i, y + 20, y + 20, art("chalk"));
}

}  // namespace

void DrawWordMenu(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Title(c, art, 160, 18, std::string(Tr("WORD LIST EDITOR")));
  TextIn(c, art.simple, 74, 38, art("chalk_green"), std::string(Tr("LIST")), 45,
         "caption left of the list name");
  PaperField(c, art, 121, 217, 28, 43);

  Button(c, art, WordMenuZone(editor_layout::kAdd), std::string(Tr("ADD WORDS")), art.simple,
         "ink_green");
  Button(c, art, WordMenuZone(editor_layout::kErase), std::string(Tr("ERASE THE LIST")), art.simple,
         "ink_red");
  Button(c, art, WordMenuZone(editor_layout::kFix), std::string(Tr("FIX AND EDIT WORDS")),
         art.simple);
  Button(c, art, WordMenuZone(editor_layout::kHelp), std::string(Tr("HELP  (F1)")), art.simple);
  Button(c, art, WordMenuZone(editor_layout::kReturn), std::string(Tr("RETURN  (ESC)")),
         art.simple);

  WordCard(c, art, 26, 70, std::string(TrIn("word card", "APPLE")), "chalk");
  WordCard(c, art, 36, 120, std::string(TrIn("word card", "HOUSE")), "chalk_blue");
  WordCard(c, art, 248, 82, std::string(TrIn("word card", "TIGER")), "chalk_yellow");
  WordCard(c, art, 240, 134, std::string(TrIn("word card", "SHOE")), "chalk_pink");
}

}  // namespace artgen
