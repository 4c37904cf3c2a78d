// The web page folds by tables the build wrote from ICU's answers (fold_table.h). Here,
// where ICU is at hand, the tables are held against ICU itself (fold_text_icu.cpp): on every
// code point they cover, with the letters around it that change what ICU does, on words
// of many languages, and on every code point for the writing system. What they do not
// cover stays as it is, for the entry rules to refuse. Built where the build has ICU.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fold_table.h"
#include "fold_text.h"
#include "word_rules.h"

namespace {

std::string Utf8(char32_t c) {
  std::string text;
  fold_table::AppendUtf8(c, text);
  return text;
}

// German has rules of its own; every other language folds alike.
const char* const kLanguages[] = {"", "de"};

std::vector<char32_t> CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int n = 1; n < length && at + n < utf8.size(); ++n) c = (c << 6) | (utf8[at + n] & 0x3F);
    points.push_back(c);
    at += static_cast<std::size_t>(length);
  }
  return points;
}

bool Covered(char32_t c) {
  for (const fold_table::Range& range : fold_table::kTables.covered) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

// Whether ICU made a code point the tables know nothing of by joining marks to a letter of
// another alphabet (Ж and a diaeresis as Ӝ, Ω and an acute as Ώ): the tables compose only
// into the covered ranges. What ICU makes there is a character a word cannot have and a
// hint shows as "?", as the tables' two characters are shown as "??".
bool ComposedBeyondTheTables(const std::string& text, const std::string& byIcu) {
  const std::vector<char32_t> given = CodePoints(text);
  for (const char32_t c : CodePoints(byIcu)) {
    if (!Covered(c) && std::find(given.begin(), given.end(), c) == given.end()) return true;
  }
  return false;
}

// Collects where the tables and ICU part, and says the first few.
class Differences {
 public:
  void Check(const std::string& text, const char* language) {
    const std::string byIcu = FoldToAscii(text, language);
    const std::string byTables = fold_table::Fold(text, language);
    if (byIcu == byTables) return;
    if (ComposedBeyondTheTables(text, byIcu)) {
      ++beyond_;
      return;
    }
    if (++count_ <= 12) {
      said_ += "\n  \"" + text + "\" (" + (*language ? language : "any") + "): ICU \"" + byIcu +
               "\", tables \"" + byTables + "\"";
    }
  }
  int Count() const { return count_; }
  int Beyond() const { return beyond_; }
  const std::string& Said() const { return said_; }

 private:
  int count_ = 0;
  int beyond_ = 0;
  std::string said_;
};

TEST(FoldTable, WasWrittenFromIcu) {
  EXPECT_FALSE(fold_table::kTables.covered.empty());
  EXPECT_FALSE(fold_table::kTables.letters.empty());
  EXPECT_FALSE(fold_table::kTables.decompositions.empty());
}

// Each covered code point alone and beside what changes a spelling: a lower-case or a
// capital letter after it (German's "Ae" and "AE"), a combining mark after it (dropped
// after a letter, kept after a sign, joined where it makes a letter), and letters before it
// (a combining mark is dropped after one, or joins it).
TEST(FoldTable, SpellsEveryCoveredCodePointAsIcuDoes) {
  const char* const around[][2] = {
      {"", ""},
      {"", "a"},
      {"", "A"},
      {"", "\xC3\xA9"} /* é */,
      {"", "\xC3\x89"} /* É */,
      {"", "\xCC\xB5"} /* combining short stroke */,
      {"", "\xCC\x81"} /* combining acute */,
      {"", " b"},
      {"a", ""},
      {"A", "b"},
      {"o", "\xCC\x88"},
      {".", ""},
      {"\xC3\x84", ""} /* Ä */,
      {"\xE2\x80\x99", ""} /* ’ */,
      {"\xD0\x96", ""} /* Ж */,
  };
  Differences differences;
  int checked = 0;
  for (const fold_table::Range& range : fold_table::kTables.covered) {
    for (char32_t c = range.first; c <= range.last; ++c) {
      for (const auto& [before, after] : around) {
        for (const char* language : kLanguages) {
          differences.Check(before + Utf8(c) + after, language);
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 50000);
  EXPECT_EQ(differences.Count(), 0) << differences.Said();
  EXPECT_LT(differences.Beyond(), 20) << "letters of other alphabets joined to a mark";
}

// Words and hints as teachers write them, with letters typed whole or as a base and
// combining marks (as some keyboards and files send them), in either order.
TEST(FoldTable, FoldsWordsOfManyLanguagesAsIcuDoes) {
  const char* const words[] = {
      // German
      "\xC3\x84pfel",
      "\xC3\x84PFEL",
      "Stra\xC3\x9F"
      "e",
      "STRA\xE1\xBA\x9E"
      "E",
      "\xC3\x9C"
      "bermut",
      "Gr\xC3\xB6\xC3\x9F"
      "e",
      "\xC3\x96l und \xC3\x84pfel",
      "A\xCC\x88pfel",
      "U\xCC\x88"
      "ber",
      // French
      "p\xC3\xA9tale",
      "c\xC5\x93ur",
      "gar\xC3\xA7on",
      "\xC2\xAB Bonjour \xC2\xBB",
      "l\xE2\x80\x99\xC3\xA9t\xC3\xA9\xE2\x80\xA6",
      "\xC5\x92uvre",
      "na\xC3\xAFve",
      "e\xCC\x81t\xC3\xA9",
      // Polish
      "\xC5\xBA"
      "d\xC5\xBA"
      "b\xC5\x82o",
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA",
      "G\xC4\x99\xC5\x9B",
      // Czech
      "p\xC5\x99\xC3\xAD"
      "li\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88",
      // Turkish
      "\xC4\xB1\xC5\x9F\xC4\xB1k",
      "\xC4\xB0stanbul",
      "a\xC4\x9F"
      "a\xC3\xA7",
      "\xC5\x9Ei\xC5\x9F"
      "e",
      // Vietnamese, whole and typed with marks (dot below and circumflex in both orders)
      "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t",
      "ph\xE1\xBB\x9F",
      "Nguy\xE1\xBB\x85n",
      "Vie\xCC\xA3\xCC\x82t",
      "Vie\xCC\x82\xCC\xA3t",
      "Vi\xC3\xAA\xCC\xA3t",
      "\xC6\xAF\xC6\xA1"
      "c",
      "\xC4\x90\xC3\xA0 N\xE1\xBA\xB5ng",
      // Spanish
      "\xC2\xBFQu\xC3\xA9 tal?",
      "ni\xC3\xB1o",
      "\xC2\xA1Ol\xC3\xA9!",
      "ping\xC3\xBCino",
      // Danish, Norwegian, Icelandic, Swedish
      "\xC3\x86"
      "ble",
      "\xC3\x86R\xC3\x98",
      "s\xC3\xB8",
      "\xC3\x9E\xC3\xB3r",
      "\xC3\xB0",
      "\xC3\x85"
      "ngstr\xC3\xB6m",
      "\xE2\x84\xAB",
      // Romanian (comma and cedilla), Hungarian, Dutch, Portuguese, Catalan, Maltese
      "\xC8\x99"
      "coal\xC4\x83 \xC5\x9F"
      "i \xC8\x9B"
      "ar\xC4\x83",
      "\xC5\x91r \xC5\xB1r",
      "\xC4\xB3s",
      "a\xC3\xA7\xC3\xA3o",
      "col\xC2\xB7legi",
      "\xC4\xA7"
      "obbs",
      // German context: Ä before a lower-case letter written with marks or accents
      "\xC3\x84\xC3\xA9",
      "\xC3\x84\xC3\x89",
      "\xC3\x84\xCC\xA3x",
      "A\xCC\xA3\xCC\x88",
      "\xC3\x84 b",
      // Signs and forms from other keyboards
      "\xEF\xBD\x88\xEF\xBD\x85\xEF\xBD\x8C\xEF\xBD\x8C\xEF\xBD\x8F",
      "\xEF\xAC\x81sh",
      "5\xE2\x80\x93"
      "10 \xE2\x80\x94 \xE2\x80\x9Cquoted\xE2\x80\x9D",
      "20\xC2\xB0"
      "C",
      "\xE2\x82\xAC"
      "5",
      "caf\xC3\xA9\xC2\xA0noir",
      "\xC2\xBD cup",
      "x\xC2\xB2",
      "\xE2\x84\x96"
      "5",
  };
  Differences differences;
  for (const char* word : words) {
    for (const char* language : kLanguages) differences.Check(word, language);
  }
  EXPECT_EQ(differences.Count(), 0) << differences.Said();
}

TEST(FoldTable, CapitalUmlautsAreSpelledByTheLetterAfterThemInGerman) {
  const struct {
    const char* text;
    const char* language;
    const char* folded;
  } cases[] = {
      {"\xC3\x84pfel", "de", "Aepfel"},
      {"\xC3\x84PFEL", "de", "AEPFEL"},
      {"\xC3\x84", "de", "AE"},
      {"\xC3\x96l", "de", "Oel"},
      {"\xC3\x84pfel", "fr", "Apfel"},
      {"\xC3\x86"
       "ble",
       "da", "AEble"},
      {"A\xCC\x88pfel", "de", "Aepfel"},  // typed as A and a combining diaeresis
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fold_table::Fold(c.text, c.language), c.folded) << c.text << " in " << c.language;
  }
}

TEST(FoldTable, NamesTheWritingSystemOfEveryCodePointAsIcuDoes) {
  int differences = 0;
  std::string said;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string text = Utf8(c);
    const std::string byIcu = ForeignScript(text);
    const std::string byTables = fold_table::Script(text);
    if (byIcu != byTables && ++differences <= 12) {
      said += "\n  U+" + std::to_string(static_cast<unsigned>(c)) + ": ICU \"" + byIcu +
              "\", tables \"" + byTables + "\"";
    }
  }
  EXPECT_EQ(differences, 0) << said;

  const struct {
    const char* word;
    const char* script;
  } words[] = {
      {"\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "Cyrillic"},
      {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", "Greek"},
      {"\xE6\x9D\xB1\xE4\xBA\xAC", "Han"},
      {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "Hebrew"},
      {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", "Arabic"},
      {"\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8C\xE3\x81\xAA", "Hiragana"},
      {"\xED\x95\x9C\xEA\xB8\x80", "Hangul"},
      {"caf\xC3\xA9 \xD0\xB4\xD0\xB0", "Cyrillic"},  // the first foreign letter names it
      {"caf\xC3\xA9 12!", ""},
      {"\xF0\xA0\x80\x80", "Han"},  // beyond the first 65,536 code points
  };
  for (const auto& w : words) EXPECT_EQ(fold_table::Script(w.word), w.script) << w.word;
}

// Beyond the tables: signs ICU would fold but word lists do not carry (a squared unit, a
// parenthesised letter) stay as they are, so the entry rules refuse the
// word by naming the character, as they do for any letter outside a to z.
TEST(FoldTable, LeavesWhatItDoesNotCoverForTheEntryRulesToRefuse) {
  const char* const beyond[] = {
      "\xE3\x8E\x8F" /* ㎏ */,
      "\xF0\x9F\x84\x90" /* parenthesised A */,
  };
  for (const char* sign : beyond) {
    const std::string word = std::string("b") + sign + "c";
    EXPECT_EQ(fold_table::Fold(word, ""), word);
    const auto fault = WordFault(fold_table::Fold(word, ""));
    ASSERT_TRUE(fault.has_value()) << word;
    EXPECT_THAT(*fault, ::testing::HasSubstr(std::string("has \"") + sign + "\""));
    EXPECT_NE(FoldToAscii(word, ""), word) << "ICU folds " << sign;
  }
}

}  // namespace
