// The wait of the screens that show something until the player has seen it.
#pragma once

// Polls until a key (ordinary or extended) or the left button alone.
void WaitForKeyOrClick();
