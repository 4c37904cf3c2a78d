// Installing, drawing and measuring bitmap fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kit/font.h"
#include "kit/kit.h"
#include "kit/kit_state.h"
#include "support/fixture_kit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A glyph drawn as text rows, '#' for ink; its width is the length of the rows.
using Glyph = std::vector<std::string>;

// A font item holding the given glyphs; characters not listed are 0 wide and 0 high.
Bytes MakeFont(const std::map<int, Glyph>& glyphs) {
  int rowBytes = 1, rows = 1;
  for (const auto& [code, g] : glyphs) {
    rows = std::max(rows, static_cast<int>(g.size()));
    if (!g.empty()) rowBytes = std::max(rowBytes, static_cast<int>(g[0].size() + 7) / 8);
  }
  const std::size_t slot = static_cast<std::size_t>(rowBytes) * rows;
  Bytes item(194 + 96 * slot, 0);
  item[0] = static_cast<std::uint8_t>(rowBytes);
  item[1] = static_cast<std::uint8_t>(rows);
  for (const auto& [code, g] : glyphs) {
    const int k = code - 32;
    const int width = g.empty() ? 0 : static_cast<int>(g[0].size());
    item[2 + k] = static_cast<std::uint8_t>(width);
    item[98 + k] = static_cast<std::uint8_t>(g.size());
    const std::size_t at = 194 + k * slot;
    const int bytes = (width + 7) / 8;
    for (std::size_t r = 0; r < g.size(); ++r)
      for (int c = 0; c < width; ++c)
        if (g[r][c] == '#')
          item[at + r * bytes + c / 8] |= static_cast<std::uint8_t>(0x80 >> (c % 8));
  }
  return item;
}

// Solid blocks of a given width and height.
Glyph Block(int width, int height) { return Glyph(height, std::string(width, '#')); }

class Fonts : public fixture::DrawingKitTest {
 protected:
  // The rows and columns of page 0 that hold colour, as "x,y" strings.
  static std::vector<std::string> Where(int colour) {
    std::vector<std::string> at;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        if (Pixel(x, y) == colour) at.push_back(std::to_string(x) + "," + std::to_string(y));
    return at;
  }
};

TEST_F(Fonts, WidthsAddUpAndTheCursorMovesAlongTheRow) {
  kit::InstallFont(MakeFont({{'a', Block(5, 3)}, {'b', Block(6, 3)}, {'c', Block(7, 3)}}));
  EXPECT_EQ(kit::FontStringWidth("abc", 3), 18);
  EXPECT_EQ(kit::FontStringWidth("abc", 2), 11);
  EXPECT_EQ(kit::FontStringWidth("abc", 99), 18);  // never past the text
  kit::MoveTo(40, 100);
  kit::SetColor(3);
  kit::DrawFontString("abc", 3);
  EXPECT_EQ(kit::GetCursorX(), 58);
  EXPECT_EQ(kit::GetCursorY(), 100);
  // The three blocks touch: no spacing between characters.
  for (int x = 40; x < 58; ++x) EXPECT_EQ(Pixel(x, 100), 3) << x;
  EXPECT_EQ(Pixel(58, 100), 0);
}

TEST_F(Fonts, NothingWithoutAFontOrWithoutCharacters) {
  kit::MoveTo(10, 10);
  kit::SetColor(5);
  kit::DrawFontString("abc", 3);
  EXPECT_EQ(kit::FontStringWidth("abc", 3), 0);
  EXPECT_EQ(kit::GetCursorX(), 10);
  kit::InstallFont(MakeFont({{'a', Block(4, 4)}}));
  for (int n : {0, -1, -100}) {
    kit::DrawFontString("aaa", n);
    EXPECT_EQ(kit::FontStringWidth("aaa", n), 0);
  }
  EXPECT_EQ(kit::GetCursorX(), 10);
  EXPECT_TRUE(Where(5).empty());
}

TEST_F(Fonts, BaseLineIsTheBlankRowsUnderA) {
  // "A" has two blank rows under its ink; "B" is a full block of the same height.
  kit::InstallFont(MakeFont({{'A', {"###", "#.#", "###", "...", "..."}}, {'B', Block(3, 5)}}));
  EXPECT_EQ(kit::detail::S().fontBaseLine, 2);
  kit::MoveTo(0, 100);
  kit::SetColor(9);
  kit::DrawFontString("AB", 2);
  // The cells' bottom row is 102; A's lowest ink lies on the cursor's row.
  EXPECT_EQ(Pixel(3, 102), 9);
  EXPECT_EQ(Pixel(3, 98), 9);
  EXPECT_EQ(Pixel(3, 97), 0);
  EXPECT_EQ(Pixel(3, 103), 0);
  EXPECT_EQ(Pixel(0, 100), 9);
  EXPECT_EQ(Pixel(0, 101), 0);
  EXPECT_EQ(Pixel(1, 99), 0);  // the hole in A shows what was there
  EXPECT_EQ(kit::GetCursorY(), 100);
}

