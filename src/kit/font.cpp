// The current font: InstallFont keeps a private copy of the item, so the caller may free
// its memory at once. Strings are drawn at the graphics cursor with the text's base line
// `fontBaseLine` rows below it, and without a background.
#include "kit/font.h"

#include <algorithm>
#include <string_view>

#include "kit/kit.h"
#include "kit/kit_state.h"

namespace kit {
namespace detail {

bool FontView::Ink(int code, int row, int column) const {
  const std::size_t slotSize = static_cast<std::size_t>(Byte(0)) * Byte(1);
  const std::size_t rowBytes = (static_cast<std::size_t>(Width(code)) + 7) / 8;
  const std::size_t at = kFontBitmapsAt + static_cast<std::size_t>(code - kFirstGlyph) * slotSize +
                         static_cast<std::size_t>(row) * rowBytes + column / 8;
  return (Byte(at) & (0x80 >> (column % 8))) != 0;
}

const char* FontItemFault(std::span<const std::uint8_t> item) {
  if (item.size() < kFontBitmapsAt) return "is too short to be a font";
  const std::size_t slotSize = static_cast<std::size_t>(item[0]) * item[1];
  if (slotSize == 0) return "has no room for its characters";
  if (item.size() < kFontBitmapsAt + kGlyphCount * slotSize) {
    return "is shorter than its header says";
  }
  const FontView font(item);
  for (int code = kFirstGlyph; code < kFirstGlyph + kGlyphCount; ++code) {
    const std::size_t rowBytes = (static_cast<std::size_t>(font.Width(code)) + 7) / 8;
    if (rowBytes * static_cast<std::size_t>(font.Height(code)) > slotSize) {
      return "has a character larger than its header allows";
    }
  }
  return nullptr;
}

int FontBaseLine(std::span<const std::uint8_t> item) {
  const FontView font(item);
  const int width = font.Width('A');
  const int height = font.Height('A');
  int blank = 0;
  for (int row = height - 1; row >= 0; --row, ++blank) {
    for (int column = 0; column < width; ++column)
      if (font.Ink('A', row, column)) return blank;
  }
  return blank;
}

}  // namespace detail

namespace {

constexpr std::uint8_t kEscape = 127;

// Walks the first n bytes of text by the font's rules: glyphs 32..126 are drawn, bytes
// below 32 and from 128 up are skipped, and 127 takes the next byte as an escape
// ("_" switches underlining, any other byte is a colour). An escape at the very end has
// no byte to act on and is dropped.
template <typename OnGlyph, typename OnEscape>
void WalkText(std::string_view text, int n, OnGlyph onGlyph, OnEscape onEscape) {
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < count; ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (c == kEscape) {
      if (i + 1 < count) onEscape(static_cast<std::uint8_t>(text[++i]));
    } else if (c >= 32 && c < kEscape) {
      onGlyph(c);
    }
  }
}

}  // namespace

int InstallFont(std::span<const std::uint8_t> item) {
  detail::State& s = detail::S();
  s.font.assign(item.begin(), item.end());
  s.fontBaseLine = detail::FontBaseLine(s.font);
  return ++s.fontsInstalled;
}

void DrawFontString(std::string_view text, int n) {
  detail::State& s = detail::S();
  if (n <= 0 || s.fontsInstalled == 0) return;
  const detail::FontView font(s.font);
  const int y = s.cursorY;
  const int bottom = y + s.fontBaseLine;
  int x = s.cursorX;
  int underlineFrom = x;

  auto drawUnderline = [&] {
    const int from = std::max(underlineFrom, 0), to = std::min(x, detail::kWidth);
    for (int ux = from; ux < to; ++ux)
      detail::Plot(0, ux, bottom + 2, static_cast<std::uint8_t>(s.colour));
  };

  WalkText(
      text, n,
      [&](int c) {
        const int width = font.Width(c);
        const int height = font.Height(c);
        const int top = bottom - height + 1;
        // Only the part of the glyph that lies on the page is looked at.
        const int firstRow = std::max(0, -top), endRow = std::min(height, detail::kHeight - top);
        const int firstColumn = std::max(0, -x), endColumn = std::min(width, detail::kWidth - x);
        for (int row = firstRow; row < endRow; ++row) {
          for (int column = firstColumn; column < endColumn; ++column)
            if (font.Ink(c, row, column))
              detail::Plot(0, x + column, top + row, static_cast<std::uint8_t>(s.colour));
        }
        x += width;
      },
      [&](std::uint8_t b) {
        if (b != '_') {
          s.colour = b;
        } else if (s.underline) {
          drawUnderline();
          s.underline = false;
        } else {
          s.underline = true;
          underlineFrom = x;
        }
      });

  // Underlining still on at the end covers this string and carries on into the next.
  if (s.underline) drawUnderline();
  s.cursorX = x;
}

int FontStringWidth(std::string_view text, int n) {
  const detail::State& s = detail::S();
  if (n <= 0 || s.fontsInstalled == 0) return 0;
  const detail::FontView font(s.font);
  int width = 0;
  const auto addWidth = [&](int c) { width += font.Width(c); };
  WalkText(text, n, addWidth, [](std::uint8_t) {});
  return width;
}

}  // namespace kit
