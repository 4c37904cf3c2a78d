// UTF-8, the encoding of every text the game keeps and draws: decoding that refuses what
// is not UTF-8 (so a field written by the PC in its own character set is told apart), and
// cutting a text to a number of bytes without ever splitting a letter.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// One decoded character and the bytes it took.
struct Decoded {
  char32_t point = 0;
  std::size_t length = 0;
};

// The character that starts at `at`, or nothing when the bytes there are not a shortest,
// complete UTF-8 sequence of a Unicode scalar value (surrogates and values past U+10FFFF
// are refused).
std::optional<Decoded> DecodeAt(std::string_view bytes, std::size_t at);

// Whether every byte belongs to a well-formed sequence. ASCII is valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The code points of valid UTF-8; undecodable bytes are passed over.
std::u32string DecodeUtf8(std::string_view bytes);

void AppendUtf8(std::string& out, char32_t point);
std::string EncodeUtf8(std::u32string_view points);

// The longest start of `bytes` that is at most `maxBytes` long and ends on a character
// boundary (a byte that does not continue a sequence starts one).
std::size_t FitBytes(std::string_view bytes, std::size_t maxBytes);

// The length in bytes of the last character, so that Backspace takes a whole letter
// (1 for a stray byte, 0 for an empty text).
std::size_t LastCharacterLength(std::string_view bytes);

}  // namespace text
