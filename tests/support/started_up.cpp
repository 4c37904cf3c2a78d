#include "support/started_up.h"

#include "facts/game_files.h"
#include "kit/kit.h"
#include "services/program_state.h"

namespace test_support {

// In the order start-up goes; the start-up checks themselves are the start-up test's.
StartedUp::StartedUp(std::uint8_t soundOn) {
  kit::SetVideoMode(kit::kGraphicsMode);
  kit::MouseInit();
  SoundOn = soundOn;
  kit::GetPalette(0, 256, DefaultPalette.data());
  ScreenLibrary = kit::OpenLibrary(game_files::kScreenLibrary);
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("MAINMENU.PCX", 0, ScreenLibrary);
  kit::GetPalette(0, 256, MenuPalette.data());
}

StartedUp::~StartedUp() {
  if (ScreenLibrary != 0) kit::CloseFile(ScreenLibrary);
  ScreenLibrary = 0;
}

}  // namespace test_support
