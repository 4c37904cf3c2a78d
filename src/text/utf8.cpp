#include "text/utf8.h"

namespace text {

std::optional<Decoded> DecodeAt(std::string_view bytes, std::size_t at) {
  if (at >= bytes.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t point = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, point = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, point = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, point = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;  // a continuation byte, or a lead byte UTF-8 never uses
  }
  if (bytes.size() - at < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (next & 0x3F);
  }
  if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return std::nullopt;
  return Decoded{point, length};
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::optional<Decoded> d = DecodeAt(bytes, at);
    if (!d) return false;
    at += d->length;
  }
  return true;
}

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string points;
  for (std::size_t at = 0; at < bytes.size();) {
    if (const std::optional<Decoded> d = DecodeAt(bytes, at)) {
      points.push_back(d->point);
      at += d->length;
    } else {
      ++at;
    }
  }
  return points;
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (point >> 6)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view points) {
  std::string out;
  for (const char32_t p : points) AppendUtf8(out, p);
  return out;
}

namespace {
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t FitBytes(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return bytes.size();
  // The character the limit falls into starts at most three bytes before it; the text is
  // cut before that character when the limit would split it, and at the limit otherwise
  // (between characters, or among stray bytes).
  std::size_t start = maxBytes;
  while (start > 0 && maxBytes - start < 3 && Continues(bytes[start])) --start;
  const std::optional<Decoded> d = DecodeAt(bytes, start);
  return d && start < maxBytes && start + d->length > maxBytes ? start : maxBytes;
}

std::size_t LastCharacterLength(std::string_view bytes) {
  for (std::size_t length = 1; length <= 4 && length <= bytes.size(); ++length) {
    const std::size_t at = bytes.size() - length;
    if (Continues(bytes[at])) continue;
    const std::optional<Decoded> d = DecodeAt(bytes, at);
    return d && d->length == length ? length : 1;
  }
  return bytes.empty() ? 0 : 1;
}

}  // namespace text
