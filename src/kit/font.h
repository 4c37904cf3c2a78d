// Bitmap fonts: the layout of a font item, shared with the fuzz targets, the tests and the
// art builder.
//
// Item layout: two bytes whose product is the size of every character's bitmap slot; 96
// widths and 96 heights of the characters 32..127; then the 96 slots. A bitmap is H rows
// of (W + 7) / 8 bytes at the start of its slot, top row first, the high bit leftmost.
//
// Letters beyond ASCII follow in an extension, right after the 96th slot (an item that
// ends there has none and draws as it always has):
//
//   2 bytes   factors of the extension's slot size, as in the item's first two bytes
//   2 bytes   N, the number of extension glyphs, low byte first
//   2N bytes  their code points (U+0080..U+FFFF), low byte first, in rising order
//   N bytes   widths
//   N bytes   heights
//   N bytes   drops: rows of the glyph that hang below the bottom row of the 96 glyphs
//             (a cedilla under a font that has no descent)
//   N slots   bitmaps, laid out as above
//
// A glyph is drawn with its bottom row `drop` rows under the text's base line + the
// font's descent, so a taller glyph (a capital with an accent) reaches higher, never lower.
// An extension that does not fit the item, or is out of order, is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kit::detail {

inline constexpr int kFirstGlyph = 32;
inline constexpr int kGlyphCount = 96;
inline constexpr std::size_t kFontWidthsAt = 2;
inline constexpr std::size_t kFontHeightsAt = kFontWidthsAt + kGlyphCount;
inline constexpr std::size_t kFontBitmapsAt = kFontHeightsAt + kGlyphCount;
// The extension's own header: slot factors and the glyph count.
inline constexpr std::size_t kExtensionHeader = 4;

// One glyph of a font: where its bitmap is and how large it is.
struct GlyphBox {
  int width = 0;
  int height = 0;
  int drop = 0;
  std::size_t bitmapAt = 0;
};

// A view of a font item that reads every byte the item does not hold as 0, so a short
// or damaged item draws blank where its bytes are missing.
class FontView {
 public:
  explicit FontView(std::span<const std::uint8_t> item);
  // The glyph of a character: 32..127 from the 96, code points from 128 up from the
  // extension; false when the font has none (below 32, or a letter it lacks).
  bool Find(char32_t point, GlyphBox& box) const;
  int Width(int code) const { return Byte(kFontWidthsAt + (code - kFirstGlyph)); }
  int Height(int code) const { return Byte(kFontHeightsAt + (code - kFirstGlyph)); }
  bool Ink(int code, int row, int column) const;
  bool Ink(const GlyphBox& box, int row, int column) const;
  // Glyphs in the extension (0 when there is none).
  std::size_t ExtensionCount() const { return extensionCount_; }

 private:
  int Byte(std::size_t at) const { return at < item_.size() ? item_[at] : 0; }
  std::span<const std::uint8_t> item_;
  std::size_t extensionAt_ = 0;  // the extension header, when extensionCount_ > 0
  std::size_t extensionCount_ = 0;
};

// Where the extension of a well-formed item starts (its length when there is none).
std::size_t FontExtensionAt(std::span<const std::uint8_t> item);

// Blank rows at the bottom of the bitmap of "A" (all of them when it has no ink).
int FontBaseLine(std::span<const std::uint8_t> item);

// What is wrong with a font item, in a few words that follow its name ("is too short to
// be a font"); null when every character's bitmap lies in its slot and every slot in the
// item, so the font draws as its header describes it. Bytes after the last slot are
// allowed: an extension, or anything else, which is then not read.
const char* FontItemFault(std::span<const std::uint8_t> item);

}  // namespace kit::detail
