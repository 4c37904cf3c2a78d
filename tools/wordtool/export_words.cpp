#include "word_tool.h"

#include <cctype>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <vector>

#include "kvtml_words.h"
#include "list_files.h"
#include "text/field_text.h"
#include "word_rules.h"

namespace fs = std::filesystem;

namespace {

// Keeps the line structure of exported text intact: a control character inside a field
// would end the line or be taken for the TAB. Fields are written as UTF-8 (a field in the
// PC's code page 437 is read so and written in UTF-8), so an XML file is UTF-8 throughout.
std::string Printable(std::string text, bool& changed) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      c = '?';
      changed = true;
    }
  }
  return text;
}

bool EndsWithKvtml(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".kvtml";
}

}  // namespace

int ExportWords(const std::string& in, const std::optional<std::string>& out, std::ostream& report,
                std::ostream& err, const std::string& language) {
  if (out && SameFile(in, *out)) {
    err << "wordtool: " << *out << " is the word list itself; name a different file\n";
    return kToolFailed;
  }
  const bool kvtml = out && EndsWithKvtml(*out);
  const auto count = OpenExistingList(in, err);
  if (!count) return kToolFailed;

  std::ostringstream text;
  text << "# Exported from " << fs::path(in).filename().string() << ": " << *count
       << (*count == 1 ? " entry" : " entries") << ".\n"
       << "# Each line: the word, a TAB, then its hint.\n";
  std::vector<TextEntry> entries;
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    bool changed = false;
    const std::string word = Printable(text::FieldAsUtf8(EntryWord(entry)), changed);
    const std::string hint = Printable(text::FieldAsUtf8(EntryHint(entry)), changed);
    const int shownNumber = n + 1;  // the editor numbers entries from 1
    if (changed) {
      err << in << ": entry " << shownNumber << ": "
          << (kvtml ? "control characters and characters above 127" : "control characters")
          << " were written as \"?\"\n";
    }
    if (word.empty() || word == kBlankWord) {
      // Kept as a comment: the entry is out of play, and importing it would fail. A
      // KVTML file has no place for it.
      if (kvtml) {
        err << in << ": entry " << shownNumber << " is blank and never played; left out\n";
      } else {
        text << "# entry " << shownNumber << " is blank and never played; its hint: " << hint
             << "\n";
      }
      continue;
    }
    if (auto fault = WordFault(word)) {
      err << in << ": entry " << shownNumber << ": " << *fault
          << "; fix it before importing the list again\n";
    }
    text << word << "\t" << hint << "\n";
    entries.push_back({word, hint, shownNumber});
  }
  CloseWordList();

  if (!out) {
    report << text.str();
    return kToolDone;
  }
  const std::string contents =
      kvtml ? MakeKvtml(entries, fs::path(in).stem().string(), language) : text.str();
  if (!WriteTextFile(*out, contents, err)) return kToolFailed;
  report << *out << ": " << (kvtml ? entries.size() : static_cast<std::size_t>(*count))
         << ((kvtml ? entries.size() : static_cast<std::size_t>(*count)) == 1 ? " entry"
                                                                              : " entries")
         << " from " << in << "\n";
  return kToolDone;
}
