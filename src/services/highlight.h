// Hot zones of the graphics screens, and the highlight frame that menus draw around the
// zone under the pointer.
#pragma once

#include "services/hot_zone.h"

// Two nested one-pixel outlines in colour 1: the outer one on the zone's bounds
// (x1, x2, y1, y2 as the zone tables give them), the inner one just inside. The pointer
// is hidden while drawing and shown again afterwards. Each screen keeps its own
// "frame is shown" flag and sets it after calling this.
void DrawHighlight(int x1, int x2, int y1, int y2);