TEST_F(Fonts, BaseLineOfOddFonts) {
  struct Case {
    const char* what;
    Bytes item;
    int baseLine;
  } cases[] = {
      {"A full to the bottom", MakeFont({{'A', Block(4, 6)}}), 0},
      {"A without ink", MakeFont({{'A', Glyph(4, "....")}}), 4},
      {"no A at all", MakeFont({{'B', Block(4, 6)}}), 0},
      {"ink only past A's width", MakeFont({{'A', {"###", "..."}}}), 1},
      {"empty item", Bytes{}, 0},
  };
  // Bits beyond the width of A are not pixels of it.
  cases[3].item[194 + 33 * cases[3].item[0] * cases[3].item[1] + 1] = 0x10;
  for (const Case& c : cases) {
    kit::InstallFont(c.item);
    EXPECT_EQ(kit::detail::S().fontBaseLine, c.baseLine) << c.what;
  }
}

TEST_F(Fonts, SkippedCodesAndEscapes) {
  kit::InstallFont(MakeFont({{'A', Block(4, 2)}, {'B', Block(6, 2)}, {'_', Block(2, 1)}}));
  struct Case {
    std::string text;
    int width;
  } cases[] = {
      {"AB", 10},
      {"A\nB", 10},
      {"A\xC8"
       "B",
       10},
      {"\x01\x1F\x80\xFF", 0},
      {"A\x7F_B\x7F_", 10},
      {"A\x7F"
       "BB",
       10},          // the first B after 127 is a colour
      {"A\x7F", 4},  // an escape cut off by the end
      {"__", 4},     // "_" on its own is a character
      {std::string("A\0B", 3), 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kit::FontStringWidth(c.text, static_cast<int>(c.text.size())), c.width)
        << "\"" << c.text << "\"";

  // Codes 10 and 200 draw nothing and take no room: same picture as "AB".
  kit::MoveTo(10, 20);
  kit::SetColor(4);
  kit::DrawFontString("A\nB", 3);
  const auto plain = Where(4);
  kit::SetVideoMode(kit::kGraphicsMode);
  kit::MoveTo(10, 20);
  kit::SetColor(4);
  kit::DrawFontString(
      "A\xC8"
      "B",
      3);
  EXPECT_EQ(Where(4), plain);
  EXPECT_EQ(kit::GetCursorX(), 20);
}

TEST_F(Fonts, ColourEscapeChangesTheCurrentColour) {
  kit::InstallFont(MakeFont({{'A', Block(2, 2)}}));
  kit::MoveTo(0, 10);
  kit::SetColor(1);
  kit::DrawFontString(
      "A\x7F\x05"
      "A",
      4);
  EXPECT_EQ(Pixel(0, 10), 1);
  EXPECT_EQ(Pixel(2, 10), 5);
  EXPECT_EQ(kit::GetColor(), 5);
}

TEST_F(Fonts, UnderlineRunsUnderTheSwitchedText) {
  // Base line 1: the cells' bottom row is y + 1, the underline y + 3.
  kit::InstallFont(MakeFont({{'A', {"###", "..."}}, {'B', Block(2, 2)}}));
  kit::MoveTo(50, 60);
  kit::SetColor(7);
  kit::DrawFontString("A\x7F_AB\x7F_B", 8);
  for (int x = 45; x < 70; ++x) {
    const bool under = x >= 53 && x <= 57;  // from after the first A to the end of "AB"
    EXPECT_EQ(Pixel(x, 63), under ? 7 : 0) << x;
  }
  EXPECT_FALSE(kit::detail::S().underline);

  // Left on at the end of a string, it covers the rest of that string and the next one.
  kit::SetVideoMode(kit::kGraphicsMode);
  kit::MoveTo(0, 10);
  kit::SetColor(7);
  kit::DrawFontString("B\x7F_B", 4);
  EXPECT_TRUE(kit::detail::S().underline);
  kit::DrawFontString("B\x7F_", 3);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(x, 13), x >= 2 && x < 6 ? 7 : 0) << x;
}

