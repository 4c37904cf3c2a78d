#include "letter_glyphs.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "text/latin_letters.h"

namespace artgen {
namespace {

using text::Mark;

const char* MarkName(Mark mark) {
  switch (mark) {
    case Mark::kNone: return "";
    case Mark::kAcute: return "acute";
    case Mark::kGrave: return "grave";
    case Mark::kCircumflex: return "circumflex";
    case Mark::kDiaeresis: return "diaeresis";
    case Mark::kTilde: return "tilde";
    case Mark::kRing: return "ring";
    case Mark::kCaron: return "caron";
    case Mark::kCedilla: return "cedilla";
    case Mark::kCommaBelow: return "comma_below";
    case Mark::kOgonek: return "ogonek";
    case Mark::kBreve: return "breve";
    case Mark::kDoubleAcute: return "double_acute";
    case Mark::kDotAbove: return "dot_above";
    case Mark::kMacron: return "macron";
  }
  return "";
}

bool Below(Mark mark) {
  return mark == Mark::kCedilla || mark == Mark::kCommaBelow || mark == Mark::kOgonek;
}

std::string Hex(char32_t point) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(point));
  return text;
}

// The ink's bounding box of a glyph's rows.
struct Ink {
  int top = -1, bottom = -1, left = 1 << 20, right = -1;
};

Ink InkOf(const std::vector<std::string>& rows) {
  Ink ink;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
      if (rows[r][x] != '#') continue;
      if (ink.top < 0) ink.top = r;
      ink.bottom = r;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

// A glyph being composed: the base's rows, grown by rows above, rows below (the drop) and
// columns at the right before the letter spacing as the mark needs them.
class Composer {
 public:
  Composer(const Glyph& base, int spacing) : glyph_(base), spacing_(spacing) {}

  void Stamp(const std::vector<std::string>& mark, int top, int left) {
    if (top < 0) {
      glyph_.rows.insert(glyph_.rows.begin(), static_cast<std::size_t>(-top),
                         std::string(static_cast<std::size_t>(glyph_.width), '.'));
      top = 0;
    }
    const int bottom = top + static_cast<int>(mark.size());
    while (static_cast<int>(glyph_.rows.size()) < bottom) {
      glyph_.rows.emplace_back(static_cast<std::size_t>(glyph_.width), '.');
      ++glyph_.drop;
    }
    const int right = left + static_cast<int>(mark[0].size());
    const int room = glyph_.width - spacing_;
    if (right > room) {
      for (std::string& row : glyph_.rows)
        row.insert(static_cast<std::size_t>(room), right - room, '.');
      glyph_.width += right - room;
    }
    for (int r = 0; r < static_cast<int>(mark.size()); ++r)
      for (int x = 0; x < static_cast<int>(mark[r].size()); ++x)
        if (mark[r][x] == '#') glyph_.rows[top + r][left + x] = '#';
  }

  Glyph Take() { return std::move(glyph_); }

 private:
  Glyph glyph_;
  int spacing_;
};

// A small i or j without its dot: the rows above the small letters' height cleared.
Glyph Dotless(const GlyphFont& font, char letter) {
  Glyph glyph = *font.Find(static_cast<unsigned char>(letter));
  const int xHeightTop = InkOf(font.Find('x')->rows).top;
  for (int r = 0; r < xHeightTop && r < static_cast<int>(glyph.rows.size()); ++r)
    glyph.rows[r].assign(glyph.rows[r].size(), '.');
  return glyph;
}

// Two letters side by side (ĳ from i and j).
Glyph Joined(const Glyph& first, const Glyph& second) {
  Glyph glyph = first;
  for (std::size_t r = 0; r < glyph.rows.size(); ++r) glyph.rows[r] += second.rows[r];
  glyph.width = first.width + second.width;
  return glyph;
}

const std::vector<std::string>& MarkOf(const GlyphFont& font, const std::string& name,
                                       char32_t point) {
  const auto mark = font.marks.find(name);
  if (mark == font.marks.end())
    throw std::runtime_error(font.name + ": mark '" + name + "' missing for " + Hex(point));
  return mark->second;
}

Glyph Compose(const GlyphFont& font, char32_t point, char baseLetter, bool small, Mark mark) {
  const bool above = !Below(mark);
  Glyph base = small && above && (baseLetter == 'i' || baseLetter == 'j')
                   ? Dotless(font, baseLetter)
                   : *font.Find(static_cast<unsigned char>(baseLetter));
  std::string name = MarkName(mark);
  enum class Place { kAbove, kBelow, kBeside } place = above ? Place::kAbove : Place::kBelow;
  // A caron on a tall small letter (ď, ľ, ť) and on Ľ stands beside it, as a stroke.
  if (mark == Mark::kCaron &&
      ((small && std::string_view("dlt").find(baseLetter) != std::string_view::npos) ||
       (!small && baseLetter == 'L'))) {
    name = "caron_side";
    place = Place::kBeside;
  }
  // The descender of g leaves no room under it: ģ has its comma above, turned.
  if (small && baseLetter == 'g' && !above) {
    name = font.marks.contains("comma_above") ? "comma_above" : "acute";
    place = Place::kAbove;
  }
  const std::vector<std::string>& rows = MarkOf(font, name, point);
  const Ink ink = InkOf(base.rows);
  const int markWidth = static_cast<int>(rows[0].size());
  const int markHeight = static_cast<int>(rows.size());
  const int centred = std::max(0, ink.left + (ink.right - ink.left + 1 - markWidth + 1) / 2);
  Composer composer(base, font.spacing);
  switch (place) {
    case Place::kAbove:
      // One blank row between the mark and the letter.
      composer.Stamp(rows, ink.top - 1 - markHeight, centred);
      break;
    case Place::kBelow:
      composer.Stamp(rows, ink.bottom + 1,
                     mark == Mark::kOgonek ? std::max(0, ink.right - markWidth + 1) : centred);
      break;
    case Place::kBeside: composer.Stamp(rows, ink.top, ink.right + 1); break;
  }
  return composer.Take();
}

}  // namespace

void ComposeLetters(GlyphFont& font) {
  font.letters.clear();
  // A font whose source has neither marks nor drawn letters keeps the plain layout.
  if (font.marks.empty() && font.drawn.empty()) return;
  for (const text::LatinLetter& letter : text::LatinLetters()) {
    for (const bool small : {true, false}) {
      const char32_t point = small ? letter.small : letter.capital;
      if (point < 0x80) continue;  // ı's capital is I, İ's small i: ASCII has them
      if (const auto drawn = font.drawn.find(point); drawn != font.drawn.end()) {
        font.letters[point] = drawn->second;
        continue;
      }
      auto inCase = [small](char c) { return small ? c : static_cast<char>(c - 'a' + 'A'); };
      if (letter.mark != Mark::kNone) {
        font.letters[point] = Compose(font, point, inCase(letter.plain[0]), small, letter.mark);
      } else if (point == U'ı') {
        font.letters[point] = Dotless(font, 'i');
      } else if (letter.plain.size() == 2) {
        font.letters[point] =
            Joined(*font.Find(static_cast<unsigned char>(inCase(letter.plain[0]))),
                   *font.Find(static_cast<unsigned char>(inCase(letter.plain[1]))));
      } else {
        throw std::runtime_error(font.name + ": no glyph drawn for " + Hex(point));
      }
    }
  }
}

}  // namespace artgen
