// Where the configuration screen's buttons stand. The picture draws each button on these
// bounds and the screen hit-tests and frames the same rectangles, so both include this.
#pragma once

#include "services/hot_zone.h"

namespace configuration_layout {

// The level and list columns share eight rows, 20 apart (row 0 at the top).
inline constexpr int kRows = 8;
constexpr int RowTop(int row) { return 30 + 20 * row; }
constexpr HotZone LevelButton(int row) { return {20, 50, RowTop(row), RowTop(row) + 10}; }
constexpr HotZone ListButton(int row) { return {70, 110, RowTop(row), RowTop(row) + 10}; }

// Sound and hints each have an ON button with an OFF button under it.
enum Switch { kSound, kHints };
constexpr HotZone SwitchButton(Switch which, bool on) {
  const int x1 = which == kSound ? 130 : 180;
  const int y1 = on ? 30 : 50;
  return {x1, x1 + 30, y1, y1 + 10};
}

inline constexpr HotZone kHelpButton{230, 290, 30, 60};
inline constexpr HotZone kNameField{130, 240, 90, 100};
inline constexpr HotZone kPlayButton{130, 160, 130, 140};
inline constexpr HotZone kExitButton{130, 160, 170, 180};

}  // namespace configuration_layout
