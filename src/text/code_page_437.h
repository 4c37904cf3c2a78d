// Code page 437, the PC's own character set: lists and tables written by the PC hold
// their letters in it, and the text screen's cells are its characters.
#pragma once

#include <cstdint>
#include <optional>

namespace text {

// The character a byte stands for: 32..126 as in ASCII, 128..255 the PC's upper half,
// the control codes as themselves.
char32_t FromCodePage437(std::uint8_t byte);

// The byte of a character in code page 437, or nothing (control codes and 127 have none).
std::optional<std::uint8_t> ToCodePage437(char32_t point);

}  // namespace text
