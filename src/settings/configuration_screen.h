// The configuration screen: game settings, help, and the start of a game.
#pragma once

// Called by the main menu with the pointer hidden. Returns after the screen closes and,
// when PLAY was chosen, after the game. The caller redraws its own picture.
void ConfigurationScreen();
