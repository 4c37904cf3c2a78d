#include "services/wait_for_player.h"

#include <cstdint>

#include "kit/kit.h"

void WaitForKeyOrClick() {
  for (;;) {
    int x = 0, y = 0, buttons = 0;
    std::uint8_t key = 0, aux = 0;
    kit::MousePosition(x, y, buttons);
    kit::PollKey(key, aux);
    if (key != 0 || aux != 0 || buttons == 1) return;
  }
}
