#include "text/field_text.h"

#include "text/code_page_437.h"
#include "text/utf8.h"

namespace text {

std::u32string FieldCharacters(std::string_view field) {
  if (IsValidUtf8(field)) return DecodeUtf8(field);
  std::u32string points;
  for (const char c : field) points.push_back(FromCodePage437(static_cast<std::uint8_t>(c)));
  return points;
}

std::string FieldAsUtf8(std::string_view field) {
  if (IsValidUtf8(field)) return std::string(field);
  return EncodeUtf8(FieldCharacters(field));
}

std::string_view FitField(std::string_view field, std::size_t maxBytes) {
  if (!IsValidUtf8(field)) return field.substr(0, maxBytes);
  return field.substr(0, FitBytes(field, maxBytes));
}

std::string_view FirstLetters(std::string_view field, std::size_t letters) {
  if (!IsValidUtf8(field)) return field.substr(0, letters);
  std::size_t at = 0;
  for (std::size_t n = 0; n < letters && at < field.size(); ++n) at += DecodeAt(field, at)->length;
  return field.substr(0, at);
}

}  // namespace text
