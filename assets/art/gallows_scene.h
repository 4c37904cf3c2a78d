// The play screen's gallows as the picture draws it, around the places the game draws the
// rope and the man (game/play_layout.h, with the letter board).
#pragma once

#include "game/play_layout.h"

namespace artgen {

using namespace play_layout;

// The beam spans rows kBeamTop..kBeamBottom; every rope frame hangs from the row below.
inline constexpr int kBeamTop = 42;
inline constexpr int kBeamBottom = 48;
inline constexpr int kBeamEnd = 88;
inline constexpr int kRopeTop = kBeamBottom + 1;
inline constexpr int kGroundRow = kFeetRow + 1;

}  // namespace artgen
