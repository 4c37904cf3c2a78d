// Where the game draws on the play screen, which the picture and the sprites are made to
// fit: the letter board's cells, which the game hit-tests and strikes out, and the places
// of the rope and the man. The play screen's code and the art generator both include it.
#pragma once

#include <array>

#include "services/hot_zone.h"

namespace play_layout {

// A cell of the letter board: hit when the pointer lies within both ranges (inclusive); a
// tried letter's three strike marks are drawn at strikeX, at strikeY and 2 and 4 pixels
// lower.
struct LetterCell {
  char letter;
  int minX, maxX, minY, maxY;
  int strikeX, strikeY;
};

// A row of the board: the cells' top and bottom, and the row of the first strike mark.
struct BoardRow {
  int top, bottom, strikeY;
};
inline constexpr BoardRow kConsonantRow{144, 148, 146};
inline constexpr BoardRow kVowelRow{157, 161, 159};

constexpr LetterCell Cell(const BoardRow& row, char letter, int minX, int maxX, int strikeX) {
  return {letter, minX, maxX, row.top, row.bottom, strikeX, row.strikeY};
}

// 20 consonants above 6 vowels, each row from the left.
inline constexpr std::array<LetterCell, 26> kLetterBoard = [] {
  constexpr BoardRow c = kConsonantRow, v = kVowelRow;
  return std::array<LetterCell, 26>{{
      Cell(c, 'b', 10, 14, 10),    Cell(c, 'c', 19, 24, 19),    Cell(c, 'd', 28, 32, 28),
      Cell(c, 'f', 36, 40, 37),    Cell(c, 'g', 45, 49, 45),    Cell(c, 'h', 54, 58, 54),
      Cell(c, 'j', 63, 68, 63),    Cell(c, 'k', 72, 77, 72),    Cell(c, 'l', 81, 86, 81),
      Cell(c, 'm', 90, 95, 90),    Cell(c, 'n', 99, 104, 99),   Cell(c, 'p', 108, 113, 108),
      Cell(c, 'q', 117, 122, 117), Cell(c, 'r', 126, 131, 126), Cell(c, 's', 135, 140, 135),
      Cell(c, 't', 144, 149, 144), Cell(c, 'v', 153, 158, 153), Cell(c, 'w', 162, 167, 162),
      Cell(c, 'x', 171, 177, 171), Cell(c, 'z', 180, 185, 180), Cell(v, 'a', 10, 14, 10),
      Cell(v, 'e', 19, 24, 19),    Cell(v, 'i', 27, 32, 27),    Cell(v, 'o', 35, 40, 35),
      Cell(v, 'u', 44, 49, 44),    Cell(v, 'y', 52, 58, 53),
  }};
}();

// The hidden word: its places from x firstX, step apart, letters drawn on row letterY and
// the blanks of places still to find on row blankY.
struct WordPlaces {
  int firstX, step, letterY, blankY;
};
inline constexpr WordPlaces kWordPlaces{137, 10, 60, 62};

// The gallows: the man walks from x kManStartX to x kManUnderRopeX; every rope frame is
// drawn at x kRopeX, the first with its bottom row at kFirstRopeBottom; the man's and the
// last rope frames' feet stand on row kFeetRow.
inline constexpr int kManStartX = 150;
inline constexpr int kManUnderRopeX = 70;
inline constexpr int kRopeX = 75;
inline constexpr int kFirstRopeBottom = 61;
inline constexpr int kFeetRow = 138;

// The question "LEAVE Y / N ?" over the scene: its Y and its N, which a click answers.
inline constexpr HotZone kLeaveYes{175, 190, 95, 111};
inline constexpr HotZone kLeaveNo{190, 213, 95, 111};

}  // namespace play_layout
