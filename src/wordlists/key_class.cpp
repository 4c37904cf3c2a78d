#include "wordlists/key_class.h"

#include "kit/kit.h"
#include "wordlists/not_saved_line.h"

std::uint8_t ClassOfKey(bool extended, std::uint8_t code) {
  if (extended) {
    if (code >= 59 && code <= 68) return static_cast<std::uint8_t>(code - 58);  // F1..F10
    switch (code) {
      case 15: return 13;  // Shift+Tab
      case 72: return 15;  // Up
      case 80: return 16;  // Down
      case 77: return 17;  // Right
      case 75: return 18;  // Left
      case 83: return 19;  // Delete
      case 82: return 20;  // Insert
      case 71: return 21;  // Home
      case 79: return 23;  // End
      case 73: return 27;  // PgUp
      case 81: return 28;  // PgDn
      default: return 0;
    }
  }
  switch (code) {
    case 13: return 11;  // Enter
    case 9: return 12;   // Tab
    case 8: return 14;   // Backspace
    case 27: return 22;  // Esc
    case 32: return 26;  // Space
    default: break;
  }
  if (code == 45 || code == 46 || (code >= 48 && code <= 57)) return 25;  // - . digits
  if (code >= 33 && code <= 254) return 24;  // any other printable character
  return 0;                                  // other control codes and 255
}

void ReadKeyClass(bool& extended, std::uint8_t& code) {
  code = kit::ConsoleReadKey();
  extended = code == 0;
  if (extended) code = kit::ConsoleReadKey();
  HideNotSaved();
  if (const std::uint8_t keyClass = ClassOfKey(extended, code); keyClass != 0) {
    KeyClass = keyClass;
  }
}
