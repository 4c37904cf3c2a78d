// WORDMENU.PCX: five stacked buttons and the strip on which the game writes the list's
// file name in black at (127, 37).
#include "pictures.h"
#include "style.h"
#include "wordlists/editor_layout.h"

namespace artgen {

namespace {

// A chalk sketch of a small word card, for the empty sides of the board.
void WordCard(Canvas& c, const Art& art, int x, int y, const std::string& word,
              const std::string& colour) {
  c.Box(x, x + 46, y, y + 24, art(colour));
  c.Box(x + 2, x + 48, y + 2, y + 26, art("board_line"));
  c.TextCentred(art.simple, x + 23, y + 13, art(colour), word);
  for (int i = 0; i < 5; ++i) c.Fill(x + 6 + 8 * i, x + 11 + 8 * i, y + 20, y + 20, art("chalk"));
}

}  // namespace

void DrawWordMenu(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Title(c, art, 160, 18, "WORD LIST EDITOR");
  c.Text(art.simple, 74, 38, art("chalk_green"), "LIST");
  PaperField(c, art, 121, 217, 28, 43);

  Button(c, art, WordMenuZone(editor_layout::kAdd), "ADD WORDS", art.simple, "ink_green");
  Button(c, art, WordMenuZone(editor_layout::kErase), "ERASE THE LIST", art.simple, "ink_red");
  Button(c, art, WordMenuZone(editor_layout::kFix), "FIX AND EDIT WORDS", art.simple);
  Button(c, art, WordMenuZone(editor_layout::kHelp), "HELP  (F1)", art.simple);
  Button(c, art, WordMenuZone(editor_layout::kReturn), "RETURN  (ESC)", art.simple);

  WordCard(c, art, 26, 70, "APPLE", "chalk");
  WordCard(c, art, 36, 120, "HOUSE", "chalk_blue");
  WordCard(c, art, 248, 82, "TIGER", "chalk_yellow");
  WordCard(c, art, 240, 134, "SHOE", "chalk_pink");
}

}  // namespace artgen
