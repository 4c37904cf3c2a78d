// Typing new words and hints into a word list on the text screen.
#pragma once

#include <string_view>

// Appends entries to the list file (created when missing) until the user answers N.
// Returns in the saved graphics mode with the word list menu picture shown and the
// pointer re-initialised and visible; the caller draws the list name.
void AddWords(std::string_view fileName);
