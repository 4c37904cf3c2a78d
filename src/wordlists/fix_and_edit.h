// Browsing the entries of a word list one at a time and typing them again in place.
#pragma once

#include <string_view>

// Runs the text screen until Esc and returns in the saved video mode. The caller
// re-initialises the mouse and redraws the menu.
void FixAndEditWords(std::string_view fileName);
