// The settings of one game: chosen on the configuration screen, set back to their start
// values on every visit of it, and handed by value to PlayGame when PLAY is chosen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/word_lists.h"

inline constexpr int kStartLevel = 5;
// Played as this when PLAY is chosen without a name.
inline constexpr std::string_view kNamelessPlayer = "DIMTWIT";

// Sound is not kept here: it is the program-wide SoundOn.
struct GameSettings {
  std::int16_t level = kStartLevel;  // 1..8: misses that lose a word
  std::string wordList;              // an id of kWordLists whose file existed when chosen
  std::uint8_t hintsOn = 1;          // 0 or 1
  std::string playerName;            // 0..13 characters as typed
  std::uint8_t startRequested = 0;   // PLAY was chosen
};

// The one set of settings, owned by the configuration screen.
GameSettings& CurrentSettings();

// The first list, in the order of kWordLists, whose file can be opened.
std::optional<std::string_view> FirstExistingList();

// The start of a visit of the configuration screen: the first existing list, level 5,
// sound on, hints on, no name, no start. With no list file at all nothing changes and the
// result is false.
bool ResetSettings();

// The player's list choice: taken only when its file exists now.
bool ChooseList(std::string_view listId);
