// Keys as a PC keyboard delivers them: a character code and a scan code.
//
// The game reads keys the way a PC's keyboard buffer holds them. Hosts translate their own
// key events into these codes, and tests use the same names to type. Every code is the
// US-layout value a PC keyboard produces; an extended key (function keys, cursor keys, Alt
// combinations) has character code 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pc_keys {

struct Code {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  friend constexpr bool operator==(const Code&, const Code&) = default;
};

enum class Modifier { kNone, kShift, kCtrl, kAlt };

// A named key with its codes for each modifier. A scan of 0 means the combination gives
// no key at all (the keyboard swallows it).
struct NamedKey {
  std::string_view name;
  Code plain, shift, ctrl, alt;

  constexpr Code With(Modifier m) const {
    switch (m) {
      case Modifier::kShift: return shift;
      case Modifier::kCtrl: return ctrl;
      case Modifier::kAlt: return alt;
      case Modifier::kNone: break;
    }
    return plain;
  }
};

// ---- The common keys, by name ------------------------------------------------------------

inline constexpr Code kEsc{27, 1};
inline constexpr Code kEnter{13, 28};
inline constexpr Code kBackspace{8, 14};
inline constexpr Code kTab{9, 15};
inline constexpr Code kShiftTab{0, 15};
inline constexpr Code kSpace{32, 57};

inline constexpr Code kHome{0, 71};
inline constexpr Code kUp{0, 72};
inline constexpr Code kPageUp{0, 73};
inline constexpr Code kLeft{0, 75};
inline constexpr Code kRight{0, 77};
inline constexpr Code kEnd{0, 79};
inline constexpr Code kDown{0, 80};
inline constexpr Code kPageDown{0, 81};
inline constexpr Code kInsert{0, 82};
inline constexpr Code kDelete{0, 83};

// F1..F12 (n from 1), with the modifier's codes.
constexpr Code FunctionKey(int n, Modifier m = Modifier::kNone) {
  if (n < 1 || n > 12) return {};
  if (n <= 10) {
    const int base = m == Modifier::kShift  ? 84
                     : m == Modifier::kCtrl ? 94
                     : m == Modifier::kAlt  ? 104
                                            : 59;
    return {0, static_cast<std::uint8_t>(base + n - 1)};
  }
  const int base = m == Modifier::kShift  ? 135
                   : m == Modifier::kCtrl ? 137
                   : m == Modifier::kAlt  ? 139
                                          : 133;
  return {0, static_cast<std::uint8_t>(base + n - 11)};
}

inline constexpr Code kF1 = FunctionKey(1);
inline constexpr Code kF2 = FunctionKey(2);
inline constexpr Code kF3 = FunctionKey(3);
inline constexpr Code kF4 = FunctionKey(4);

// Whether the key a program read (the character, and the scan code only when the
// character is 0, as the keyboard buffer gives them) is this one: a character key is
// known by its character alone (Ctrl+[ is Esc too), an extended key by its scan code.
// The empty Code is no key.
constexpr bool Read(Code key, std::uint8_t character, std::uint8_t scan) {
  if (key.character != 0) return character == key.character;
  return key.scan != 0 && character == 0 && scan == key.scan;
}

