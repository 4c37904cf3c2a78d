// The editor's key classifier: every key read on the text screens is sorted into one of
// 28 classes, and the class of the last listed key is remembered in KeyClass.
#pragma once

#include <cstdint>

// Class of the last key ReadKeyClass read that belongs to a class (1..28); a key of no
// class leaves it as it was, so it repeats the effect of the last classed key. 0 until
// the first such key.
inline std::uint8_t KeyClass = 0;

// Key classes the editor screens act on.
inline constexpr std::uint8_t kClassF2 = 2;
inline constexpr std::uint8_t kClassEnter = 11;
inline constexpr std::uint8_t kClassDownArrow = 16;
inline constexpr std::uint8_t kClassEsc = 22;
inline constexpr std::uint8_t kClassPgDn = 28;

// The class of a key (extended: its second code; otherwise its character), or 0 when the
// key belongs to no class.
std::uint8_t ClassOfKey(bool extended, std::uint8_t code);

// Waits for one key on the text console. For an extended key (first code 0) extended
// becomes true and code is the second code; otherwise code is the character. Then
// KeyClass is set from the key's class, unless it has none.
void ReadKeyClass(bool& extended, std::uint8_t& code);
