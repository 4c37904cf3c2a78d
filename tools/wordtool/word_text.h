// Word lists as text: one entry a line, the word, a TAB, then its hint. Blank lines and
// lines starting with # are skipped. This is the form in which a teacher or a parent
// writes their own words, so every fault is reported with its line number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TextEntry {
  std::string word;
  std::string hint;  // never empty: an empty hint reads as "No hint was entered."
  int line = 0;
};

struct TextProblem {
  int line = 0;
  std::string message;
  bool warning = false;  // worth knowing, but the entry is still taken
};

struct ParsedWordText {
  std::vector<TextEntry> entries;
  std::vector<TextProblem> problems;
  int ErrorCount() const;
};

// Reads the whole text. Entries with faults are reported and left out of `entries`.
ParsedWordText ParseWordText(std::string_view text);
