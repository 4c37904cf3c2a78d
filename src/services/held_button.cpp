#include "services/held_button.h"

#include "services/kit/kit.h"

void ReadPointerPastCarriedButton(int& x, int& y, int& buttons, bool& buttonCarried) {
  kit::MousePosition(x, y, buttons);
  if (!buttonCarried) return;
  if (buttons == 0) {
    buttonCarried = false;
  } else {
    buttons = 0;
  }
}
