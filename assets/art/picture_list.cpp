// Every picture of PCXLIB.FGI, in library order.
#include "pictures.h"

namespace artgen {

std::vector<PictureProgram> Pictures() {
  return {
      {"MAINMENU.PCX", DrawMainMenu},
      {"MAINHLP1.PCX", DrawMainHelp1},
      {"MAINHLP2.PCX", DrawMainHelp2},
      {"CONFIG.PCX", DrawConfig},
      {"CONFHLP1.PCX", DrawConfigHelp1},
      {"CONFHLP2.PCX", DrawConfigHelp2},
      {"PLAY.PCX", DrawPlay},
      {"PLAYHLP1.PCX", DrawPlayHelp},
      {"SCORE.PCX", DrawScore},
      {"WORDMENU.PCX", DrawWordMenu},
      {"ERASE.PCX", DrawErase},
      {"EDITHLP1.PCX", DrawEditHelp1},
      {"EDITHLP2.PCX", DrawEditHelp2},
  };
}

}  // namespace artgen
