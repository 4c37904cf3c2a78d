#include "game/word_picker.h"

#include <random>
#include <string>

#include "data/file_probes.h"
#include "data/word_list_file.h"
#include "data/word_play.h"
#include "game/pick_pool.h"
#include "kit/kit.h"

namespace {

PickPool pickHistory;
std::mt19937 generator;

bool Usable(const WordEntry& entry) {
  return JudgeStoredWord(EntryWord(entry)) == WordPlay::kPlayable;
}

}  // namespace

void ResetPickHistory() { pickHistory.Reset(); }

PickResult PickWord(std::string_view listId) {
  const std::string fileName = WordListFileName(listId);
  if (!FileExists(fileName)) return PickResult::kNoFile;
  generator.seed(static_cast<std::mt19937::result_type>(kit::TimeOfDayHundredths()));

  // Only the drawn entries are read, each into the current entry, and the file is closed
  // again before the word is played.
  const int count = OpenWordList(fileName);
  const auto entry = pickHistory.Pick(count, generator, [](int n) {
    ReadWordEntry(n);
    return Usable(CurrentEntry());
  });
  CloseWordList();
  return entry ? PickResult::kPicked : PickResult::kNoWord;
}

int PicksInCycle() { return pickHistory.PlayedInCycle(); }
