// Pages and pointer rules shared by the play screen and the screens that cover it.
#pragma once

#include <string_view>

#include "services/pages.h"

// Brings a saved page back onto the screen with a quick dissolve.
void BringBackPage(int page);

// Keeps the pointer on the letter board, shows it and puts it below the board's middle.
void ConfinePointerToBoard();

// A framed notice in the middle of the play screen, until a key or a click.
void ShowPlayNotice(std::string_view text);
