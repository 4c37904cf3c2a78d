#include "services/highlight.h"

#include "services/kit/kit.h"

void DrawHighlight(int x1, int x2, int y1, int y2) {
  kit::SetColor(1);
  kit::MouseVisible(0);
  kit::DrawBox(x1, x2, y1, y2);
  kit::DrawBox(x1 + 1, x2 - 1, y1 + 1, y2 - 1);
  kit::MouseVisible(1);
}
