#include "word_tool.h"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "list_files.h"
#include "word_rules.h"

namespace fs = std::filesystem;

namespace {

// Keeps the line structure of exported text intact: a control character inside a field
// would end the line or be taken for the TAB.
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

}  // namespace

int ExportWords(const std::string& in, const std::optional<std::string>& out,
                std::ostream& report, std::ostream& err) {
  if (out && SameFile(in, *out)) {
    err << "wordtool: " << *out << " is the word list itself; name a different text file\n";
    return kToolFailed;
  }
  const auto count = OpenExistingList(in, err);
  if (!count) return kToolFailed;

  std::ostringstream text;
  text << "# Exported from " << fs::path(in).filename().string() << ": " << *count
       << (*count == 1 ? " entry" : " entries") << ".\n"
       << "# Each line: the word, a TAB, then its hint.\n";
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    bool changed = false;
    const std::string word = Printable(EntryWord(entry), changed);
    const std::string hint = Printable(EntryHint(entry), changed);
    const int shownNumber = n + 1;  // the editor numbers entries from 1
    if (changed) {
      err << in << ": entry " << shownNumber
          << ": control characters were written as \"?\"\n";
    }
    if (word.empty() || word == kBlankWord) {
      // Kept as a comment: the entry is out of play, and importing it would fail.
      text << "# entry " << shownNumber << " is blank and never played; its hint: " << hint
           << "\n";
      continue;
    }
    if (auto fault = WordFault(word)) {
      err << in << ": entry " << shownNumber << ": " << *fault
          << "; fix it before importing the list again\n";
    }
    text << word << "\t" << hint << "\n";
  }
  CloseWordList();

  if (!out) {
    report << text.str();
    return kToolDone;
  }
  if (!WriteTextFile(*out, text.str(), err)) return kToolFailed;
  report << *out << ": " << *count << (*count == 1 ? " entry" : " entries") << " from "
         << in << "\n";
  return kToolDone;
}
