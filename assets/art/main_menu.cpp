// MAINMENU.PCX: the title, PLAY A GAME, the eight word lists, LEAVE and HELP.
#include "data/word_lists.h"
#include "pictures.h"
#include "shell/main_menu_layout.h"
#include "style.h"
#include "translation/translation.h"

namespace artgen {

namespace {

// A small chalk gallows between the two button columns.
void Doodle(Canvas& c, const Art& art) {
  const int chalk = art("chalk"), wood = art("wood_light");
  c.Fill(146, 174, 158, 159, chalk);             // ground
  c.Fill(150, 151, 88, 157, wood);               // post
  c.Fill(150, 168, 88, 89, wood);                // beam
  c.Line(152, 98, 160, 90, wood);                // brace
  c.Fill(166, 166, 90, 102, art("rope_light"));  // rope
  c.Box(164, 168, 103, 107, art("rope_light"));  // noose
  // A chalk stick figure waiting beside the post.
  const char* figure[] = {".###.", ".#.#.", ".###.", "..#..", "#####",
                          "..#..", "..#..", ".#.#.", "#...#"};
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 5; ++col)
      if (figure[row][col] == '#') c.Put(163 + col, 148 + row, chalk);
}

}  // namespace

void DrawMainMenu(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Smudges(c, art, 5, 314, 5, 194, 1);
  Title(c, art, 160, 24, "WORD GALLOWS");
  const std::string motto(Tr("Guess the word before the rope comes down"));
  Fits(art.simple, motto, 300, "line under the title");
  c.TextCentred(art.simple, 160, 40, art("chalk_green"), motto);

  using namespace main_menu_layout;
  Button(c, art, kConfigurationButton, std::string(Tr("PLAY A GAME")), art.simple, "ink_green");
  for (int i = 0; i < kListButtons; ++i) {
    Button(c, art, ListButton(i),
           FormatText(Tr("EDIT LIST %s"), {kWordLists[static_cast<std::size_t>(i)].label}),
           art.simple);
  }
  Button(c, art, kLeaveButton, std::string(Tr("LEAVE  (ESC)")), art.simple, "ink_red");
  Button(c, art, kHelpButton, std::string(Tr("HELP  (F1)")), art.simple);
  Doodle(c, art);
}

}  // namespace artgen