inline constexpr std::array<NamedKey, 27> kNamedKeys{{
    {"Esc", {27, 1}, {27, 1}, {27, 1}, {0, 1}},
    {"Enter", {13, 28}, {13, 28}, {10, 28}, {0, 28}},
    {"Backspace", {8, 14}, {8, 14}, {127, 14}, {0, 14}},
    {"Tab", {9, 15}, {0, 15}, {0, 148}, {0, 165}},
    {"Space", {32, 57}, {32, 57}, {32, 57}, {32, 57}},
    {"Home", {0, 71}, {0, 71}, {0, 119}, {0, 151}},
    {"Up", {0, 72}, {0, 72}, {0, 141}, {0, 152}},
    {"PageUp", {0, 73}, {0, 73}, {0, 132}, {0, 153}},
    {"Left", {0, 75}, {0, 75}, {0, 115}, {0, 155}},
    {"Right", {0, 77}, {0, 77}, {0, 116}, {0, 157}},
    {"End", {0, 79}, {0, 79}, {0, 117}, {0, 159}},
    {"Down", {0, 80}, {0, 80}, {0, 145}, {0, 160}},
    {"PageDown", {0, 81}, {0, 81}, {0, 118}, {0, 161}},
    {"Insert", {0, 82}, {0, 82}, {0, 146}, {0, 162}},
    {"Delete", {0, 83}, {0, 83}, {0, 147}, {0, 163}},
    {"F1", FunctionKey(1), FunctionKey(1, Modifier::kShift), FunctionKey(1, Modifier::kCtrl),
     FunctionKey(1, Modifier::kAlt)},
    {"F2", FunctionKey(2), FunctionKey(2, Modifier::kShift), FunctionKey(2, Modifier::kCtrl),
     FunctionKey(2, Modifier::kAlt)},
    {"F3", FunctionKey(3), FunctionKey(3, Modifier::kShift), FunctionKey(3, Modifier::kCtrl),
     FunctionKey(3, Modifier::kAlt)},
    {"F4", FunctionKey(4), FunctionKey(4, Modifier::kShift), FunctionKey(4, Modifier::kCtrl),
     FunctionKey(4, Modifier::kAlt)},
    {"F5", FunctionKey(5), FunctionKey(5, Modifier::kShift), FunctionKey(5, Modifier::kCtrl),
     FunctionKey(5, Modifier::kAlt)},
    {"F6", FunctionKey(6), FunctionKey(6, Modifier::kShift), FunctionKey(6, Modifier::kCtrl),
     FunctionKey(6, Modifier::kAlt)},
    {"F7", FunctionKey(7), FunctionKey(7, Modifier::kShift), FunctionKey(7, Modifier::kCtrl),
     FunctionKey(7, Modifier::kAlt)},
    {"F8", FunctionKey(8), FunctionKey(8, Modifier::kShift), FunctionKey(8, Modifier::kCtrl),
     FunctionKey(8, Modifier::kAlt)},
    {"F9", FunctionKey(9), FunctionKey(9, Modifier::kShift), FunctionKey(9, Modifier::kCtrl),
     FunctionKey(9, Modifier::kAlt)},
    {"F10", FunctionKey(10), FunctionKey(10, Modifier::kShift), FunctionKey(10, Modifier::kCtrl),
     FunctionKey(10, Modifier::kAlt)},
    {"F11", FunctionKey(11), FunctionKey(11, Modifier::kShift), FunctionKey(11, Modifier::kCtrl),
     FunctionKey(11, Modifier::kAlt)},
    {"F12", FunctionKey(12), FunctionKey(12, Modifier::kShift), FunctionKey(12, Modifier::kCtrl),
     FunctionKey(12, Modifier::kAlt)},
}};

// The named key's codes with a modifier ("Esc", "F1".."F12", "Home", ...), or nothing for
// a name not in the table.
constexpr std::optional<Code> Named(std::string_view name, Modifier m = Modifier::kNone) {
  for (const NamedKey& k : kNamedKeys) {
    if (k.name == name) return k.With(m);
  }
  return std::nullopt;
}

// ---- Printable characters -----------------------------------------------------------------

// Scan code of the key that types the printable ASCII character c on a US keyboard, with
// or without Shift; 0 for anything else.
constexpr std::uint8_t ScanForCharacter(char c) {
  // Letters a..z in alphabetical order.
  constexpr std::uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
  if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(2 + (c - '1'));
  switch (c) {
    case '0':
    case ')': return 11;
    case '!': return 2;
    case '@': return 3;
    case '#': return 4;
    case '$': return 5;
    case '%': return 6;
    case '^': return 7;
    case '&': return 8;
    case '*': return 9;
    case '(': return 10;
    case '-':
    case '_': return 12;
    case '=':
    case '+': return 13;
    case '[':
    case '{': return 26;
    case ']':
    case '}': return 27;
    case ';':
    case ':': return 39;
    case '\'':
    case '"': return 40;
    case '`':
    case '~': return 41;
    case '\\':
    case '|': return 43;
    case ',':
    case '<': return 51;
    case '.':
    case '>': return 52;
    case '/':
    case '?': return 53;
    case ' ': return 57;
    default: return 0;
  }
}

// A printable character as typed (Shift already decided by the character itself).
constexpr Code Typed(char c) { return {static_cast<std::uint8_t>(c), ScanForCharacter(c)}; }

// Ctrl with a letter: character 1..26, the letter's scan code.
constexpr Code CtrlLetter(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return {};
  return {static_cast<std::uint8_t>(letter - 'a' + 1), ScanForCharacter(letter)};
}

// Alt with a letter: an extended key with the letter's scan code.
constexpr Code AltLetter(char letter) { return {0, ScanForCharacter(letter)}; }

// Alt with a digit of the top row: scans 120 (Alt+1) .. 128 (Alt+9), 129 (Alt+0).
constexpr Code AltDigit(char digit) {
  if (digit == '0') return {0, 129};
  if (digit < '1' || digit > '9') return {};
  return {0, static_cast<std::uint8_t>(120 + (digit - '1'))};
}

}  // namespace pc_keys
