// Pages and pointer rules shared by the play screen and the screens that cover it.
#pragma once

#include <string_view>

// Page 2 holds the clean play screen; page 3 the screen under a cover (help, hint, word,
// score table, the quit question).
inline constexpr int kCleanPlayPage = 2;
inline constexpr int kCoveredPage = 3;

// Brings a saved page back onto the screen with a quick dissolve.
void BringBackPage(int page);

// Keeps the pointer on the letter board, shows it and puts it below the board's middle.
void ConfinePointerToBoard();

// Polls until a key (ordinary or extended) or the left button alone.
void WaitForKeyOrClick();

// A framed notice in the middle of the play screen, until a key or a click.
void ShowPlayNotice(std::string_view text);
