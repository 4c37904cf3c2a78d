// Typed text -> keys as the game takes them. Every host that gets printable characters as
// text from its platform (an SDL text-input event, a browser key event) turns them into
// keys here, so the keyboard layout, its dead keys and compose are the player's own.
#pragma once

#include <string_view>
#include <vector>

#include "host.h"
#include "pc_keys.h"

namespace host_common {

// One typed character: ASCII as a PC key with its scan code, a character beyond ASCII
// as a letter (host::InputSink::Letter).
struct TypedKey {
  pc_keys::Code code;
  char32_t letter = 0;
  bool operator==(const TypedKey&) const = default;
};

// UTF-8 text -> typed keys. Kept: ASCII 32..126, the characters of code page 437 and the
// letters the game draws (text/latin_letters.h); others are dropped. A letter and a
// combining mark after it (a decomposed é) are one letter. capsLock: the system's Caps
// Lock is on, so letters arrive with their case swapped and are swapped back (the game
// keeps its own Caps Lock state).
std::vector<TypedKey> TranslateText(std::string_view utf8, bool capsLock);

// Hands a typed key to the game.
void Deliver(const TypedKey& key, host::InputSink& sink);

}  // namespace host_common
