// FLI (0xAF11) and FLC (0xAF12) animations: a 128-byte header, then frames of chunks
// that set colours or change pixels of the previous frame.
#include "kit/library_flic.h"

#include <algorithm>
#include <array>

#include "kit/byte_cursor.h"
#include "kit/kit.h"
#include "kit/kit_state.h"

namespace kit::detail {
namespace {

constexpr int kFliMagic = 0xAF11;
constexpr int kFlcMagic = 0xAF12;
constexpr int kFrameMagic = 0xF1FA;

// The chunk types a frame may hold; any other type is skipped.
enum ChunkType {
  kColour256 = 4,
  kDeltaFlc = 7,
  kColour64 = 11,
  kDeltaFli = 12,
  kBlack = 13,
  kByteRun = 15,
  kCopy = 16,
};

using Cursor = ByteCursor;

struct Frame {
  int width, height;
};

void Colours(Cursor& in, bool sixBit) {
  std::array<std::uint8_t, 768> rgb;
  GetPalette(0, 256, rgb.data());
  const int packets = in.Word();
  int index = 0;
  for (int p = 0; p < packets && !in.Spent() && index < 256; ++p) {
    index += in.Byte();
    int count = in.Byte();
    if (count == 0) count = 256;
    for (int i = 0; i < count && index < 256; ++i, ++index) {
      for (int c = 0; c < 3; ++c) {
        const std::uint8_t v = in.Byte();
        rgb[index * 3 + c] = static_cast<std::uint8_t>(sixBit ? v & 63 : v >> 2);
      }
    }
  }
  SetPalette(0, 256, rgb.data());
}

void Put(int x, int y, std::uint8_t colour) { Plot(0, x, y, colour); }

void ByteRun(Cursor& in, const Frame& f) {
  for (int y = 0; y < f.height && !in.Spent(); ++y) {
    in.Byte();  // packet count: unreliable, the width decides
    for (int x = 0; x < f.width && !in.Spent();) {
      const int type = in.SignedByte();
      if (type >= 0) {
        const std::uint8_t colour = in.Byte();
        for (int i = 0; i < type && x < f.width; ++i) Put(x++, y, colour);
      } else {
        for (int i = 0; i < -type && x < f.width && !in.Spent(); ++i) Put(x++, y, in.Byte());
      }
    }
  }
}

void DeltaFli(Cursor& in, const Frame& f) {
  const int firstLine = in.Word();
  const int lines = in.Word();
  for (int l = 0, y = firstLine; l < lines && y < f.height && !in.Spent(); ++l, ++y) {
    const int packets = in.Byte();
    int x = 0;
    for (int p = 0; p < packets && !in.Spent(); ++p) {
      x += in.Byte();
      const int type = in.SignedByte();
      if (type >= 0) {
        for (int i = 0; i < type && !in.Spent(); ++i) Put(x++, y, in.Byte());
      } else {
        const std::uint8_t colour = in.Byte();
        for (int i = 0; i < -type; ++i) Put(x++, y, colour);
      }
    }
  }
}

void DeltaFlc(Cursor& in, const Frame& f) {
  const int lines = in.Word();
  int y = 0;
  for (int l = 0; l < lines && y < f.height && !in.Spent();) {
    const int op = in.SignedWord();
    if (in.Spent()) return;
    if ((op & 0xC000) == 0xC000) {  // skip lines
      y += -op;
      continue;
    }
    if ((op & 0xC000) == 0x8000) {  // last pixel of the line (odd widths)
      Put(f.width - 1, y, static_cast<std::uint8_t>(op & 0xFF));
      continue;
    }
    int x = 0;
    for (int p = 0; p < op && !in.Spent(); ++p) {
      x += in.Byte();
      const int type = in.SignedByte();
      if (type >= 0) {
        for (int i = 0; i < type && !in.Spent(); ++i) {
          Put(x++, y, in.Byte());
          Put(x++, y, in.Byte());
        }
      } else {
        const std::uint8_t a = in.Byte(), b = in.Byte();
        for (int i = 0; i < -type; ++i) {
          Put(x++, y, a);
          Put(x++, y, b);
        }
      }
    }
    ++y;
    ++l;
  }
}

void Copy(Cursor& in, const Frame& f) {
  for (int y = 0; y < f.height && !in.Spent(); ++y)
    for (int x = 0; x < f.width && !in.Spent(); ++x) Put(x, y, in.Byte());
}

// Draws one frame's chunks; false when the frame is damaged.
bool DrawFrame(Cursor& in, int chunks, const Frame& f) {
  for (int c = 0; c < chunks; ++c) {
    const std::uint32_t size = in.Long();
    const int type = in.Word();
    if (in.Spent() || size < 6) return false;
    Cursor chunk = in.Take(size - 6);
    switch (type) {
      case kColour256: Colours(chunk, false); break;
      case kColour64: Colours(chunk, true); break;
      case kDeltaFlc: DeltaFlc(chunk, f); break;
      case kDeltaFli: DeltaFli(chunk, f); break;
      case kBlack:
        for (int y = 0; y < std::min(f.height, kHeight); ++y)
          for (int x = 0; x < std::min(f.width, kWidth); ++x) Put(x, y, 0);
        break;
      case kByteRun: ByteRun(chunk, f); break;
      case kCopy: Copy(chunk, f); break;
      default: break;  // postage stamps and the like: nothing to show
    }
    if (in.Spent()) return false;
  }
  return true;
}

}  // namespace

int PlayFlic(std::span<const std::uint8_t> item,
             const std::function<void(std::int64_t micros)>& wait) {
  Cursor header(item);
  const std::uint32_t fileSize = header.Long();
  const int magic = header.Word();
  const int frames = header.Word();
  Frame f{header.Word(), header.Word()};
  header.Word();  // depth
  header.Word();  // flags
  const std::uint32_t speed = header.Long();
  if (item.size() < 128 || (magic != kFliMagic && magic != kFlcMagic)) return -3;
  (void)fileSize;

  // FLI speeds count 1/70 s; FLC speeds are milliseconds.
  const bool flc = magic == kFlcMagic;
  auto micros = [flc](std::uint32_t delay) -> std::int64_t {
    return flc ? std::int64_t{delay} * 1000 : std::int64_t{delay & 0xFFFF} * 1'000'000 / 70;
  };

  std::size_t first = 128;
  if (flc) {
    Cursor offsets(item.subspan(80));
    const std::uint32_t frame1 = offsets.Long();
    if (frame1 != 0) first = frame1;
  }
  if (first >= item.size()) return 0;

  Cursor in(item.subspan(first));
  for (int n = 0; n < frames; ++n) {
    const std::uint32_t size = in.Long();
    const int type = in.Word();
    if (in.Spent() || size < 16) return 0;
    Cursor frame = in.Take(size - 6);
    if (type != kFrameMagic) {  // a prefix chunk or something unknown: not a frame
      --n;
      if (in.Spent()) return 0;
      continue;
    }
    const int chunks = frame.Word();
    const int delay = frame.Word();
    frame.Skip(6);
    if (!DrawFrame(frame, chunks, f)) return 0;
    if (n + 1 < frames) wait(micros(flc && delay ? static_cast<std::uint32_t>(delay) : speed));
  }
  return 0;
}

}  // namespace kit::detail
