// Typed text -> characters as a PC keyboard delivers them (code page 437). Every host that
// gets printable characters as text from its platform (an SDL text-input event, a browser
// key event) turns them into PC codes here, so the keyboard layout is the player's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pc_keys.h"

namespace host_common {

// UTF-8 text -> PC characters; characters the PC cannot type are dropped. capsLock: the
// system's Caps Lock is on, so letters arrive with their case swapped and are swapped back
// (the game keeps its own Caps Lock state).
std::vector<pc_keys::Code> TranslateText(std::string_view utf8, bool capsLock);

// A code page 437 character for a Unicode code point, or nothing.
std::optional<std::uint8_t> ToCodePage437(char32_t point);

}  // namespace host_common
