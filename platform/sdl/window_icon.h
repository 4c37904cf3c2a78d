// The game's icon on its window, for task bars and window switchers that do not look
// the program up in the desktop's icon theme.
#pragma once

struct SDL_Window;

void SetWindowIcon(SDL_Window* window);
