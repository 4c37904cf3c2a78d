// Where the buttons of the word list menu and the erase screen stand. The pictures draw
// each button on these bounds and the screens hit-test and frame the same rectangles.
#pragma once

#include "services/highlight.h"

namespace editor_layout {

// "WORDMENU.PCX": five stacked buttons.
inline constexpr HotZone kAddButton{99, 221, 60, 77};
inline constexpr HotZone kEraseButton{99, 221, 85, 102};
inline constexpr HotZone kFixButton{99, 221, 110, 127};
inline constexpr HotZone kHelpButton{99, 221, 135, 152};
inline constexpr HotZone kReturnButton{99, 221, 160, 177};

// "ERASE.PCX": erase or keep the list.
inline constexpr HotZone kEraseListButton{100, 220, 60, 75};
inline constexpr HotZone kKeepListButton{100, 220, 95, 110};

}  // namespace editor_layout
