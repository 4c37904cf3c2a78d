// The text of a file's field (a word, a hint, a player's name) as the game reads it.
//
// Fields are UTF-8. A field that is not valid UTF-8 was written by the PC in code page
// 437 and is read so, byte by byte, so an old list shows its letters as the PC did; its
// bytes stay as they are on disk until the field is edited. An ASCII field is both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The characters of a field.
std::u32string FieldCharacters(std::string_view field);
// The field as UTF-8, for drawing and for the screen reader.
std::string FieldAsUtf8(std::string_view field);

// The start of a field's text that fits maxBytes bytes: UTF-8 is never cut inside a
// letter; a text in code page 437 has a letter a byte.
std::string_view FitField(std::string_view utf8, std::size_t maxBytes);

// The first `letters` characters of a field (of UTF-8, or of code page 437 a byte each).
std::string_view FirstLetters(std::string_view field, std::size_t letters);

}  // namespace text
