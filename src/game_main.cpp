#include "game_main.h"

#include "kit/kit.h"
#include "shell/startup.h"

int GameMain(host::Host& host, int argc, char** argv) {
  int code = 0;
  kit::Attach(host);
  try {
    code = RunProgram(argc, argv);
  } catch (const host::QuitRequested&) {
    // The window was closed: the player is done, nothing is left to save.
    code = 0;
  }
  kit::Detach();
  return code;
}
