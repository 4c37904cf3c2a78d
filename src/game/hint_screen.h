// Screens that cover the play screen for a moment: the help page, and the hint or the
// word itself on a blank page. Both bring the play screen back as it was.
#pragma once

#include <string_view>

void ShowHintScreen(std::string_view field);
void ShowPlayHelp();
