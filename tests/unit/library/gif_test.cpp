// GIF picture items: placement, colour tables, interlacing, transparency, LZW codes and
// damaged data.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fgi/fgi_writer.h"
#include "kit/kit.h"
#include "kit/library_gif.h"
#include "support/fixture_kit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct GifOptions {
  int left = 0, top = 0;
  bool interlaced = false;
  bool localTable = false;  // the colour table as the image's own instead of the global one
  int transparent = -1;
};

void Put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Packs codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
 public:
  void Code(int code, int bits) {
    buffer_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      data_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish(Bytes& out) {
    if (count_ > 0) data_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
    for (std::size_t at = 0; at < data_.size(); at += 255) {
      const std::size_t n = std::min<std::size_t>(255, data_.size() - at);
      out.push_back(static_cast<std::uint8_t>(n));
      out.insert(out.end(), data_.begin() + static_cast<std::ptrdiff_t>(at),
                 data_.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    out.push_back(0);
  }

 private:
  Bytes data_;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
};

// A GIF of 8-bit pixels written as plain 9-bit colour codes, with a clear code often
// enough that the decoder's table never makes the codes wider.
Bytes MakeGif(const Bytes& pixels, int width, int height, const Bytes& palette,
              const GifOptions& o = {}) {
  Bytes g = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(g, width + o.left);
  Put16(g, height + o.top);
  g.push_back(o.localTable ? 0x00 : 0xF7);  // global table of 256 entries, or none
  g.push_back(0);
  g.push_back(0);
  if (!o.localTable) g.insert(g.end(), palette.begin(), palette.end());
  if (o.transparent >= 0) {
    g.insert(g.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(o.transparent), 0});
  }
  g.push_back(0x2C);
  Put16(g, o.left);
  Put16(g, o.top);
  Put16(g, width);
  Put16(g, height);
  g.push_back(static_cast<std::uint8_t>((o.localTable ? 0x87 : 0) | (o.interlaced ? 0x40 : 0)));
  if (o.localTable) g.insert(g.end(), palette.begin(), palette.end());
  g.push_back(8);

  std::vector<int> rows;
  if (o.interlaced) {
    for (int pass = 0; pass < 4; ++pass) {
      const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
      for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    }
  } else {
    for (int y = 0; y < height; ++y) rows.push_back(y);
  }
  CodeWriter codes;
  int sinceClear = 0;
  codes.Code(256, 9);
  for (int y : rows) {
    for (int x = 0; x < width; ++x) {
      if (++sinceClear == 100) {
        codes.Code(256, 9);
        sinceClear = 1;
      }
      codes.Code(pixels[static_cast<std::size_t>(y) * width + x], 9);
    }
  }
  codes.Code(257, 9);
  codes.Finish(g);
  g.push_back(0x3B);
  return g;
}

Bytes Palette8Bit(int seed) {
  Bytes p(768);
  for (int i = 0; i < 768; ++i) p[i] = static_cast<std::uint8_t>((i * seed) & 0xFC);
  return p;
}

Bytes Pattern(int width, int height) {
  Bytes p(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return p;
}

class Gif : public fixture::DrawingKitTest {
 protected:
  static bool Shows(const Bytes& pixels, int left, int top, int width, int height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (Pixel(left + x, top + y) != pixels[static_cast<std::size_t>(y) * width + x])
          return false;
    return true;
  }
  static kit::Palette CurrentPalette() {
    kit::Palette p;
    kit::GetPalette(0, 256, p.data());
    return p;
  }
};

TEST_F(Gif, ImagesAreDrawnAtTheirPositionWithTheirColours) {
  struct Case {
    const char* what;
    GifOptions options;
  } cases[] = {
      {"global table", {30, 40, false, false, -1}},
      {"local table", {0, 0, false, true, -1}},
      {"interlaced", {100, 7, true, false, -1}},
  };
  for (const Case& c : cases) {
    kit::SetVideoMode(kit::kGraphicsMode);
    kit::MoveTo(5, 6);
    const Bytes pixels = Pattern(23, 13);
    const Bytes palette = Palette8Bit(c.options.localTable ? 5 : 3);
    ASSERT_EQ(kit::detail::DrawGif(MakeGif(pixels, 23, 13, palette, c.options)), 0) << c.what;
    EXPECT_TRUE(Shows(pixels, c.options.left, c.options.top, 23, 13)) << c.what;
    const kit::Palette now = CurrentPalette();
    for (int i = 0; i < 768; ++i) ASSERT_EQ(now[i], palette[i] >> 2) << c.what << " " << i;
    EXPECT_EQ(kit::GetCursorX(), 5);
    EXPECT_EQ(kit::GetCursorY(), 6);
  }
}

TEST_F(Gif, CodesThatReferToTheTableAndWidenTheCodes) {
  // Five pixels of colour 1 coded as: clear, 1, 6 (the entry being defined), 6, end; the
  // last code is 4 bits wide because the table reached 8 entries.
  Bytes g = {'G', 'I', 'F', '8', '7', 'a', 5, 0, 1, 0, 0x81, 0, 0};
  g.insert(g.end(), {0, 0, 0, 252, 0, 0, 0, 252, 0, 0, 0, 252});  // four colours
  g.insert(g.end(), {0x2C, 10, 0, 20, 0, 5, 0, 1, 0, 0});
  g.insert(g.end(), {2, 2, 0x8C, 0x5D, 0, 0x3B});
  Fill(9);
  ASSERT_EQ(kit::detail::DrawGif(g), 0);
  for (int x = 9; x < 16; ++x) EXPECT_EQ(Pixel(x, 20), x >= 10 && x < 15 ? 1 : 9) << x;
  std::uint8_t second[3];
  kit::GetPalette(1, 1, second);
  EXPECT_EQ(second[0], 63);
}

TEST_F(Gif, TransparentColourLeavesThePage) {
  Bytes pixels = {1, 2, 1, 2, 1, 2};
  Fill(9);
  ASSERT_EQ(kit::detail::DrawGif(MakeGif(pixels, 3, 2, Palette8Bit(1), {0, 0, false, false, 2})),
            0);
  const int row0[] = {1, 9, 1}, row1[] = {9, 1, 9};
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(Pixel(x, 0), row0[x]);
    EXPECT_EQ(Pixel(x, 1), row1[x]);
  }
}

TEST_F(Gif, EdgesAndDamage) {
  const Bytes pixels = Pattern(40, 30);
  const Bytes whole = MakeGif(pixels, 40, 30, Palette8Bit(3), {300, 190});
  ASSERT_EQ(kit::detail::DrawGif(whole), 0);
  EXPECT_TRUE(Shows(Bytes{pixels[0]}, 300, 190, 1, 1));
  EXPECT_EQ(Pixel(0, 191), 0) << "nothing wrapped into the next row";

  // Cut anywhere: what was decoded is drawn, nothing is read past the item.
  for (std::size_t size :
       {std::size_t{6}, std::size_t{13}, std::size_t{800}, whole.size() / 2, whole.size() - 2}) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    cut.shrink_to_fit();
    EXPECT_EQ(kit::detail::DrawGif(cut), 0) << size;
  }
  Bytes notGif = whole;
  notGif[3] = '9';
  notGif[4] = '0';
  EXPECT_EQ(kit::detail::DrawGif(notGif), -3);
  EXPECT_EQ(kit::detail::DrawGif(Bytes{'G', 'I', 'F'}), -3);

  // A code beyond the table stops the image there.
  kit::SetVideoMode(kit::kGraphicsMode);
  Bytes g = {'G', 'I', 'F', '8', '7', 'a', 5, 0, 1, 0, 0x81, 0, 0};
  g.insert(g.end(), 12, 0);
  g.insert(g.end(), {0x2C, 0, 0, 0, 0, 5, 0, 1, 0, 0});
  g.insert(g.end(), {2, 2, 0xCC, 0x01, 0, 0x3B});  // clear, 1, 7 (not yet defined)
  EXPECT_EQ(kit::detail::DrawGif(g), 0);
  EXPECT_EQ(Pixel(0, 0), 1);
  EXPECT_EQ(Pixel(1, 0), 0);
}

TEST_F(Gif, ThroughTheLibrary) {
  const Bytes pixels = Pattern(8, 8);
  fgi::WriteLibrary("GIF.FGI",
                    {{"LOGO.GIF", 2, 0, MakeGif(pixels, 8, 8, Palette8Bit(2), {50, 60})}});
  const int lib = kit::OpenLibrary("GIF.FGI");
  EXPECT_EQ(kit::ShowLibraryImage("logo.gif", 0, lib), 0);
  EXPECT_TRUE(Shows(pixels, 50, 60, 8, 8));
  kit::CloseFile(lib);
}

}  // namespace
