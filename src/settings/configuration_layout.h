// Where the configuration screen's buttons stand. The picture draws each button on these
// bounds and the screen hit-tests and frames the same rectangles, so both include this.
#pragma once

#include "services/highlight.h"

namespace configuration_layout {

// The level and list columns share eight rows, 20 apart (row 0 at the top).
inline constexpr int kRows = 8;
constexpr int RowTop(int row) { return 30 + 20 * row; }
constexpr HotZone LevelButton(int row) { return {20, 50, RowTop(row), RowTop(row) + 10}; }
constexpr HotZone ListButton(int row) { return {70, 110, RowTop(row), RowTop(row) + 10}; }

inline constexpr HotZone kSoundOnButton{130, 160, 30, 40};
inline constexpr HotZone kSoundOffButton{130, 160, 50, 60};
inline constexpr HotZone kHintsOnButton{180, 210, 30, 40};
inline constexpr HotZone kHintsOffButton{180, 210, 50, 60};
inline constexpr HotZone kHelpButton{230, 290, 30, 60};
inline constexpr HotZone kNameField{130, 240, 90, 100};
inline constexpr HotZone kPlayButton{130, 160, 130, 140};
inline constexpr HotZone kExitButton{130, 160, 170, 180};

}  // namespace configuration_layout