TEST_F(Fonts, TextHasNoBackground) {
  kit::InstallFont(MakeFont({{'O', {"###", "#.#", "###"}}}));
  Fill(12);
  kit::MoveTo(100, 100);
  kit::SetColor(1);
  kit::DrawFontString("O", 1);
  EXPECT_EQ(Pixel(100, 98), 1);
  EXPECT_EQ(Pixel(101, 99), 12);
  EXPECT_EQ(std::count(kit::Page(0).begin(), kit::Page(0).end(), 1), 8);
}

TEST_F(Fonts, TheFontIsACopyOfTheItem) {
  Bytes item = MakeFont({{'A', Block(3, 3)}});
  EXPECT_GE(kit::InstallFont(item), 1);
  kit::MoveTo(5, 5);
  kit::SetColor(2);
  kit::DrawFontString("A", 1);
  const auto before = Where(2);
  std::fill(item.begin(), item.end(), 0xFF);
  item.clear();
  item.shrink_to_fit();
  kit::SetVideoMode(kit::kGraphicsMode);
  kit::MoveTo(5, 5);
  kit::SetColor(2);
  kit::DrawFontString("A", 1);
  EXPECT_EQ(Where(2), before);
  EXPECT_EQ(kit::FontStringWidth("AA", 2), 6);
}

TEST_F(Fonts, ALaterFontReplacesTheEarlier) {
  const int first = kit::InstallFont(MakeFont({{'A', Block(3, 3)}}));
  const int second = kit::InstallFont(MakeFont({{'A', Block(8, 3)}}));
  EXPECT_GE(first, 1);
  EXPECT_GE(second, 1);
  EXPECT_EQ(kit::FontStringWidth("A", 1), 8);
}

TEST_F(Fonts, TextIsClippedToThePage) {
  kit::InstallFont(MakeFont({{'W', Block(10, 12)}}));
  kit::SetColor(6);
  kit::MoveTo(315, 5);  // reaches above the top and past the right edge
  kit::DrawFontString("WW", 2);
  kit::MoveTo(-4, 199);
  kit::DrawFontString("W", 1);
  EXPECT_EQ(std::count(kit::Page(0).begin(), kit::Page(0).end(), 6), 5 * 6 + 6 * 12);
  EXPECT_EQ(Pixel(0, 6), 0) << "nothing wrapped into the next row";
  EXPECT_EQ(kit::GetCursorX(), 6);
}

TEST_F(Fonts, ShortItemDrawsOnlyWhatItHolds) {
  const Bytes whole = MakeFont({{'A', Block(8, 8)}, {'~', Block(8, 8)}});
  // Cut in the middle of the last glyph, in the middle of the tables, and nearly empty.
  const std::size_t halfTilde = 194 + 94 * 8 + 4;
  for (std::size_t size : {halfTilde, std::size_t{150}, std::size_t{1}}) {
    kit::SetVideoMode(kit::kGraphicsMode);
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    cut.shrink_to_fit();
    kit::InstallFont(cut);
    kit::MoveTo(0, 50);
    kit::SetColor(1);
    kit::DrawFontString("A~", 2);
    const auto ink = std::count(kit::Page(0).begin(), kit::Page(0).end(), 1);
    if (size == halfTilde) {
      EXPECT_EQ(ink, 64 + 32) << "A whole, half of ~";
    } else {
      EXPECT_EQ(ink, 0) << size;
    }
  }
}

}  // namespace

// The extension of letters beyond ASCII after the 96 slots (kit/font.h).
struct Letter {
  char32_t point;
  Glyph glyph;
  int drop = 0;
};

void AppendExtension(Bytes& item, const std::vector<Letter>& letters) {
  int rowBytes = 1, rows = 1;
  for (const Letter& l : letters) {
    rows = std::max(rows, static_cast<int>(l.glyph.size()));
    rowBytes = std::max(rowBytes, static_cast<int>(l.glyph[0].size() + 7) / 8);
  }
  const std::size_t slot = static_cast<std::size_t>(rowBytes) * rows, n = letters.size();
  const std::size_t at = item.size();
  item.resize(at + 4 + 5 * n + n * slot, 0);
  item[at] = static_cast<std::uint8_t>(rowBytes);
  item[at + 1] = static_cast<std::uint8_t>(rows);
  item[at + 2] = static_cast<std::uint8_t>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Letter& l = letters[i];
    const int width = static_cast<int>(l.glyph[0].size());
    item[at + 4 + 2 * i] = static_cast<std::uint8_t>(l.point & 0xFF);
    item[at + 5 + 2 * i] = static_cast<std::uint8_t>(l.point >> 8);
    item[at + 4 + 2 * n + i] = static_cast<std::uint8_t>(width);
    item[at + 4 + 3 * n + i] = static_cast<std::uint8_t>(l.glyph.size());
    item[at + 4 + 4 * n + i] = static_cast<std::uint8_t>(l.drop);
    const std::size_t bitmap = at + 4 + 5 * n + i * slot;
    for (std::size_t r = 0; r < l.glyph.size(); ++r)
      for (int c = 0; c < width; ++c)
        if (l.glyph[r][c] == '#')
          item[bitmap + r * ((width + 7) / 8) + c / 8] |=
              static_cast<std::uint8_t>(0x80 >> (c % 8));
  }
}

