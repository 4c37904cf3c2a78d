// The 8x16 glyphs of the 256 PC characters that the text screen is drawn with (generated
// by make_console_font.py; see console_font_8x16.LICENSE).
#pragma once

#include <cstdint>

namespace host_common {

// One byte per scan line, the top bit the leftmost pixel.
extern const std::uint8_t kConsoleFont8x16[256][16];

}  // namespace host_common
