// Reading the pointer on a menu screen right after a new picture came up.
#pragma once

// MousePosition, except that a button still down from the click that brought up the
// picture now shown reads as none until it has been released. The kit draws a picture in
// no time, so without this one ordinary click would also act on whatever lies under the
// pointer on the next picture. buttonCarried is the screen's own flag: set it when a new
// picture comes up; it clears itself once no button is down.
void ReadPointerPastCarriedButton(int& x, int& y, int& buttons, bool& buttonCarried);