TEST_F(Fonts, LettersBeyondAsciiComeFromTheExtension) {
  Bytes item = MakeFont({{'A', Block(4, 2)}, {'e', Block(3, 2)}});
  const Bytes plain = item;
  AppendExtension(item, {{U'ç', Block(5, 3), 1}, {U'é', Block(3, 4)}, {U'ẞ', Block(2, 2)}});
  ASSERT_EQ(kit::detail::FontItemFault(item), nullptr);
  kit::InstallFont(item);
  const struct {
    std::string text;
    int width;
  } cases[] = {
      {"e\xC3\xA9", 6},  // eé
      {"\xC3\xA7"
       "A",
       9},                  // çA
      {"\xE1\xBA\x9E", 2},  // ẞ, three bytes
      {"A\xC5\x82"
       "A",
       8},              // ł: a letter the font lacks is skipped whole
      {"\xC3\xA9", 0},  // cut inside the letter by n (below)
      {"A\xC3", 4},     // a sequence cut short by the text's end
  };
  for (const auto& c : cases) {
    const int n = c.text == "\xC3\xA9" ? 1 : static_cast<int>(c.text.size());
    EXPECT_EQ(kit::FontStringWidth(c.text, n), c.width) << c.text;
  }

  // Base line 0: the bottom row of every glyph is the cursor's row, a taller letter reaches
  // higher, and a letter with a drop hangs below.
  kit::MoveTo(10, 50);
  kit::SetColor(5);
  kit::DrawFontString("e\xC3\xA9\xC3\xA7", 6);
  EXPECT_EQ(Pixel(10, 50), 5);  // e: two high, rows 49 and 50
  EXPECT_EQ(Pixel(10, 48), 0);
  EXPECT_EQ(Pixel(13, 47), 5);  // é: four high, up to row 47
  EXPECT_EQ(Pixel(13, 46), 0);
  EXPECT_EQ(Pixel(16, 51), 5);  // ç: three high and one row down, rows 49..51
  EXPECT_EQ(Pixel(16, 48), 0);
  EXPECT_EQ(kit::GetCursorX(), 21);

  // The same item without its extension draws the ASCII alike and skips the letters.
  kit::InstallFont(plain);
  EXPECT_EQ(kit::FontStringWidth("e\xC3\xA9"
                                 "A",
                                 5),
            7);
}

TEST_F(Fonts, AnExtensionThatDoesNotHoldTogetherIsIgnored) {
  const Bytes base = MakeFont({{'A', Block(4, 2)}});
  auto withLetters = [&](const std::vector<Letter>& letters) {
    Bytes item = base;
    AppendExtension(item, letters);
    return item;
  };
  Bytes outOfOrder = withLetters({{U'é', Block(3, 2)}, {U'ä', Block(3, 2)}});
  Bytes cutShort = withLetters({{U'é', Block(3, 2)}});
  cutShort.resize(cutShort.size() - 1);
  Bytes ascii = withLetters({{U'é', Block(3, 2)}});
  ascii[base.size() + 4] = 'e';  // a code point below 128 belongs to the 96
  Bytes tooWide = withLetters({{U'é', Block(3, 2)}});
  tooWide[base.size() + 4 + 2] = 200;  // wider than the slot holds
  for (const Bytes& item : {outOfOrder, cutShort, ascii, tooWide}) {
    EXPECT_EQ(kit::detail::FontItemFault(item), nullptr);  // the 96 stand as they are
    EXPECT_EQ(kit::detail::FontView(item).ExtensionCount(), 0u);
    kit::InstallFont(item);
    EXPECT_EQ(kit::FontStringWidth("A\xC3\xA9\xC3\xA4", 5), 4);
  }
}
