// One game: words from one list until the player leaves, then the score table.
#pragma once

#include <string_view>

void PlayGame(int level, std::string_view listId, std::string_view playerName, int hintsOn);
