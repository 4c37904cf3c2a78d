// How an entry from outside (a line of a text file, an entry of a KVTML file) becomes an
// entry of a word list, the same way whatever file it came from. Words and hints keep
// their spelling: the letters of the Latin-script languages of Europe that the fonts draw
// (text/latin_letters.h) stay as they are, and a plain letter of the board uncovers them.
// What the fonts cannot draw is folded (fold_text.h): a sign to its ASCII form (“ as "), a
// rarer letter to its plain one. --fold writes everything in a to z and plain ASCII, as
// older versions did. A hint too long is shortened at a word boundary, and a word that
// still cannot be written is refused. Every change is reported with the entry's line, so
// a teacher sees all that happened to their list.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct ImportOptions {
  std::string language;  // ISO 639 code ("de"), or empty when not known
  bool fold = true;      // false: refuse what would need folding (--no-fold)
  bool foldAll = false;  // write every letter as a to z, every sign as ASCII (--fold)
  bool join = false;     // drop the spaces and hyphens inside a word (--join)
  // Every entry must be written as it stands, or nothing is written (--strict): no
  // folding, no shortening, and every fault is an error.
  bool strict = false;
};

struct TextEntry {
  std::string word;
  std::string hint;  // never empty: an empty hint reads as "No hint was entered."
  int line = 0;
};

struct TextProblem {
  int line = 0;
  int entry = 0;  // the entry's number in a KVTML file, from 1; 0 for a text file
  std::string message;
  bool warning = false;  // a change or a refusal reported; not an error that stops the import
};

struct ParsedWordText {
  std::vector<TextEntry> entries;
  std::vector<TextProblem> problems;
  // What became of each entry of the source; they add up to Total().
  int kept = 0;       // written as they were (capitals made small at most)
  int folded = 0;     // word or hint with letters or signs written otherwise
  int shortened = 0;  // hint shortened to fit
  int refused = 0;
  int wordsLowered = 0;  // words whose capitals were made small
  // Entries refused because their word is in another script, by script.
  std::map<std::string, int> refusedForScript;
  // ä, ö or ü were folded without knowing the language (German spells them ae, oe, ue).
  bool foldedUmlautsWithoutLanguage = false;
  std::string language;  // the language the entries were read in, when known
  int Total() const { return kept + folded + shortened + refused; }
  int ErrorCount() const;
};

// Where an entry stands in its file, for the report.
struct EntrySource {
  int line = 0;
  int entry = 0;       // KVTML entry number from 1, or 0
  int wordColumn = 0;  // where the texts start in their line, from 1; 0 when not known
  int hintColumn = 0;
};

class EntryCollector {
 public:
  explicit EntryCollector(ImportOptions options) : options_(std::move(options)) {}

  // One entry of the source. An empty `hint` means the source has none.
  void Add(const EntrySource& at, std::string_view word, std::string_view hint);
  // An entry of the source that cannot be read at all (a line without its TAB, an
  // entry without a word).
  void Refuse(const EntrySource& at, std::string message);
  ParsedWordText Take();

 private:
  // The hint as the fonts can show it, with what changed reported; false when the entry
  // must be refused (already reported).
  bool TakeHint(const EntrySource& at, std::string_view typed, std::string& hint, bool& folded,
                bool& shortened);
  void Note(const EntrySource& at, std::string message);

  ImportOptions options_;
  ParsedWordText parsed_;
  std::map<std::string, int, std::less<>> firstLineOfWord_;
};

// The hint shortened to `limit` characters at a word boundary, ending in "...".
std::string ShortenHint(std::string_view hint, int limit);

// The language code of a locale name ("de_DE.UTF-8", "pt-BR", "DE"): its first part in
// small letters when that is two or three letters a to z, otherwise empty.
std::string LanguageOf(std::string_view locale);
