// Program-wide state set up at start-up and read by every screen.
#pragma once

#include <cstdint>

#include "kit/kit.h"

// Sound effects play only while this is 1.
inline std::uint8_t SoundOn = 0;
// Handle of the open screen library "PCXLIB.FGI" (0 = not open).
inline int ScreenLibrary = 0;
// The palette of the graphics mode as set, and the palette of the main menu picture.
inline kit::Palette DefaultPalette{};
inline kit::Palette MenuPalette{};
// The video mode the program was started in.
inline std::int16_t SavedVideoMode = 0;
