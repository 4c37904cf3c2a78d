// FLI and FLC animation items: every chunk kind we draw, frame delays, damaged files.
#include <gtest/gtest.h>

#include <vector>

#include "fgi/fgi_writer.h"
#include "kit/kit.h"
#include "kit/kit_state.h"
#include "kit/library_flic.h"
#include "support/fixture_kit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, static_cast<int>(v & 0xFFFF));
  Put16(b, static_cast<int>(v >> 16));
}

Bytes Chunk(int type, const Bytes& body) {
  Bytes c;
  Put32(c, static_cast<std::uint32_t>(body.size() + 6));
  Put16(c, type);
  c.insert(c.end(), body.begin(), body.end());
  return c;
}

Bytes Frame(const std::vector<Bytes>& chunks, int delay = 0) {
  Bytes body;
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes f;
  Put32(f, static_cast<std::uint32_t>(body.size() + 16));
  Put16(f, 0xF1FA);
  Put16(f, static_cast<int>(chunks.size()));
  Put16(f, delay);
  f.insert(f.end(), 6, 0);
  f.insert(f.end(), body.begin(), body.end());
  return f;
}

Bytes MakeFlic(bool flc, int width, int height, std::uint32_t speed,
               const std::vector<Bytes>& frames) {
  Bytes h;
  Put32(h, 0);
  Put16(h, flc ? 0xAF12 : 0xAF11);
  Put16(h, static_cast<int>(frames.size()));
  Put16(h, width);
  Put16(h, height);
  Put16(h, 8);
  Put16(h, 0);
  Put32(h, speed);
  h.resize(128, 0);
  if (flc) h[80] = 128;  // the first frame follows the header
  for (const Bytes& f : frames) h.insert(h.end(), f.begin(), f.end());
  const std::uint32_t size = static_cast<std::uint32_t>(h.size());
  for (int i = 0; i < 4; ++i) h[i] = static_cast<std::uint8_t>(size >> (8 * i));
  return h;
}

class Flic : public fixture::DrawingKitTest {
 protected:
  int Play(const Bytes& item) {
    return kit::detail::PlayFlic(item, [this](std::int64_t micros) { waits_.push_back(micros); });
  }
  std::vector<std::int64_t> waits_;
};

TEST_F(Flic, FliFramesBuildOnEachOther) {
  // 4x3: frame 1 sets colour 5 and fills by byte runs; frame 2 changes two pixels of row
  // 1; frame 3 holds only a postage stamp, which shows nothing.
  const Bytes colours = {1, 0, 5, 1, 63, 0, 0};  // one packet: skip 5, one colour
  const Bytes runs = {
      2, 3,
      7, static_cast<std::uint8_t>(-1),
      8,  // row 0: 7 7 7 8
      1, 4,
      9,  // row 1: 9 9 9 9
      1, static_cast<std::uint8_t>(-4),
      1, 2,
      3, 4,  // row 2: 1 2 3 4
  };
  const Bytes delta = {1, 0, 1, 0,      // from line 1, one line
                       1, 1, 2, 6, 6};  // one packet: skip 1, two literal bytes
  const Bytes item =
      MakeFlic(false, 4, 3, 7,
               {Frame({Chunk(4, colours), Chunk(15, runs)}), Frame({Chunk(12, delta)}),
                Frame({Chunk(18, Bytes(10, 0xEE))})});  // a postage stamp only
  Fill(50);
  ASSERT_EQ(Play(item), 0);
  const int expected[3][5] = {{7, 7, 7, 8, 50}, {9, 6, 6, 9, 50}, {1, 2, 3, 4, 50}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Pixel(x, y), expected[y][x]) << x << "," << y;
  std::uint8_t rgb[3];
  kit::GetPalette(5, 1, rgb);
  EXPECT_EQ(rgb[0], 63 >> 2);
  // Between three frames, two waits of 7/70 s.
  EXPECT_EQ(waits_, (std::vector<std::int64_t>{100000, 100000}));
}

TEST_F(Flic, FlcWordDeltasCopiesAndDelays) {
  const Bytes copy = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // 4x3
  const Bytes delta = {
      2,    0,     // two lines with packets
      0xFF, 0xFF,  // skip one line
      99,   0x80,  // last pixel of the line (x = 3) becomes 99
      1,    0,    0, 1,
      20,   21,  // one packet: skip 0, one word literal
      1,    0,    2, static_cast<std::uint8_t>(-1),
      30,   31,  // line 2: skip 2, repeat a word once
  };
  const Bytes colours64 = {1, 0, 0, 1, 10, 20, 30};
  const Bytes item =
      MakeFlic(true, 4, 3, 40,
               {Frame({Chunk(16, copy), Chunk(11, colours64)}, 0), Frame({Chunk(13, {})}, 15),
                Frame({Chunk(16, copy)}), Frame({Chunk(7, delta)})});
  ASSERT_EQ(Play(item), 0);
  const int expected[3][4] = {{1, 2, 3, 4}, {20, 21, 7, 99}, {9, 10, 30, 31}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(x, y), expected[y][x]) << x << "," << y;
  std::uint8_t rgb[3];
  kit::GetPalette(0, 1, rgb);
  EXPECT_EQ(rgb[2], 30);
  // The file's 40 ms, except where a frame has its own delay.
  EXPECT_EQ(waits_, (std::vector<std::int64_t>{40000, 15000, 40000}));
}

TEST_F(Flic, DamagedAnimationsStopWhereTheDamageIs) {
  const Bytes copy(12, 3);
  const Bytes good = MakeFlic(false, 4, 3, 1, {Frame({Chunk(16, copy)}), Frame({Chunk(13, {})})});
  for (std::size_t size = 0; size < good.size(); size += 3) {
    kit::SetVideoMode(kit::kGraphicsMode);
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    cut.shrink_to_fit();
    const int result = Play(cut);
    EXPECT_EQ(result, size < 128 ? -3 : 0) << size;
  }
  // Chunk sizes that claim more than the frame, a frame size of 0, a huge picture.
  Bytes lying = MakeFlic(false, 4, 3, 1, {Frame({Chunk(16, copy)})});
  lying[128 + 16] = 0xFF;
  lying[128 + 17] = 0xFF;
  EXPECT_EQ(Play(lying), 0);
  Bytes zero = good;
  std::fill(zero.begin() + 128, zero.begin() + 132, 0);
  EXPECT_EQ(Play(zero), 0);
  const Bytes huge =
      MakeFlic(false, 2000, 2000, 1, {Frame({Chunk(16, Bytes(5000, 4)), Chunk(13, {})})});
  EXPECT_EQ(Play(huge), 0);
  Bytes notFlic = good;
  notFlic[5] = 0x00;
  EXPECT_EQ(Play(notFlic), -3);
}

TEST_F(Flic, ThroughTheLibraryTheClockRuns) {
  const Bytes item = MakeFlic(
      true, 2, 1, 250,
      {Frame({Chunk(16, {4, 4})}), Frame({Chunk(16, {5, 5})}), Frame({Chunk(16, {6, 6})})});
  fgi::WriteLibrary("ANIM.FGI", {{"INTRO.FLC", 6, 0, item}});
  const int lib = kit::OpenLibrary("ANIM.FGI");
  const std::int64_t before = host_.Now();
  EXPECT_EQ(kit::ShowLibraryImage("INTRO.FLC", 0, lib), 0);
  EXPECT_EQ(host_.Now() - before, 500000);
  EXPECT_EQ(Pixel(1, 0), 6);
  kit::CloseFile(lib);
}

}  // namespace
