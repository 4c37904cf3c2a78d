#include "services/boxes.h"

#include "kit/kit.h"

void FillBox(int x1, int x2, int y1, int y2, int colour) {
  kit::SetColor(colour);
  kit::FillRect(x1, x2, y1, y2);
}

void DrawRims(int x1, int x2, int y1, int y2, std::initializer_list<int> colours) {
  int inset = 0;
  for (int colour : colours) {
    kit::SetColor(colour);
    kit::DrawBox(x1 + inset, x2 - inset, y1 + inset, y2 - inset);
    ++inset;
  }
}
