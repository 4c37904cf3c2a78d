// Where the game draws on the play screen: the letter cells it hit-tests and strikes out,
// and the gallows geometry the sprites are made to fit.
#pragma once

namespace artgen {

struct BoardCell {
  char letter;
  int from, to;  // inclusive x range of the cell
};

// Consonants on rows 144..148, vowels on rows 157..161.
inline constexpr BoardCell kConsonantCells[] = {
    {'B', 10, 14},   {'C', 19, 24},   {'D', 28, 32},   {'F', 36, 40},   {'G', 45, 49},
    {'H', 54, 58},   {'J', 63, 68},   {'K', 72, 77},   {'L', 81, 86},   {'M', 90, 95},
    {'N', 99, 104},  {'P', 108, 113}, {'Q', 117, 122}, {'R', 126, 131}, {'S', 135, 140},
    {'T', 144, 149}, {'V', 153, 158}, {'W', 162, 167}, {'X', 171, 177}, {'Z', 180, 185}};
inline constexpr BoardCell kVowelCells[] = {{'A', 10, 14}, {'E', 19, 24}, {'I', 27, 32},
                                            {'O', 35, 40}, {'U', 44, 49}, {'Y', 52, 58}};

// The beam spans rows kBeamTop..kBeamBottom; every rope frame hangs from the row below.
inline constexpr int kBeamTop = 42;
inline constexpr int kBeamBottom = 48;
inline constexpr int kBeamEnd = 88;
inline constexpr int kRopeTop = kBeamBottom + 1;
inline constexpr int kRopeX = 75;        // the game draws every rope frame here
inline constexpr int kFirstRopeBottom = 61;
inline constexpr int kGroundRow = 139;   // the man's feet stand on the row above

}  // namespace artgen
