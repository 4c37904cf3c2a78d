// The colours the game's code draws with, by role: the one home of their palette indices
// and values. The art generator puts them into the master palette beside the artwork's
// own colours (assets/palette/roles.txt), so a picture and the code that draws over it
// mean the same colour by the same name.
#pragma once

#include <cstdint>
#include <string_view>

struct PaletteRole {
  std::string_view name;
  int index;
  std::uint8_t red, green, blue;  // 0..63, as the video DAC takes them
};

inline constexpr PaletteRole kCodeColours[] = {
    {"black", 0, 0, 0, 0},             // strike marks, cleared boxes, settings text, list name
    {"highlight", 1, 63, 20, 4},       // highlight frames, the typed player name
    {"dialog", 2, 7, 11, 30},          // prompt bar and leave question fill, quit box rim
    {"dialog_rim", 3, 36, 42, 56},     // inner rim of the quit box
    {"hint_blue", 4, 20, 32, 56},      // quit box fill, hint and answer text on black
    {"notice", 5, 63, 58, 22},         // "no word files" notice text on black
    {"chalk", 15, 58, 60, 55},         // word blanks, editor texts on black
    {"frame_gold", 69, 63, 56, 18},    // notice frame, inner rim
    {"frame_amber", 125, 58, 34, 8},   // notice frame, middle rim
    {"frame_red", 130, 52, 14, 10},    // notice frame, outer rim
    {"counter_dim", 150, 30, 40, 34},  // first zeros of the counters before the status is drawn
    {"name_yellow", 249, 63, 60, 38},  // player name at the top of the play screen
    {"white", 255, 63, 63, 63},        // play screen values, leave question and prompt texts
    // Score rows: each row of an entry is drawn one colour further down from its first.
    {"best_name", 35, 63, 60, 30},
    {"best_won", 36, 63, 56, 24},
    {"best_played", 37, 63, 56, 24},
    {"best_level", 38, 63, 53, 20},
    {"best_list", 39, 63, 53, 20},
    {"second_name", 45, 48, 60, 63},
    {"second_won", 46, 44, 57, 63},
    {"second_played", 47, 44, 57, 63},
    {"second_level", 48, 40, 54, 63},
    {"second_list", 49, 40, 54, 63},
};

// The palette index of a role. Evaluated while compiling: a name not in the table does
// not compile.
consteval int Colour(std::string_view role) {
  for (const PaletteRole& entry : kCodeColours) {
    if (entry.name == role) return entry.index;
  }
  throw "no colour role of that name";
}
