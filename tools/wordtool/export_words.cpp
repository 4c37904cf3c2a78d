#include "word_tool.h"

#include <cctype>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <vector>

#include "kvtml_words.h"
#include "list_files.h"
#include "text/field_text.h"
#include "translation/translation.h"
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
    err << "wordtool: "
        << FormatText(Tr("%s is the word list itself; name a different file"), {*out}) << "\n";
    return kToolFailed;
  }
  const bool kvtml = out && EndsWithKvtml(*out);
  const auto count = OpenExistingList(in, err);
  if (!count) return kToolFailed;

  std::ostringstream text;
  text << FormatText(
              TrPlural("# Exported from %s: %s entry.", "# Exported from %s: %s entries.", *count),
              {fs::path(in).filename().string(), std::to_string(*count)})
       << "\n"
       << Tr("# Each line: the word, a TAB, then its hint.") << "\n";
  std::vector<TextEntry> entries;
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    bool changed = false;
    const std::string word = Printable(text::FieldAsUtf8(EntryWord(entry)), changed);
    const std::string hint = Printable(text::FieldAsUtf8(EntryHint(entry)), changed);
    const std::string number = std::to_string(n + 1);  // the editor numbers entries from 1
    const std::string where = in + ": " + FormatText(Tr("entry %s"), {number}) + ": ";
    if (changed) err << where << Tr("control characters were written as \"?\"") << "\n";
    if (word.empty() || word == kBlankWord) {
      // Kept as a comment: the entry is out of play, and importing it would fail. A
      // KVTML file has no place for it.
      if (kvtml) {
        err << in << ": "
            << FormatText(Tr("entry %s is blank and never played; left out"), {number}) << "\n";
      } else {
        text << FormatText(Tr("# entry %s is blank and never played; its hint: %s"), {number, hint})
             << "\n";
      }
      continue;
    }
    if (auto fault = WordFault(word)) {
      err << where << FormatText(Tr("%s; fix it before importing the list again"), {*fault})
          << "\n";
    }
    text << word << "\t" << hint << "\n";
    entries.push_back({word, hint, n + 1});
  }
  CloseWordList();

  if (!out) {
    report << text.str();
    return kToolDone;
  }
  const std::string contents =
      kvtml ? MakeKvtml(entries, fs::path(in).stem().string(), language) : text.str();
  if (!WriteTextFile(*out, contents, err)) return kToolFailed;
  const long written = kvtml ? static_cast<long>(entries.size()) : *count;
  report << *out << ": "
         << FormatText(TrPlural("%s entry from %s", "%s entries from %s", written),
                       {std::to_string(written), in})
         << "\n";
  return kToolDone;
}
