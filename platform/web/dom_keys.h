// Key-down events of a web browser -> keys as a PC keyboard delivers them (pc_keys.h).
//
// A browser names every key press twice: `key`, what the press means on the player's
// layout ("a", "A", "é", "Enter", "ArrowUp", "F1"), and `code`, the physical key on a US
// layout ("KeyA", "Digit1"). Keys that type nothing go by their meaning; printable
// characters too, so they follow the player's layout; Ctrl and Alt combinations go by the
// physical key, since with them held `key` is whatever the system makes of the
// combination. Plain code, no browser, so the tests can check it anywhere.
#pragma once

#include <optional>
#include <string_view>

#include "pc_keys.h"
#include "typed_text.h"

namespace web {

struct DomKeyDown {
  std::string_view key;   // KeyboardEvent.key, UTF-8
  std::string_view code;  // KeyboardEvent.code
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGraph = false;  // getModifierState("AltGraph"): the right Alt of many layouts
  bool capsLock = false;  // getModifierState("CapsLock")
};

// The key the press gives, or nothing for a press that types nothing (a modifier alone,
// a dead key, a character the game cannot take): a PC key, or a letter beyond ASCII. Letters come
// as if Caps Lock were off: the game keeps its own Caps Lock state.
std::optional<host_common::TypedKey> TranslateKeyDown(const DomKeyDown& press);

}  // namespace web
