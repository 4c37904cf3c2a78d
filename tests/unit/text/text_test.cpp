// UTF-8 as the files and the fonts take it, code page 437 for what the PC wrote, and the
// table of letters beyond a to z.
#include <gtest/gtest.h>

#include <string>

#include "text/code_page_437.h"
#include "text/field_text.h"
#include "text/latin_letters.h"
#include "text/utf8.h"

namespace {

TEST(Utf8, RefusesWhatIsNotAShortestWholeSequence) {
  const struct {
    const char* what;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"ASCII", "abc", true},
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE1\xBA\x9E", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"a stray continuation byte", "\x80", false},
      {"cut short", "\xC3", false},
      {"an over-long slash", "\xC0\xAF", false},
      {"an over-long three-byte form", "\xE0\x80\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a code page 437 word", "caf\x82", false},
  };
  for (const auto& c : cases) EXPECT_EQ(text::IsValidUtf8(c.bytes), c.valid) << c.what;
}

TEST(Utf8, FitsNeverInsideALetter) {
  const struct {
    std::string bytes;
    std::size_t max;
    std::size_t fits;
  } cases[] = {
      {"abc", 5, 3},
      {"abc", 2, 2},
      {"a\xC3\xA9", 2, 1},  // aé: é would be cut
      {"a\xC3\xA9", 3, 3},
      {"\xE1\xBA\x9E"
       "x",
       2, 0},  // ẞ takes three
      {"\xE1\xBA\x9E"
       "x",
       3, 3},
      {"x\x80\x80\x80\x80\x80", 3, 3},  // stray bytes are cut where they stand
  };
  for (const auto& c : cases) EXPECT_EQ(text::FitBytes(c.bytes, c.max), c.fits) << c.bytes;
}

TEST(Utf8, BackspaceTakesTheWholeLastCharacter) {
  EXPECT_EQ(text::LastCharacterLength(""), 0u);
  EXPECT_EQ(text::LastCharacterLength("ab"), 1u);
  EXPECT_EQ(text::LastCharacterLength("gro\xC3\x9F"), 2u);
  EXPECT_EQ(text::LastCharacterLength("\xE1\xBA\x9E"), 3u);
  EXPECT_EQ(text::LastCharacterLength("a\x82"), 1u);  // a stray byte alone
}

TEST(FieldText, UnlessUtf8AFieldIsReadInCodePage437) {
  const struct {
    std::string field;
    std::u32string characters;
    std::string utf8;
  } cases[] = {
      {"apple", U"apple", "apple"},
      {"m\xC3\xA4"
       "dchen",
       U"mädchen",
       "m\xC3\xA4"
       "dchen"},
      {"caf\x82", U"café", "caf\xC3\xA9"},
      {"\x8E"
       "pfel",
       U"Äpfel",
       "\xC3\x84"
       "pfel"},
      // One byte that is not UTF-8 makes the whole field the PC's, even where the rest
      // would read as UTF-8.
      {"\xC3\xA9\x82", U"├⌐é", "\xE2\x94\x9C\xE2\x8C\x90\xC3\xA9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::FieldCharacters(c.field), c.characters) << c.field;
    EXPECT_EQ(text::FieldAsUtf8(c.field), c.utf8) << c.field;
  }
}

TEST(FieldText, FitsAndCountsLettersOfEitherEncoding) {
  EXPECT_EQ(text::FitField("Zo\xC3\xAB", 3), "Zo");
  EXPECT_EQ(text::FitField("Zo\x89xyz", 3), "Zo\x89");  // code page 437: a byte a letter
  EXPECT_EQ(text::FirstLetters("\xC5\x81\xC3\x93"
                               "DZ",
                               2),
            "\xC5\x81\xC3\x93");
  EXPECT_EQ(text::FirstLetters("\x8E\x99xyz", 2), "\x8E\x99");
  EXPECT_EQ(text::FirstLetters("ab", 5), "ab");
}

TEST(CodePage437, RoundTripsItsUpperHalf) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const char32_t point = text::FromCodePage437(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(text::ToCodePage437(point), byte) << byte;
  }
  EXPECT_FALSE(text::ToCodePage437(U'ł').has_value());
  EXPECT_FALSE(text::ToCodePage437(0x7F).has_value());
}

TEST(LatinLetters, PlainLettersCapitalsAndComposition) {
  const struct {
    char32_t letter;
    std::string_view plain;
    char32_t capital;
  } cases[] = {
      {U'a', "a", U'A'},  {U'Q', "q", U'Q'},  {U'é', "e", U'É'},  {U'Ł', "l", U'Ł'},
      {U'ß', "s", U'ẞ'},  {U'æ', "ae", U'Æ'}, {U'Œ', "oe", U'Œ'}, {U'ĳ', "ij", U'Ĳ'},
      {U'þ', "th", U'Þ'}, {U'ı', "i", U'I'},  {U'İ', "i", U'İ'},  {U'ș', "s", U'Ș'},
      {U'ő', "o", U'Ő'},  {U'-', "", U'-'},   {U'5', "", U'5'},   {U'€', "", U'€'},
      {U'ж', "", U'ж'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::PlainLetters(c.letter), c.plain) << static_cast<unsigned>(c.letter);
    EXPECT_EQ(text::ToCapital(c.letter), c.capital) << static_cast<unsigned>(c.letter);
  }
  EXPECT_EQ(text::ToSmall(U'İ'), U'i');
  EXPECT_EQ(text::ToSmall(U'I'), U'i');  // never ı: the board's letters are a to z
  EXPECT_EQ(text::ComposeWithMark(U'e', 0x0301), U'é');
  EXPECT_EQ(text::ComposeWithMark(U'N', 0x0303), U'Ñ');
  EXPECT_EQ(text::ComposeWithMark(U'I', 0x0307), U'İ');
  EXPECT_EQ(text::ComposeWithMark(U'q', 0x0301), 0u);  // no such letter in the table
}

TEST(LatinLetters, EveryRowIsWholeAndFoundBothWays) {
  for (const text::LatinLetter& l : text::LatinLetters()) {
    EXPECT_FALSE(l.plain.empty());
    for (const char c : l.plain) EXPECT_TRUE(c >= 'a' && c <= 'z');
    for (const char32_t point : {l.small, l.capital}) {
      if (point < 0x80) continue;
      EXPECT_EQ(text::FindLatinLetter(point), &l) << static_cast<unsigned>(point);
    }
  }
}

}  // namespace
