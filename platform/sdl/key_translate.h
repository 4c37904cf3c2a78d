// Keyboard events of SDL -> keys as a PC keyboard delivers them (pc_keys.h).
//
// Keys that type nothing (Enter, Esc, cursor and function keys) and Ctrl or Alt
// combinations are translated from the key-down event. Printable characters come from
// the text-input event instead, so they follow the player's keyboard layout; a key-down
// that will be followed by such text yields nothing here. Letters are reported as if Caps
// Lock were off: the game keeps its own Caps Lock state.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string_view>
#include <vector>

#include "pc_keys.h"
#include "typed_text.h"

namespace sdl {

// F12 turns speech on and off: no screen of the game uses it, so the host keeps it.
enum class KeyAction { kNone, kKey, kToggleFullscreen, kToggleSpeech };

struct KeyDownResult {
  KeyAction action = KeyAction::kNone;
  pc_keys::Code code;
  // The text-input event that SDL sends for this key press (if any) must be dropped:
  // the press was already delivered as a Ctrl or Alt combination.
  bool swallowText = false;
};

KeyDownResult TranslateKeyDown(SDL_Keycode key, Uint16 modifiers);

}  // namespace sdl
