// What the window shows for a frame: palette, pan, pointer, text cells and blinking.
#include "frame_image.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "console_font.h"
#include "text/code_page_437.h"
#include "text/latin_letters.h"

namespace host_common {
namespace {

struct GraphicsFixture {
  GraphicsFixture() {
    for (int i = 0; i < 256; ++i) {
      palette[i * 3] = static_cast<std::uint8_t>(i % 64);
      palette[i * 3 + 1] = static_cast<std::uint8_t>((i / 4) % 64);
      palette[i * 3 + 2] = static_cast<std::uint8_t>(63 - i % 64);
    }
    frame.pixels = page.data();
    frame.palette = palette.data();
  }
  std::uint32_t Colour(int index) const {
    return 0xFF000000u | Widen6(palette[index * 3]) << 16 | Widen6(palette[index * 3 + 1]) << 8 |
           Widen6(palette[index * 3 + 2]);
  }
  std::uint32_t Shown(int x, int y) {
    out.assign(320 * 200, 0);
    ComposeGraphics(frame, out);
    return out[y * 320 + x];
  }

  std::array<std::uint8_t, 64000> page{};
  std::array<std::uint8_t, 768> palette{};
  host::Frame frame;
  std::vector<std::uint32_t> out;
};

TEST(FrameImage, SixBitColoursWidenToFullRange) {
  EXPECT_EQ(Widen6(0), 0);
  EXPECT_EQ(Widen6(63), 255);
  EXPECT_EQ(Widen6(32), 130);
}

TEST(FrameImage, PanShowsPageFromOffsetAndBlackPastTheEnd) {
  GraphicsFixture g;
  g.page[10 * 320 + 20] = 77;
  g.page[63999] = 5;
  g.frame.panX = 20;
  g.frame.panY = 10;
  EXPECT_EQ(g.Shown(0, 0), g.Colour(77));
  // Page memory runs on past the right edge into the next row, as on the card.
  EXPECT_EQ(g.Shown(299, 189), g.Colour(5));
  EXPECT_EQ(g.Shown(300, 189), g.Colour(0));
  EXPECT_EQ(g.Shown(319, 199), g.Colour(0));
}

TEST(FrameImage, PointerAndsScreenMaskThenXorsCursorMask) {
  GraphicsFixture g;
  for (auto& p : g.page) p = 0x0F;
  g.frame.pointerVisible = true;
  g.frame.pointerX = 100;
  g.frame.pointerY = 50;
  g.frame.hotX = 1;
  g.frame.hotY = 2;
  // Row 0: first pixel cleared then inverted, second kept and inverted, third kept.
  g.frame.screenMask[0] = 0x7FFF;
  g.frame.cursorMask[0] = 0xC000;
  for (int r = 1; r < 16; ++r) g.frame.screenMask[r] = 0xFFFF;
  EXPECT_EQ(g.Shown(99, 48), g.Colour(0xFF));
  EXPECT_EQ(g.Shown(100, 48), g.Colour(0xF0));
  EXPECT_EQ(g.Shown(101, 48), g.Colour(0x0F));
  EXPECT_EQ(g.Shown(99, 49), g.Colour(0x0F));
  g.frame.pointerVisible = false;
  EXPECT_EQ(g.Shown(99, 48), g.Colour(0x0F));
}

TEST(FrameImage, PointerIsClippedAtEveryEdge) {
  GraphicsFixture g;
  for (int r = 0; r < 16; ++r) g.frame.cursorMask[r] = 0xFFFF, g.frame.screenMask[r] = 0xFFFF;
  g.frame.pointerVisible = true;
  const std::array<std::array<int, 2>, 4> corners = {{{-8, -8}, {312, -8}, {-8, 192}, {312, 192}}};
  for (const auto& c : corners) {
    g.frame.pointerX = c[0];
    g.frame.pointerY = c[1];
    g.Shown(0, 0);  // must stay within the picture (the sanitizers watch)
    const int x = std::max(0, c[0]), y = std::max(0, c[1]);
    EXPECT_EQ(g.out[y * 320 + x], g.Colour(0xFF)) << c[0] << "," << c[1];
  }
}

struct TextFixture {
  TextFixture() {
    cells.fill(0x0720);
    frame.mode = host::Frame::Mode::kText;
    frame.cells = cells.data();
  }
  void Compose(bool blinkOn, bool cursorOn) {
    out.assign(640 * 400, 0);
    ComposeText(frame, blinkOn, cursorOn, out);
  }
  std::uint32_t At(int column, int row, int x, int line) const {
    return out[(row * 16 + line) * 640 + column * 8 + x];
  }
  std::array<std::uint16_t, 2000> cells{};
  host::Frame frame;
  std::vector<std::uint32_t> out;
};

// The first inked and the first blank pixel of a glyph, to look at both colours.
bool FindInkAndPaper(int character, int& inkX, int& inkLine, int& paperX, int& paperLine) {
  inkX = paperX = -1;
  for (int line = 0; line < 16; ++line) {
    for (int x = 0; x < 8; ++x) {
      const bool ink = (kConsoleFont8x16[character][line] >> (7 - x)) & 1;
      if (ink && inkX < 0) inkX = x, inkLine = line;
      if (!ink && paperX < 0) paperX = x, paperLine = line;
    }
  }
  return inkX >= 0 && paperX >= 0;
}

TEST(FrameImage, TextCellsUseForegroundAndBackgroundOfTheirAttribute) {
  TextFixture t;
  t.cells[3 * 80 + 5] = 0x1E00 | 'A';  // yellow on blue
  t.Compose(true, true);
  int ix, il, px, pl;
  ASSERT_TRUE(FindInkAndPaper('A', ix, il, px, pl));
  EXPECT_EQ(t.At(5, 3, ix, il), TextColour(14));
  EXPECT_EQ(t.At(5, 3, px, pl), TextColour(1));
  EXPECT_EQ(TextColour(12), 0xFFFF5555u);
}

TEST(FrameImage, ShadeBlockAndPrintableAsciiHaveGlyphs) {
  for (int c = 33; c < 127; ++c) {
    int ink = 0;
    for (int line = 0; line < 16; ++line) ink |= kConsoleFont8x16[c][line];
    EXPECT_NE(ink, 0) << "character " << c;
  }
  int ix, il, px, pl;
  EXPECT_TRUE(FindInkAndPaper(0xB2, ix, il, px, pl));
}

// Every letter the game knows that code page 437 lacks has a glyph of its own, and a cell
// that carries one shows it instead of its byte (the plain letter).
TEST(FrameImage, LettersBeyondCodePage437ShowTheirOwnGlyphs) {
  for (const text::LatinLetter& letter : text::LatinLetters()) {
    for (const char32_t point : {letter.small, letter.capital}) {
      if (text::ToCodePage437(point)) continue;
      EXPECT_NE(ConsoleLetterGlyph(point), nullptr) << static_cast<unsigned>(point);
    }
  }
  TextFixture t;
  std::array<char16_t, 2000> letters{};
  t.cells[0] = 0x0700 | 'l';
  letters[0] = u'ł';
  t.cells[1] = 0x0700 | 'l';
  t.frame.letters = letters.data();
  t.Compose(true, false);
  const std::uint8_t* glyph = ConsoleLetterGlyph(U'ł');
  ASSERT_NE(glyph, nullptr);
  bool differs = false;
  for (int line = 0; line < 16; ++line) {
    for (int x = 0; x < 8; ++x) {
      const bool ink = (glyph[line] >> (7 - x)) & 1;
      EXPECT_EQ(t.At(0, 0, x, line), ink ? TextColour(7) : TextColour(0)) << line << "," << x;
      differs = differs || t.At(0, 0, x, line) != t.At(1, 0, x, line);
    }
  }
  EXPECT_TRUE(differs) << "the cell beside it shows the plain l";
}

TEST(FrameImage, BlinkingCharactersVanishInTheOffPhase) {
  TextFixture t;
  t.cells[0] = 0xCF00 | 'W';  // blinking white on red
  int ix, il, px, pl;
  ASSERT_TRUE(FindInkAndPaper('W', ix, il, px, pl));
  t.Compose(true, false);
  EXPECT_EQ(t.At(0, 0, ix, il), TextColour(15));
  t.Compose(false, false);
  EXPECT_EQ(t.At(0, 0, ix, il), TextColour(4));
}

TEST(FrameImage, CursorCoversItsScanLinesOnlyInItsOnPhase) {
  TextFixture t;
  t.frame.cursorVisible = true;
  t.frame.cursorRow = 24;
  t.frame.cursorColumn = 79;
  t.frame.cursorStart = 14;
  t.frame.cursorEnd = 15;
  t.Compose(true, true);
  EXPECT_EQ(t.At(79, 24, 0, 14), TextColour(7));
  EXPECT_EQ(t.At(79, 24, 7, 15), TextColour(7));
  EXPECT_EQ(t.At(79, 24, 0, 13), TextColour(0));
  t.Compose(true, false);
  EXPECT_EQ(t.At(79, 24, 0, 14), TextColour(0));
}

}  // namespace
}  // namespace host_common
