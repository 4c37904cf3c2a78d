#include "services/highlight.h"

#include "kit/kit.h"
#include "services/boxes.h"
#include "services/palette_roles.h"

void DrawHighlight(int x1, int x2, int y1, int y2) {
  kit::MouseVisible(0);
  DrawRims(x1, x2, y1, y2, {Colour("highlight"), Colour("highlight")});
  kit::MouseVisible(1);
}
