// The word list menu: adding, erasing, fixing and editing one word list.
#pragma once

#include <string_view>

// fileName is one of "BASIC.WRD" ... "MISC6.WRD". Returns with the pointer hidden; the
// caller redraws its own screen.
void WordListMenu(std::string_view fileName);
