// The main menu: the program's main loop, from the end of start-up to a confirmed quit.
#pragma once

// Runs with "MAINMENU.PCX" on page 0 and the pointer hidden; returns when leaving is
// confirmed.
void MainMenu();
