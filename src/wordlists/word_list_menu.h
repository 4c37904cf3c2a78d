// The word list menu: adding, erasing, fixing and editing one word list.
#pragma once

#include <string_view>

// fileName is one of "BASIC.WRD" ... "MISC6.WRD". Returns with the pointer hidden; the
// caller redraws its own screen.
void WordListMenu(std::string_view fileName);

// Puts the menu picture back on page 0 and its clean copy on page 2, forgets the
// highlight frame and keeps the pointer on the middle of the buttons. The editor screens
// call it when they hand the screen back.
void ShowWordMenu();
// Draws the list's file name on the menu picture in the current font, and takes it into
// the clean copy.
void DrawListName(std::string_view fileName);
