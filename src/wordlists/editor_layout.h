// Where the buttons of the word list menu and the erase screen stand. The pictures draw
// each button on these bounds and the screens hit-test and frame the same rectangles.
#pragma once

#include "services/hot_zone.h"

namespace editor_layout {

// "WORDMENU.PCX": five buttons stacked 25 apart, from the top.
enum WordMenuButton { kAdd, kErase, kFix, kHelp, kReturn };
constexpr HotZone WordMenuZone(WordMenuButton button) {
  const int top = 60 + 25 * button;
  return {99, 221, top, top + 17};
}

// "ERASE.PCX": erase or keep the list.
inline constexpr HotZone kEraseListButton{100, 220, 60, 75};
inline constexpr HotZone kKeepListButton{100, 220, 95, 110};

// "Are you sure Y / N", written on row kEraseQuestionY: its Y and its N, on that row alone.
inline constexpr int kEraseQuestionY = 140;
inline constexpr HotZone kEraseYes{188, 198, kEraseQuestionY - 1, kEraseQuestionY + 1};
inline constexpr HotZone kEraseNo{202, 214, kEraseQuestionY - 1, kEraseQuestionY + 1};

}  // namespace editor_layout
