#include "word_tool.h"

#include <ostream>
#include <string>
#include <vector>

#include "data/word_play.h"
#include "list_files.h"
#include "text/field_text.h"
#include "text/utf8.h"
#include "word_rules.h"

// Whether an entry can be won is the game's own rule (WinFault); what else the game reads
// differently from how it was meant (a damaged length byte, characters shown from the
// start) is only noted.
int CheckWords(const std::string& in, std::ostream& report, std::ostream& err) {
  const auto count = OpenExistingList(in, err);
  if (!count) return kToolFailed;

  int unplayable = 0;
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    const std::string word = EntryWord(entry);
    const std::string where = in + ": entry " + std::to_string(n + 1) + ": ";
    if (entry.wordLength > kWordCapacity) {
      report << where << "note: the word's length byte says " << int{entry.wordLength}
             << ", more than the " << kWordCapacity << " letters the field holds; the game reads "
             << Quoted(word) << "\n";
    }
    if (entry.hintLength > kHintCapacity) {
      report << where << "note: the hint's length byte says " << int{entry.hintLength}
             << "; the game shows its first " << kHintCapacity << " characters\n";
    }
    if (auto fault = WinFault(word)) {
      ++unplayable;
      report << where << *fault << "\n";
      continue;
    }
    std::u32string shown;
    for (const char32_t c : WordPlaces(word)) {
      if (!NeedsFinding(c) && shown.find(c) == std::u32string::npos) shown += c;
    }
    if (!shown.empty()) {
      report << where << "note: the word " << Quoted(text::FieldAsUtf8(word)) << " has "
             << Quoted(text::EncodeUtf8(shown))
             << ", which the board has no letter for; the game shows "
             << (shown.size() == 1 ? "it" : "them") << " from the start\n";
    }
  }
  CloseWordList();

  if (*count == 0) {
    report << in << ": no entries; the game has no word to draw\n";
    return kToolProblemsFound;
  }
  report << in << ": " << *count << (*count == 1 ? " entry" : " entries");
  if (unplayable == 0) {
    report << ", all can be won\n";
    return kToolDone;
  }
  report << ", " << unplayable << " cannot be won\n";
  return kToolProblemsFound;
}
