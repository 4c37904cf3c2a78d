// Where the main menu's buttons stand. The picture draws each button on these bounds and
// the menu hit-tests and frames the same rectangles, so both include this one table.
#pragma once

#include "services/hot_zone.h"

namespace main_menu_layout {

inline constexpr HotZone kConfigurationButton{20, 140, 50, 65};

// The eight word lists in their order: the first four under the configuration button, the
// last four at the top of the right column.
inline constexpr int kListButtons = 8;
constexpr HotZone ListButton(int list) {
  const bool left = list < 4;
  const int x1 = left ? 20 : 180;
  const int y1 = left ? 75 + 25 * list : 50 + 25 * (list - 4);
  return {x1, x1 + 120, y1, y1 + 15};
}

inline constexpr HotZone kLeaveButton{180, 300, 150, 165};
inline constexpr HotZone kHelpButton{99, 221, 174, 191};

// The quit question "LEAVE Y / N ?": its Y and its N, which a click answers.
inline constexpr HotZone kQuitYes{158, 173, 95, 111};
inline constexpr HotZone kQuitNo{173, 196, 95, 111};

}  // namespace main_menu_layout
