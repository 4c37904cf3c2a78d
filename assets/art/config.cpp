// CONFIG.PCX: level, word list, sound and hints buttons, the name field, PLAY and EXIT,
// and the light panel on which the game writes the chosen settings in black.
#include <string>

#include "data/word_lists.h"
#include "pictures.h"
#include "settings/configuration_layout.h"
#include "style.h"
#include "translation/translation.h"

namespace artgen {

namespace {

void Heading(Canvas& c, const Art& art, int cx, const std::string& text) {
  TextCentredIn(c, art.block, cx, 26, art("chalk_yellow"), text, 50, "column heading");
}

}  // namespace

void DrawConfig(Canvas& c, const Art& art) {
  Chalkboard(c, art);
  Title(c, art, 160, 18, std::string(Tr("GAME SETUP")));

  Heading(c, art, 35, std::string(Tr("LEVEL")));
  Heading(c, art, 90, std::string(Tr("WORDS")));
  Heading(c, art, 145, std::string(Tr("SOUND")));
  Heading(c, art, 195, std::string(Tr("HINTS")));
  using namespace configuration_layout;
  for (int row = 0; row < kRows; ++row) {
    Button(c, art, LevelButton(row), std::to_string(row + 1), art.block);
    Button(c, art, ListButton(row), std::string(kWordLists[static_cast<std::size_t>(row)].label),
           art.block);
  }
  for (Switch which : {kSound, kHints}) {
    Button(c, art, SwitchButton(which, true), std::string(Tr("ON")), art.block, "ink_green");
    Button(c, art, SwitchButton(which, false), std::string(Tr("OFF")), art.block, "ink_red");
  }

  Button(c, art, kHelpButton, "", art.block);
  TextCentredIn(c, art.simple, 260, 44, art("ink"), std::string(Tr("HELP")),
                kHelpButton.x2 - kHelpButton.x1 - 3, "help button");
  c.TextCentred(art.block, 260, 53, art("ink"), "F1");

  // The name field: the game types the name in the highlight colour from x 135.
  TextCentredIn(c, art.block, 185, 87, art("chalk_yellow"), std::string(Tr("CLICK TO TYPE NAME")),
                150, "caption over the name field");
  Button(c, art, kNameField, "", art.block);
  c.Fill(132, 237, 92, 97, art("paper_light"));
  for (int x = 134; x <= 236; x += 2) c.Put(x, 98, art("paper_shade"));  // writing line

  Button(c, art, kPlayButton, std::string(Tr("PLAY")), art.block, "ink_green");
  Button(c, art, kExitButton, std::string(Tr("EXIT")), art.block, "ink_red");
  TextCentredIn(c, art.block, 145, 190, art("chalk_green"), std::string(Tr("OR ESC")), 60,
                "caption under EXIT");

  // The settings panel: labels at x 183, values at x 225, lines at y 120..160.
  TextIn(c, art.block, 183, 106, art("chalk_yellow"), std::string(Tr("THIS GAME")), 128,
         "caption over the settings panel");
  PaperField(c, art, 178, 311, 111, 165);
}

}  // namespace artgen
