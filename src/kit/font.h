// Bitmap fonts: the layout of a font item, shared with the fuzz targets and tests.
//
// Item layout: two bytes whose product is the size of every character's bitmap slot; 96
// widths and 96 heights of the characters 32..127; then the 96 slots. A bitmap is H rows
// of (W + 7) / 8 bytes at the start of its slot, top row first, the high bit leftmost.
#pragma once

#include <cstdint>
#include <span>

namespace kit::detail {

inline constexpr int kFirstGlyph = 32;
inline constexpr int kGlyphCount = 96;
inline constexpr std::size_t kFontWidthsAt = 2;
inline constexpr std::size_t kFontHeightsAt = kFontWidthsAt + kGlyphCount;
inline constexpr std::size_t kFontBitmapsAt = kFontHeightsAt + kGlyphCount;

// A view of a font item that reads every byte the item does not hold as 0, so a short
// or damaged item draws blank where its bytes are missing.
class FontView {
 public:
  explicit FontView(std::span<const std::uint8_t> item) : item_(item) {}
  int Width(int code) const { return Byte(kFontWidthsAt + (code - kFirstGlyph)); }
  int Height(int code) const { return Byte(kFontHeightsAt + (code - kFirstGlyph)); }
  bool Ink(int code, int row, int column) const;

 private:
  int Byte(std::size_t at) const { return at < item_.size() ? item_[at] : 0; }
  std::span<const std::uint8_t> item_;
};

// Blank rows at the bottom of the bitmap of "A" (all of them when it has no ink).
int FontBaseLine(std::span<const std::uint8_t> item);

// What is wrong with a font item, in a few words that follow its name ("is too short to
// be a font"); null when every character's bitmap lies in its slot and every slot in the
// item, so the font draws as its header describes it. Bytes after the last slot are
// allowed.
const char* FontItemFault(std::span<const std::uint8_t> item);

}  // namespace kit::detail
