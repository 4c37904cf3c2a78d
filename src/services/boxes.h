// Boxes the screens draw over their pictures: filled bars under a question and rims of
// one-pixel outlines around a box or a zone. Colour stays set to the last one used.
#pragma once

#include <initializer_list>

// SetColor(colour); FillRect(x1, x2, y1, y2).
void FillBox(int x1, int x2, int y1, int y2, int colour);
// One outline per colour: the first on the bounds given, each next one a pixel further in.
void DrawRims(int x1, int x2, int y1, int y2, std::initializer_list<int> colours);
