#include "word_tool.h"

#include <ostream>
#include <string>
#include <vector>

#include "data/word_play.h"
#include "list_files.h"
#include "text/field_text.h"
#include "text/utf8.h"
#include "translation/translation.h"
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
    const std::string where =
        in + ": " + FormatText(Tr("entry %s"), {std::to_string(n + 1)}) + ": ";
    if (entry.wordLength > kWordCapacity) {
      report << where
             << FormatText(
                    Tr("note: the word's length byte says %s, more than the %s bytes the "
                       "field holds; the game reads %s"),
                    {std::to_string(entry.wordLength), std::to_string(kWordCapacity), Quoted(word)})
             << "\n";
    }
    if (entry.hintLength > kHintCapacity) {
      report << where
             << FormatText(Tr("note: the hint's length byte says %s; the game shows its first %s "
                              "bytes"),
                           {std::to_string(entry.hintLength), std::to_string(kHintCapacity)})
             << "\n";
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
      report << where
             << FormatText(TrPlural("note: the word %s has %s, which the board has no letter "
                                    "for; the game shows it from the start",
                                    "note: the word %s has %s, which the board has no letter "
                                    "for; the game shows them from the start",
                                    static_cast<long>(shown.size())),
                           {Quoted(text::FieldAsUtf8(word)), Quoted(text::EncodeUtf8(shown))})
             << "\n";
    }
  }
  CloseWordList();

  if (*count == 0) {
    report << in << ": " << Tr("no entries; the game has no word to draw") << "\n";
    return kToolProblemsFound;
  }
  const std::string entries = std::to_string(*count);
  if (unplayable == 0) {
    report << in << ": "
           << FormatText(TrPlural("%s entry, all can be won", "%s entries, all can be won", *count),
                         {entries})
           << "\n";
    return kToolDone;
  }
  report << in << ": "
         << FormatText(
                TrPlural("%s entry, %s cannot be won", "%s entries, %s cannot be won", *count),
                {entries, std::to_string(unplayable)})
         << "\n";
  return kToolProblemsFound;
}
