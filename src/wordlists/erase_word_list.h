// Deleting a whole word list after a yes/no question. The score table stays.
#pragma once

#include <string_view>

// Returns with the word list menu picture shown and the pointer visible; the caller
// draws the list name. Leaves the erase screen's font current.
void EraseWordList(std::string_view fileName);
