// ERASE.PCX: ERASE and RETURN buttons, the dark strip on which the game writes the list's
// file name at (129, 35) in colour 15, and the black box of the question "Are you sure
// Y / N" at (110, 140), which the game clears to write "Deleting".
#include "pictures.h"
#include "style.h"
#include "wordlists/editor_layout.h"

namespace artgen {

void DrawErase(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Title(c, art, 160, 18, "ERASE A WORD LIST", "chalk_pink");
  c.Text(art.simple, 86, 36, art("chalk_green"), "LIST");
  c.Fill(120, 218, 26, 41, art("board_dark"));
  c.Box(119, 219, 25, 42, art("board_line"));

  Button(c, art, editor_layout::kEraseListButton, "ERASE THE WHOLE LIST", art.simple, "ink_red");
  Button(c, art, editor_layout::kKeepListButton, "RETURN, KEEP IT", art.simple, "ink_green");

  c.TextCentred(art.simple, 160, 124, art("chalk"), "Click ERASE, then answer Y or N here:");
  SlateBox(c, art, 102, 218, 132, 143);

  c.TextCentred(art.simple, 160, 164, art("chalk_yellow"), "Every word of the list is deleted.");
  c.TextCentred(art.simple, 160, 176, art("chalk_yellow"), "Its high scores are kept.");
  c.TextCentred(art.block, 160, 191, art("chalk_green"), "THIS CANNOT BE UNDONE");
}

}  // namespace artgen
