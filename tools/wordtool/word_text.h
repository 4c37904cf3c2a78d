// Word lists as text: one entry a line, the word, a TAB, then its hint. Blank lines and
// lines starting with # are skipped. This is the form in which a teacher or a parent
// writes their own words, so every fault is reported with its line number, and what can
// be read one way only is taken with a warning: capitals are made small, and a word
// without a hint gets the hint the game's editor gives an empty one.
#pragma once

#include <map>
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
  int wordsLowered = 0;  // words whose capitals were made small
  int wordsLeftOut = 0;  // words the game cannot play, left out of a foreign file
  int ErrorCount() const;
};

// Checks entries one by one, the same way whatever file they came from. Capitals are
// made small, an empty hint becomes the editor's marker for one, a word already taken is
// refused. In kStrict mode every fault is an error (a teacher's own file, to be fixed);
// in kLeaveOut mode a word the game cannot play is reported and left out, and a hint it
// cannot show is replaced (a file made for another program).
class EntryCollector {
 public:
  enum class Mode { kStrict, kLeaveOut };
  explicit EntryCollector(Mode mode) : mode_(mode) {}

  // `wordColumn` and `hintColumn`: where the texts start in their line, counted from 1,
  // or 0 when that is not known.
  void Add(int line, std::string_view word, std::string_view hint, int wordColumn = 0,
           int hintColumn = 0);
  // A fault of the file's own form, not of an entry.
  void Report(TextProblem problem) { parsed_.problems.push_back(std::move(problem)); }
  ParsedWordText Take();

 private:
  Mode mode_;
  ParsedWordText parsed_;
  std::map<std::string, int, std::less<>> firstLineOfWord_;
};

// Reads the whole text. Entries with faults are reported and left out of `entries`.
ParsedWordText ParseWordText(std::string_view text);
