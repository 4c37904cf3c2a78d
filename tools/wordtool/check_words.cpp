#include "word_tool.h"

#include <ostream>
#include <string>
#include <vector>

#include "list_files.h"
#include "word_rules.h"

int CheckWords(const std::string& in, std::ostream& report, std::ostream& err) {
  const auto count = OpenExistingList(in, err);
  if (!count) return kToolFailed;

  int unplayable = 0;
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    std::vector<std::string> faults;
    if (entry.wordLength > kWordCapacity) {
      faults.push_back("the word's length byte says " + std::to_string(entry.wordLength) +
                       ", more than the " + std::to_string(kWordCapacity) +
                       " letters the field holds");
    } else if (auto fault = WordFault(EntryWord(entry))) {
      faults.push_back(std::move(*fault));
    }
    if (entry.hintLength > kHintCapacity) {
      faults.push_back("the hint's length byte says " + std::to_string(entry.hintLength) +
                       "; at most " + std::to_string(kHintCapacity) + " characters fit");
    }
    if (faults.empty()) continue;
    ++unplayable;
    for (const std::string& fault : faults) {
      report << in << ": entry " << n + 1 << ": " << fault << "\n";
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
