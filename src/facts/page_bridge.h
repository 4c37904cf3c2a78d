// The codes the web page's script and the program pass each other: the kinds of the page's
// input events, their modifier bits, what the program waits for the player to type, and how
// a save to the browser's storage ended. The native build writes them out as a JavaScript
// module for the page (page_bridge_module), so both sides read them from here.
#pragma once

#include <string_view>

namespace page_bridge {

enum class EventKind : int {
  kNone = 0,
  kKey = 1,
  kPointer = 2,
  kButtonDown = 3,
  kButtonUp = 4,
  kResize = 5
};

// Bits of an event's modifier field.
inline constexpr int kShiftBit = 1;
inline constexpr int kCtrlBit = 2;
inline constexpr int kAltBit = 4;
inline constexpr int kAltGraphBit = 8;
inline constexpr int kCapsLockBit = 16;

// What the program waits for: a touch screen's keyboard, answer buttons and letter keys
// follow it.
enum class Typing : int { kNothing = 0, kLine = 1, kAnswer = 2, kLetter = 3 };

// How a save of the page's storage folder ended.
enum class SaveResult : int { kRefused = 0, kSaved = 1, kQuotaFull = 2 };

// Every code under the name the page's module gives it (`bridge.<group>.<name>`), group by
// group.
struct Code {
  std::string_view group, name;
  int value;
};
inline constexpr Code kCodes[] = {
    {"event", "none", static_cast<int>(EventKind::kNone)},
    {"event", "key", static_cast<int>(EventKind::kKey)},
    {"event", "pointer", static_cast<int>(EventKind::kPointer)},
    {"event", "buttonDown", static_cast<int>(EventKind::kButtonDown)},
    {"event", "buttonUp", static_cast<int>(EventKind::kButtonUp)},
    {"event", "resize", static_cast<int>(EventKind::kResize)},
    {"modifier", "shift", kShiftBit},
    {"modifier", "ctrl", kCtrlBit},
    {"modifier", "alt", kAltBit},
    {"modifier", "altGraph", kAltGraphBit},
    {"modifier", "capsLock", kCapsLockBit},
    {"typing", "none", static_cast<int>(Typing::kNothing)},
    {"typing", "line", static_cast<int>(Typing::kLine)},
    {"typing", "answer", static_cast<int>(Typing::kAnswer)},
    {"typing", "letter", static_cast<int>(Typing::kLetter)},
    {"saved", "refused", static_cast<int>(SaveResult::kRefused)},
    {"saved", "yes", static_cast<int>(SaveResult::kSaved)},
    {"saved", "full", static_cast<int>(SaveResult::kQuotaFull)},
};

}  // namespace page_bridge
