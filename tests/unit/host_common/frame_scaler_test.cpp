// The picture enlarged into the window: every output pixel shows the screen pixel a click
// there would land on, parts are drawn where the whole would draw them and nowhere else,
// and narrower pixel formats get the right bytes.
#include "frame_scaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace host_common {
namespace {

std::vector<std::uint32_t> Numbered(int w, int h) {
  std::vector<std::uint32_t> p(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = 0x01000000u + static_cast<std::uint32_t>(i);
  return p;
}

struct Output {
  Output(int w, int h, int bpp)
      : w(w), h(h), bpp(bpp), bytes(static_cast<std::size_t>(w) * h * bpp, 0xEE) {}
  std::uint32_t At(int x, int y) const {
    std::uint32_t v = 0;
    std::memcpy(&v, &bytes[(static_cast<std::size_t>(y) * w + x) * bpp], bpp);
    return v;
  }
  int Pitch() const { return w * bpp; }
  int w, h, bpp;
  std::vector<std::uint8_t> bytes;
};

TEST(FrameScaler, EveryOutputPixelShowsTheScreenPixelAClickThereReaches) {
  const struct {
    int sourceW, sourceH, outW, outH;
  } cases[] = {
      {320, 200, 960, 720},    // the starting window
      {320, 200, 1920, 1080},  // full HD, bars left and right
      {320, 200, 330, 250},    // barely x1
      {640, 400, 960, 720},    // the text screen, 1.5 output pixels a column
      {640, 400, 320, 240},    // the text screen shrunk: some columns show nowhere
  };
  for (const auto& c : cases) {
    const Rect target = FitPicture(c.outW, c.outH);
    const FrameScaler scaler(c.sourceW, c.sourceH, target);
    const std::vector<std::uint32_t> source = Numbered(c.sourceW, c.sourceH);
    Output out(c.outW, c.outH, 4);
    scaler.Scale(source.data(), {0, 0, c.sourceW, c.sourceH}, out.bytes.data(), out.Pitch(), 4);
    EXPECT_EQ(scaler.OutputOf({0, 0, c.sourceW, c.sourceH}), target);
    for (int y = 0; y < c.outH; ++y) {
      for (int x = 0; x < c.outW; ++x) {
        const bool inside =
            x >= target.x && x < target.x + target.w && y >= target.y && y < target.y + target.h;
        if (!inside) {
          ASSERT_EQ(out.At(x, y), 0xEEEEEEEEu) << "bar at " << x << "," << y;
          continue;
        }
        int sx = 0, sy = 0;
        OutputToScreen(target, c.sourceW, c.sourceH, x, y, sx, sy);
        ASSERT_EQ(out.At(x, y), source[sy * c.sourceW + sx])
            << c.sourceW << " in " << c.outW << " at " << x << "," << y;
      }
    }
  }
}

TEST(FrameScaler, APartIsDrawnExactlyWhereTheWholeDrawsIt) {
  const Rect target = FitPicture(1000, 760);
  const FrameScaler scaler(320, 200, target);
  const std::vector<std::uint32_t> source = Numbered(320, 200);
  Output whole(1000, 760, 4), part(1000, 760, 4);
  scaler.Scale(source.data(), {0, 0, 320, 200}, whole.bytes.data(), whole.Pitch(), 4);
  const Rect r{101, 57, 17, 3};
  scaler.Scale(source.data(), r, part.bytes.data(), part.Pitch(), 4);
  const Rect o = scaler.OutputOf(r);
  EXPECT_EQ(o.w, 17 * 3);
  for (int y = 0; y < 760; ++y) {
    for (int x = 0; x < 1000; ++x) {
      const bool inPart = x >= o.x && x < o.x + o.w && y >= o.y && y < o.y + o.h;
      ASSERT_EQ(part.At(x, y), inPart ? whole.At(x, y) : 0xEEEEEEEEu) << x << "," << y;
    }
  }
  // The parts of a picture cut in rows tile the whole output without a gap or overlap.
  int rows = 0;
  for (int y = 0; y < 200; ++y) rows += scaler.OutputOf({0, y, 320, 1}).h;
  EXPECT_EQ(rows, target.h);
  EXPECT_EQ(scaler.OutputOf({400, 0, 5, 5}), Rect{});
}

TEST(FrameScaler, NarrowPixelFormatsGetTheirOwnBytes) {
  const FrameScaler scaler(320, 200, FitPicture(320, 240));
  std::vector<std::uint32_t> source(320 * 200, 0x00ABCDEF);
  for (int bpp : {1, 2, 3}) {
    Output out(320, 240, bpp);
    scaler.Scale(source.data(), {0, 0, 320, 200}, out.bytes.data(), out.Pitch(), bpp);
    const std::uint32_t mask = bpp == 3 ? 0xFFFFFFu : (1u << (8 * bpp)) - 1;
    EXPECT_EQ(out.At(5, 5), 0x00ABCDEFu & mask) << bpp;
    EXPECT_EQ(out.At(319, 239), 0x00ABCDEFu & mask) << bpp;
  }
}

}  // namespace
}  // namespace host_common
