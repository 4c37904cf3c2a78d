// The current font: InstallFont keeps a private copy of the item, so the caller may free
// its memory at once. Strings are drawn at the graphics cursor with the text's base line
// `fontBaseLine` rows below it, and without a background.
#include "kit/font.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "kit/kit.h"
#include "kit/kit_state.h"
#include "text/utf8.h"

namespace kit {
namespace detail {

namespace {

std::size_t Little16(std::span<const std::uint8_t> item, std::size_t at) {
  return item[at] | static_cast<std::size_t>(item[at + 1]) << 8;
}

// The extension's glyph count when the bytes at `at` hold a whole, ordered extension.
std::size_t CountExtension(std::span<const std::uint8_t> item, std::size_t at) {
  if (item.size() < at + kExtensionHeader) return 0;
  const std::size_t slotSize = static_cast<std::size_t>(item[at]) * item[at + 1];
  const std::size_t count = Little16(item, at + 2);
  const std::size_t tables = count * 5;
  if (count == 0 || slotSize == 0 || item.size() - at - kExtensionHeader < tables) return 0;
  if ((item.size() - at - kExtensionHeader - tables) / slotSize < count) return 0;
  const std::size_t points = at + kExtensionHeader;
  std::size_t last = 0x7F;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t point = Little16(item, points + 2 * i);
    if (point <= last) return 0;
    last = point;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t rowBytes = (static_cast<std::size_t>(item[points + 2 * count + i]) + 7) / 8;
    if (rowBytes * item[points + 3 * count + i] > slotSize) return 0;
  }
  return count;
}

}  // namespace

std::size_t FontExtensionAt(std::span<const std::uint8_t> item) {
  if (item.size() < kFontBitmapsAt) return item.size();
  return std::min(item.size(),
                  kFontBitmapsAt + kGlyphCount * static_cast<std::size_t>(item[0]) * item[1]);
}

FontView::FontView(std::span<const std::uint8_t> item) : item_(item) {
  if (FontItemFault(item) != nullptr) return;
  extensionAt_ = FontExtensionAt(item);
  extensionCount_ = CountExtension(item, extensionAt_);
}

bool FontView::Find(char32_t point, GlyphBox& box) const {
  if (point < static_cast<char32_t>(kFirstGlyph)) return false;
  if (point < static_cast<char32_t>(kFirstGlyph + kGlyphCount)) {
    const int code = static_cast<int>(point);
    const std::size_t slotSize = static_cast<std::size_t>(Byte(0)) * Byte(1);
    box = {Width(code), Height(code), 0,
           kFontBitmapsAt + static_cast<std::size_t>(code - kFirstGlyph) * slotSize};
    return true;
  }
  if (extensionCount_ == 0 || point > 0xFFFF) return false;
  const std::size_t points = extensionAt_ + kExtensionHeader;
  std::size_t low = 0, high = extensionCount_;
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    const std::size_t at = Little16(item_, points + 2 * mid);
    if (at == point) {
      const std::size_t n = extensionCount_;
      const std::size_t slotSize =
          static_cast<std::size_t>(item_[extensionAt_]) * item_[extensionAt_ + 1];
      box = {item_[points + 2 * n + mid], item_[points + 3 * n + mid], item_[points + 4 * n + mid],
             points + 5 * n + mid * slotSize};
      return true;
    }
    if (at < point) low = mid + 1;
    else high = mid;
  }
  return false;
}

bool FontView::Ink(const GlyphBox& box, int row, int column) const {
  const std::size_t rowBytes = (static_cast<std::size_t>(box.width) + 7) / 8;
  const std::size_t at = box.bitmapAt + static_cast<std::size_t>(row) * rowBytes + column / 8;
  return (Byte(at) & (0x80 >> (column % 8))) != 0;
}

bool FontView::Ink(int code, int row, int column) const {
  const std::size_t slotSize = static_cast<std::size_t>(Byte(0)) * Byte(1);
  const GlyphBox box{Width(code), Height(code), 0,
                     kFontBitmapsAt + static_cast<std::size_t>(code - kFirstGlyph) * slotSize};
  return Ink(box, row, column);
}

const char* FontItemFault(std::span<const std::uint8_t> item) {
  if (item.size() < kFontBitmapsAt) return "is too short to be a font";
  const std::size_t slotSize = static_cast<std::size_t>(item[0]) * item[1];
  if (slotSize == 0) return "has no room for its characters";
  if (item.size() < kFontBitmapsAt + kGlyphCount * slotSize) {
    return "is shorter than its header says";
  }
  for (std::size_t i = 0; i < kGlyphCount; ++i) {
    const std::size_t rowBytes = (static_cast<std::size_t>(item[kFontWidthsAt + i]) + 7) / 8;
    if (rowBytes * item[kFontHeightsAt + i] > slotSize) {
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

// Walks the first n bytes of text by the font's rules: text is UTF-8; glyphs 32..126 are
// drawn, and the letters from 128 up that the font's extension has; control codes, letters
// the font lacks and bytes that are not UTF-8 are skipped. 127 takes the next byte as an
// escape ("_" switches underlining, any other byte is a colour). An escape at the very end
// has no byte to act on and is dropped; a letter cut by n is not drawn.
template <typename OnGlyph, typename OnEscape>
void WalkText(const detail::FontView& font, std::string_view text, int n, OnGlyph onGlyph,
              OnEscape onEscape) {
  const std::string_view walked = text.substr(0, static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < walked.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(walked[i]);
    detail::GlyphBox box;
    if (c == kEscape) {
      if (i + 1 < walked.size()) onEscape(static_cast<std::uint8_t>(walked[++i]));
    } else if (c >= 32 && c < kEscape) {
      if (font.Find(c, box)) onGlyph(box);
    } else if (c >= 0x80) {
      const std::optional<text::Decoded> letter = text::DecodeAt(walked, i);
      if (!letter) continue;
      if (font.Find(letter->point, box)) onGlyph(box);
      i += letter->length - 1;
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
      font, text, n,
      [&](const detail::GlyphBox& glyph) {
        const int width = glyph.width;
        const int height = glyph.height;
        const int top = bottom + glyph.drop - height + 1;
        // Only the part of the glyph that lies on the page is looked at.
        const int firstRow = std::max(0, -top), endRow = std::min(height, detail::kHeight - top);
        const int firstColumn = std::max(0, -x), endColumn = std::min(width, detail::kWidth - x);
        for (int row = firstRow; row < endRow; ++row) {
          for (int column = firstColumn; column < endColumn; ++column)
            if (font.Ink(glyph, row, column))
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
  WalkText(
      font, text, n, [&](const detail::GlyphBox& glyph) { width += glyph.width; },
      [](std::uint8_t) {});
  return width;
}

}  // namespace kit
