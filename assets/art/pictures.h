// The drawing programs of the full-screen pictures.
#pragma once

#include "art.h"

namespace artgen {

void DrawMainMenu(Canvas& c, const Art& art);
void DrawConfig(Canvas& c, const Art& art);
void DrawPlay(Canvas& c, const Art& art);
void DrawScore(Canvas& c, const Art& art);
void DrawWordMenu(Canvas& c, const Art& art);
void DrawErase(Canvas& c, const Art& art);
void DrawMainHelp1(Canvas& c, const Art& art);
void DrawMainHelp2(Canvas& c, const Art& art);
void DrawConfigHelp1(Canvas& c, const Art& art);
void DrawConfigHelp2(Canvas& c, const Art& art);
void DrawPlayHelp(Canvas& c, const Art& art);
void DrawEditHelp1(Canvas& c, const Art& art);
void DrawEditHelp2(Canvas& c, const Art& art);

}  // namespace artgen
