// The game on the desktop: the SDL host under the kit, then the program itself.
#include "host.h"
#include "sdl_host.h"
#include "services/kit/kit.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  int code = 0;
  host::SdlHost host;
  kit::Attach(host);
  try {
    code = RunProgram(argc, argv);
  } catch (const host::QuitRequested&) {
    // The window was closed: the player is done, nothing is left to save.
    code = 0;
  }
  host.FinishTerminal();
  kit::Detach();
  return code;
}
