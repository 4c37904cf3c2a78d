// The letters beyond a to z that the game knows: every letter of the Latin-script
// languages of Europe (German, French, Spanish, Italian, Portuguese, Dutch, the Nordic
// languages, Polish, Czech, Slovak, Hungarian, Romanian, Croatian, Slovene, Turkish, the
// Baltic languages), small and capital. One table says, for each:
//
// - its plain letters, the board letters that uncover it (e for é, s for ß; two for the
//   letters written as two: ae for æ, oe for œ, ij for ĳ, th for þ, either of which
//   uncovers it);
// - its other case (the play screen draws words in capitals);
// - how the fonts draw it: a base letter and a mark (acute, caron, ogonek ...), or drawn
//   by hand (ß, æ, ø, ł, þ ...).
//
// The fonts have a glyph for exactly these letters; the word tool keeps exactly these and
// folds other letters to plain ones.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace text {

enum class Mark {
  kNone,  // drawn by hand
  kAcute,
  kGrave,
  kCircumflex,
  kDiaeresis,
  kTilde,
  kRing,
  kCaron,
  kCedilla,
  kCommaBelow,
  kOgonek,
  kBreve,
  kDoubleAcute,
  kDotAbove,
  kMacron,
};

struct LatinLetter {
  char32_t small;
  char32_t capital;
  std::string_view plain;  // small board letters; the first is the base the mark sits on
  Mark mark;
};

// Every letter of the table, small and capital in one row, by small letter.
std::span<const LatinLetter> LatinLetters();

// The row of a letter beyond ASCII (small or capital), or null.
const LatinLetter* FindLatinLetter(char32_t point);

// The board letters that uncover a character: itself for a..z, its small letter for A..Z,
// the plain letters of the table for the letters above; empty for every other character.
std::string_view PlainLetters(char32_t point);

// A letter in capitals (a..z and the table's letters); any other character as it is.
char32_t ToCapital(char32_t point);
// A letter in small letters; any other character as it is.
char32_t ToSmall(char32_t point);

// The letter a base letter and a combining mark (U+0300..U+036F) make together, as a
// text in decomposed form spells it ("e" + U+0301 is é); 0 when the table has none.
char32_t ComposeWithMark(char32_t base, char32_t combining);
// The characters of UTF-8 text, each letter followed by a combining mark the table knows
// taken together as one letter (typed text and files may come decomposed).
std::u32string ComposedCharacters(std::string_view utf8);

}  // namespace text
