#include "kit/library_gif.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "kit/byte_cursor.h"
#include "kit/kit.h"
#include "kit/kit_state.h"

namespace kit::detail {
namespace {

constexpr int kMaxCodes = 4096;

using Reader = ByteCursor;

// Skips a chain of data sub-blocks up to its empty terminator.
void SkipSubBlocks(Reader& in) {
  for (int n = in.Byte(); n != 0 && !in.Spent(); n = in.Byte()) {
    in.Skip(static_cast<std::size_t>(n));
  }
}

// Hands out the bits of the image data's sub-blocks, least significant bit first.
class CodeReader {
 public:
  explicit CodeReader(Reader& in) : in_(in) {}
  // -1 when the data ends.
  int Code(int bits) {
    while (count_ < bits) {
      if (left_ == 0) {
        if (ended_) return -1;
        left_ = in_.Byte();
        if (left_ == 0 || in_.Spent()) {
          ended_ = true;
          return -1;
        }
      }
      const std::uint8_t b = in_.Byte();
      if (in_.Spent()) {
        ended_ = true;
        return -1;
      }
      --left_;
      buffer_ |= static_cast<std::uint32_t>(b) << count_;
      count_ += 8;
    }
    const int code = static_cast<int>(buffer_ & ((1u << bits) - 1));
    buffer_ >>= bits;
    count_ -= bits;
    return code;
  }

 private:
  Reader& in_;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
  int left_ = 0;
  bool ended_ = false;
};

void LoadColourTable(Reader& in, int entries) {
  std::array<std::uint8_t, 768> rgb{};
  for (int i = 0; i < entries * 3; ++i) rgb[i] = static_cast<std::uint8_t>(in.Byte() >> 2);
  if (!in.Spent()) SetPalette(0, entries, rgb.data());
}

// Places decoded pixels row by row, in the four passes of an interlaced image when asked.
class PixelSink {
 public:
  PixelSink(int left, int top, int width, int height, bool interlaced, int transparent)
      : left_(left),
        top_(top),
        width_(width),
        height_(height),
        interlaced_(interlaced),
        transparent_(transparent) {}
  bool Full() const { return row_ >= height_ || width_ <= 0; }
  void Put(std::uint8_t colour) {
    if (Full()) return;
    if (colour != transparent_) Plot(0, left_ + x_, top_ + row_, colour);
    if (++x_ < width_) return;
    x_ = 0;
    NextRow();
  }

 private:
  void NextRow() {
    if (!interlaced_) {
      ++row_;
      return;
    }
    static constexpr int kStart[] = {0, 4, 2, 1};
    static constexpr int kStep[] = {8, 8, 4, 2};
    row_ += kStep[pass_];
    while (row_ >= height_ && pass_ < 3) row_ = kStart[++pass_];
  }

  int left_, top_, width_, height_;
  bool interlaced_;
  int transparent_;
  int x_ = 0, row_ = 0, pass_ = 0;
};

void DecodeImage(Reader& in, PixelSink& out) {
  const int minimumBits = in.Byte();
  if (in.Spent() || minimumBits < 1 || minimumBits > 8) return;
  const int clear = 1 << minimumBits;
  const int end = clear + 1;

  std::vector<std::uint16_t> prefix(kMaxCodes);
  std::vector<std::uint8_t> suffix(kMaxCodes);
  std::vector<std::uint8_t> first(kMaxCodes);
  // A code's string, last colour first. Prefix chains only ever lead to smaller codes, so
  // a string is at most every code long, with the colour added for a code being defined.
  // An array rather than a growing vector: this runs once per pixel, and the page's
  // size-optimised build calls the vector's every push and pop.
  std::array<std::uint8_t, kMaxCodes + 1> stack;
  std::size_t depth = 0;
  for (int i = 0; i < clear; ++i) {
    suffix[i] = static_cast<std::uint8_t>(i);
    first[i] = static_cast<std::uint8_t>(i);
  }

  CodeReader codes(in);
  int bits = minimumBits + 1;
  int next = end + 1;
  int previous = -1;
  while (!out.Full()) {
    const int code = codes.Code(bits);
    if (code < 0 || code == end) return;
    if (code == clear) {
      bits = minimumBits + 1;
      next = end + 1;
      previous = -1;
      continue;
    }
    if (previous < 0) {
      if (code >= clear) return;  // the first code after a clear must be a colour
      out.Put(static_cast<std::uint8_t>(code));
      previous = code;
      continue;
    }
    if (code > next || (code == next && next >= kMaxCodes)) return;  // damaged data

    // The string of the code, or for the code being defined right now the previous
    // string and its own first colour.
    int walk = code;
    if (code == next) {
      stack[depth++] = first[previous];
      walk = previous;
    }
    while (walk >= clear) {
      if (depth == stack.size() - 1) return;  // no such chain in a sound file
      stack[depth++] = suffix[walk];
      walk = prefix[walk];
    }
    const auto head = static_cast<std::uint8_t>(walk);  // the string's first colour
    stack[depth++] = head;
    while (depth > 0) out.Put(stack[--depth]);

    if (next < kMaxCodes) {
      prefix[next] = static_cast<std::uint16_t>(previous);
      suffix[next] = head;
      first[next] = first[previous];
      ++next;
      if (next == (1 << bits) && bits < 12) ++bits;
    }
    previous = code;
  }
}

}  // namespace

int DrawGif(std::span<const std::uint8_t> item) {
  if (item.size() < 6 ||
      (std::memcmp(item.data(), "GIF87a", 6) != 0 && std::memcmp(item.data(), "GIF89a", 6) != 0))
    return -3;
  Reader in(item);
  in.Skip(6);
  in.Word();  // the logical screen's size: the image says where it goes
  in.Word();
  const int flags = in.Byte();
  in.Skip(2);  // background colour and aspect
  const bool globalTable = flags & 0x80;
  const int globalEntries = 2 << (flags & 7);
  std::size_t globalAt = 0;
  if (globalTable) {
    globalAt = 13;
    in.Skip(static_cast<std::size_t>(globalEntries) * 3);
  }

  int transparent = -1;
  while (!in.Spent()) {
    const int block = in.Byte();
    if (block == 0x21) {  // extension
      const int label = in.Byte();
      if (label == 0xF9) {  // graphic control: the transparent colour
        const int size = in.Byte();
        const int packed = in.Byte();
        in.Skip(2);
        const int index = in.Byte();
        in.Skip(static_cast<std::size_t>(std::max(0, size - 4)));
        transparent = (packed & 1) ? index : -1;
      }
      SkipSubBlocks(in);
    } else if (block == 0x2C) {  // the image
      const int left = in.Word();
      const int top = in.Word();
      const int width = in.Word();
      const int height = in.Word();
      const int imageFlags = in.Byte();
      if (in.Spent()) return 0;
      if (imageFlags & 0x80) {
        LoadColourTable(in, 2 << (imageFlags & 7));
      } else if (globalTable) {
        Reader table(item.subspan(globalAt));
        LoadColourTable(table, globalEntries);
      }
      PixelSink sink(left, top, width, height, imageFlags & 0x40, transparent);
      DecodeImage(in, sink);
      return 0;
    } else {
      return 0;  // the trailer, or something that is not a block: no image
    }
  }
  return 0;
}

}  // namespace kit::detail
