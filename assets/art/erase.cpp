// ERASE.PCX: ERASE and RETURN buttons, the dark strip on which the game writes the list's
// file name at (129, 35) in colour 15, and the black box of the question "Are you sure
// Y / N" at (110, 140), which the game clears to write "Deleting".
#include "pictures.h"
#include "style.h"
#include "translation/translation.h"
#include "wordlists/editor_layout.h"

namespace artgen {

void DrawErase(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Title(c, art, 160, 18, std::string(Tr("ERASE A WORD LIST")), "chalk_pink");
  TextIn(c, art.simple, 86, 36, art("chalk_green"), std::string(Tr("LIST")), 32,
         "caption left of the list name");
  c.Fill(120, 218, 26, 41, art("board_dark"));
  c.Box(119, 219, 25, 42, art("board_line"));

  Button(c, art, editor_layout::kEraseListButton, std::string(Tr("ERASE THE WHOLE LIST")),
         art.simple, "ink_red");
  Button(c, art, editor_layout::kKeepListButton, std::string(Tr("RETURN, KEEP IT")), art.simple,
         "ink_green");

  TextCentredIn(c, art.simple, 160, 124, art("chalk"),
                std::string(Tr("Click ERASE, then answer Y or N here:")), 300,
                "line over the question");
  SlateBox(c, art, 102, 218, 132, 143);

  TextCentredIn(c, art.simple, 160, 164, art("chalk_yellow"),
                std::string(Tr("Every word of the list is deleted.")), 300,
                "line under the question");
  TextCentredIn(c, art.simple, 160, 176, art("chalk_yellow"),
                std::string(Tr("Its high scores are kept.")), 300, "line under the question");
  TextCentredIn(c, art.block, 160, 191, art("chalk_green"),
                std::string(Tr("THIS CANNOT BE UNDONE")), 300, "line at the foot");
}

}  // namespace artgen
