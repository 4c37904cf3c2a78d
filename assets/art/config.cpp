// CONFIG.PCX: level, word list, sound and hints buttons, the name field, PLAY and EXIT,
// and the light panel on which the game writes the chosen settings in black.
#include <string>

#include "data/word_lists.h"
#include "pictures.h"
#include "settings/configuration_layout.h"
#include "style.h"

namespace artgen {

namespace {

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
  using namespace configuration_layout;
  for (int row = 0; row < kRows; ++row) {
    Button(c, art, LevelButton(row), std::to_string(row + 1), art.block);
    Button(c, art, ListButton(row), std::string(kWordLists[static_cast<std::size_t>(row)].label),
           art.block);
  }
  for (Switch which : {kSound, kHints}) {
    Button(c, art, SwitchButton(which, true), "ON", art.block, "ink_green");
    Button(c, art, SwitchButton(which, false), "OFF", art.block, "ink_red");
  }

  Button(c, art, kHelpButton, "", art.block);
  c.TextCentred(art.simple, 260, 44, art("ink"), "HELP");
  c.TextCentred(art.block, 260, 53, art("ink"), "F1");

  // The name field: the game types the name in the highlight colour from x 135.
  c.TextCentred(art.block, 185, 87, art("chalk_yellow"), "CLICK TO TYPE NAME");
  Button(c, art, kNameField, "", art.block);
  c.Fill(132, 237, 92, 97, art("paper_light"));
  for (int x = 134; x <= 236; x += 2) c.Put(x, 98, art("paper_shade"));  // writing line

  Button(c, art, kPlayButton, "PLAY", art.block, "ink_green");
  Button(c, art, kExitButton, "EXIT", art.block, "ink_red");
  c.TextCentred(art.block, 145, 190, art("chalk_green"), "OR ESC");

  // The settings panel: labels at x 183, values at x 225, lines at y 120..160.
  c.Text(art.block, 183, 106, art("chalk_yellow"), "THIS GAME");
  PaperField(c, art, 178, 311, 111, 165);
}

}  // namespace artgen
