// The score table of one word list on its picture, until a key or a left click.
#pragma once

#include <string_view>

#include "data/score_table.h"

// Returns with the pointer hidden, the font released (it stays current) and the menu
// palette set.
void ShowScores(std::string_view listId, ScoreBoard& board);
