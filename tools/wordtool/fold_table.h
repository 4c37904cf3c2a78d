// Folding by tables, for builds that have no ICU of their own (the web page's word tool).
// The tables are ICU's answers, written down when the game is built (fold_table_gen.cpp
// asks the same two rule sets as fold_text_icu.cpp, "NFC; Latin-ASCII" and
// "NFC; de-ASCII"), for the code points word lists carry: the Latin letters with their
// marks, the combining marks, punctuation, signs and fullwidth forms. A code point the
// tables do not cover is left as it is, for the entry rules to refuse, as ICU leaves a
// character it cannot fold. The writing system of every code point is in them too.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fold_table {

// What a code point is, besides its spelling: what the rules look at around a letter.
enum Trait : std::uint8_t {
  kSpelled = 1,      // has a spelling of its own (`at`, `length`); else it stays as it is
  kLowercase = 2,    // counts as lower case (German writes Ä before one as "Ae", else "AE")
  kTakesMarks = 4,   // a combining mark after it is dropped
  kDroppedMark = 8,  // a combining mark, dropped after a letter that takes marks
};

// A code point of the covered ranges that is not left alone by "Latin-ASCII" or has a
// trait. Sorted by code point.
struct Letter {
  char16_t codePoint;
  std::uint16_t at;  // its spelling in `Tables::text`
  std::uint8_t length;
  std::uint8_t traits;
};

// A combining mark of the covered ranges with its canonical combining class, which puts
// marks in order before they are joined to a letter. Sorted by code point.
struct Mark {
  char16_t codePoint;
  std::uint8_t combiningClass;
};

// A spelling that replaces the usual one: German's, or one used only before a lower-case
// letter. Sorted by code point.
struct Respelling {
  char16_t codePoint;
  std::uint16_t at;
  std::uint8_t length;
};

// A code point's canonical decomposition into one or two; `composes` when the two are
// put back together by normalisation (not a composition exclusion). Sorted by composite.
struct Decomposition {
  char16_t composite;
  char16_t first;
  char16_t second;  // 0 for a decomposition into one
  bool composes;
};

// Code points first to last, both included.
struct Range {
  char16_t first;
  char16_t last;
};

struct Tables {
  std::span<const Range> covered;  // where ICU's spellings were asked for
  std::span<const Letter> letters;
  std::span<const Mark> marks;
  std::span<const Respelling> beforeLowercase;        // "Latin-ASCII"'s, before a lower-case letter
  std::span<const Respelling> german;                 // where "de-ASCII" differs from "Latin-ASCII"
  std::span<const Respelling> germanBeforeLowercase;  // "de-ASCII"'s, before a lower-case letter
  std::span<const Decomposition> decompositions;
  // The writing system of every code point, as runs: run n starts at scriptStarts[n] and is
  // scriptNames[scriptOfRun[n]], or no foreign one (Latin, common, inherited) where that is 0.
  std::span<const char32_t> scriptStarts;
  std::span<const std::uint8_t> scriptOfRun;
  std::span<const char* const> scriptNames;
  const char* text;  // every spelling, one after another
  const char* icuVersion;
};

// Made when the game is built (fold_table_data.cpp, from fold_table_gen).
extern const Tables kTables;

// Appends code point c to out as UTF-8.
void AppendUtf8(char32_t c, std::string& out);

// As FoldToAscii and ForeignScript in fold_text.h, over the tables.
std::string Fold(std::string_view utf8, std::string_view language, const Tables& tables = kTables);
std::string Script(std::string_view utf8, const Tables& tables = kTables);

}  // namespace fold_table
