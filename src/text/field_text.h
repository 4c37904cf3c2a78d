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

// The start of a UTF-8 text that fits a field of maxBytes bytes, never cut inside a
// letter.
std::string_view FitField(std::string_view utf8, std::size_t maxBytes);

}  // namespace text
