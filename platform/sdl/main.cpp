// The game on the desktop: the SDL host under the game.
#include "game_main.h"
#include "sdl_host.h"

int main(int argc, char** argv) {
  sdl::SdlHost host;
  const int code = GameMain(host, argc, argv);
  host.FinishTerminal();
  return code;
}
