// CONFIG.PCX: level, word list, sound and hints buttons, the name field, PLAY and EXIT,
// and the light panel on which the game writes the chosen settings in black.
#include <string>

#include "pictures.h"
#include "style.h"

namespace artgen {

namespace {

int RowTop(int row) { return 30 + 20 * (row - 1); }  // rows 1..8 of the level and list columns

void Heading(Canvas& c, const Art& art, int cx, const std::string& text) {
  c.TextCentred(art.block, cx, 26, art("chalk_yellow"), text);
}

}  // namespace

void DrawConfig(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Title(c, art, 160, 18, "GAME SETUP");

  Heading(c, art, 35, "LEVEL");
  Heading(c, art, 90, "WORDS");
  Heading(c, art, 145, "SOUND");
  Heading(c, art, 195, "HINTS");
  const char* lists[] = {"BASIC", "ADVCD", "MISC1", "MISC2", "MISC3", "MISC4", "MISC5", "MISC6"};
  for (int row = 1; row <= 8; ++row) {
    Button(c, art, 20, 50, RowTop(row), RowTop(row) + 10, std::to_string(row), art.block);
    Button(c, art, 70, 110, RowTop(row), RowTop(row) + 10, lists[row - 1], art.block);
  }
  Button(c, art, 130, 160, 30, 40, "ON", art.block, "ink_green");
  Button(c, art, 130, 160, 50, 60, "OFF", art.block, "ink_red");
  Button(c, art, 180, 210, 30, 40, "ON", art.block, "ink_green");
  Button(c, art, 180, 210, 50, 60, "OFF", art.block, "ink_red");

  Button(c, art, 230, 290, 30, 60, "", art.block);
  c.TextCentred(art.simple, 260, 44, art("ink"), "HELP");
  c.TextCentred(art.block, 260, 53, art("ink"), "F1");

  // The name field: the game types the name in the highlight colour from x 135.
  c.TextCentred(art.block, 185, 87, art("chalk_yellow"), "CLICK TO TYPE NAME");
  Button(c, art, 130, 240, 90, 100, "", art.block);
  c.Fill(132, 237, 92, 97, art("paper_light"));
  for (int x = 134; x <= 236; x += 2) c.Put(x, 98, art("paper_shade"));  // writing line

  Button(c, art, 130, 160, 130, 140, "PLAY", art.block, "ink_green");
  Button(c, art, 130, 160, 170, 180, "EXIT", art.block, "ink_red");
  c.TextCentred(art.block, 145, 190, art("chalk_green"), "OR ESC");

  // The settings panel: labels at x 183, values at x 225, lines at y 120..160.
  c.Text(art.block, 183, 106, art("chalk_yellow"), "THIS GAME");
  PaperField(c, art, 178, 311, 111, 165);
}

}  // namespace artgen
