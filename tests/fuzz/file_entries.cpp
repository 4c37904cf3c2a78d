#include "file_entries.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_entry_support.h"
#include "game/letter_board.h"
#include "game/word_picker.h"
#include "list_files.h"
#include "data/score_table.h"
#include "kit/kit.h"
#include "kit/library.h"
#include "services/screen_text.h"
#include "word_rules.h"
#include "word_text.h"
#include "word_tool.h"
#include "data/word_list_file.h"

using namespace file_fuzz;

void FuzzLibraryFile(const std::uint8_t* data, std::size_t size) {
  InWorkFolder here;
  WriteFile("TEST.FGI", data, size);
  const int handle = kit::OpenLibrary("TEST.FGI");
  // An open may turn a damaged library away; then there is nothing more to look at.
  if (handle == 0) return;
  const kit::detail::DirectoryBlock first = FirstBlock(data, size);
  std::vector<std::string> names;
  for (int slot = 0; slot < 4; ++slot) names.push_back(SlotName(first, slot));
  names.emplace_back("NO.SUCH");

  for (const std::string& name : names) {
    const std::int32_t found = kit::FindLibraryEntry(name, handle);
    const auto expected = FirstBlockEntry(first, name);
    if (expected && expected->size <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
      // A lookup the first block settles gives that slot's size and leaves the library
      // at the item's first byte.
      Check(found == static_cast<std::int32_t>(expected->size));
      const std::size_t count = std::min<std::size_t>(expected->size, 4096);
      Bytes bytes(count, 0);
      const int read = kit::ReadBytes(bytes.data(), static_cast<std::int32_t>(count), handle);
      const bool whole = count == 0 || expected->offset + static_cast<std::uint64_t>(count) <= size;
      Check(read == (whole ? 0 : -2));
      if (whole) Check(bytes == ItemBytes(data, size, expected->offset, count));
    }
    const int shown = kit::ShowLibraryImage(name, 0, handle);
    Check(shown >= -3 && shown <= 0);
  }
  kit::CloseFile(handle);
}

void FuzzFontLibrary(const std::uint8_t* data, std::size_t size) {
  InWorkFolder here;
  WriteFile("FONTLIB.FGI", data, size);
  const kit::detail::DirectoryBlock first = FirstBlock(data, size);
  const std::string name = SlotName(first, 0);
  LoadedFont font = LoadFont(name);
  Check(font.block.size() == font.size);
  const auto expected = FirstBlockEntry(first, name);
  if (font.library != 0 && expected && expected->size > 0 &&
      expected->size <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    // The size is cut to 16 bits, and what the file does not hold reads as 0.
    Check(font.size == (expected->size & 0xFFFF));
    Check(font.block == ItemBytes(data, size, expected->offset, font.size));
  }
  if (font.size > 0) {
    // The font loaded is current: a line drawn with it moves the cursor by its width.
    constexpr std::string_view kLine = "Quick brown fox, 0123456789 !?";
    const int width = kit::FontStringWidth(kLine, static_cast<int>(kLine.size()));
    DrawText(-20, 190, 15, kLine);
    Check(kit::GetCursorX() == -20 + width && kit::GetCursorY() == 190);
  }
  ReleaseFont(font);
  Check(font.library == 0 && font.block.empty());
}

void FuzzScoreTableFile(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  InWorkFolder here;
  const auto wordsWon = static_cast<std::int16_t>(data[0] | data[1] << 8);
  WriteFile("FUZZ.SCO", data + 2, size - 2);
  const Bytes stored(data + 2, data + size);

  ScoreTable expected;
  Check(ReadScoreTable("FUZZ.SCO", "FUZZ", expected));
  ScoreEntry result;
  result.name = "PLAYER";
  result.wordsWon = wordsWon;
  result.wordsPlayed = 12;
  result.level = 3;
  result.list = "FUZZ";
  // An empty table is one whose first write never landed: the game makes it anew, with
  // the result as the best whatever it won, as it does where there is no table at all.
  bool changed = true;
  if (stored.empty())
    expected = ScoreTable{result, NobodyEntry(result.list)};
  else
    changed = RankResult(expected, result);

  ScoreBoard board;
  RecordScore(result.name, result.list, result.level, result.wordsPlayed, result.wordsWon, board);
  Check(board.fileName == "FUZZ.SCO");
  const Bytes after = ReadFile("FUZZ.SCO");
  if (!changed) {
    Check(after == stored);
    return;
  }
  // A table the result changed holds both places, a short one included.
  Check(after.size() >= 2 * kScoreEntrySize);
  ScoreTable back;
  Check(ReadScoreTable("FUZZ.SCO", "FUZZ", back));
  for (const auto& [got, want] : {std::pair{&back.best, &expected.best},
                                  std::pair{&back.runnerUp, &expected.runnerUp}}) {
    Check(got->name == want->name && got->list == want->list &&
          got->wordsWon == want->wordsWon && got->wordsPlayed == want->wordsPlayed &&
          got->level == want->level);
  }
}

void FuzzWordListFile(const std::uint8_t* data, std::size_t size) {
  InWorkFolder here;
  WriteFile("FUZZ.WRD", data, size);
  const int count = OpenWordList("FUZZ.WRD");
  Check(count == static_cast<int>(std::min<std::size_t>(size / kWordEntrySize, 32767)));
  Check(WordListCount() == count);
  std::set<std::string> usable;
  for (int n = 0; n < count; ++n) {
    CurrentEntry() = WordEntry{};
    ReadWordEntry(n);
    Check(std::memcmp(&CurrentEntry(), data + static_cast<std::size_t>(n) * kWordEntrySize,
                      kWordEntrySize) == 0);
    const std::string word = EntryWord(CurrentEntry());
    if (word != kBlankWord && HasBoardLetter(word)) usable.insert(word);
  }
  // Reads outside the list leave the current entry as it was.
  const WordEntry kept = CurrentEntry();
  ReadWordEntry(count);
  ReadWordEntry(-1);
  Check(std::memcmp(&kept, &CurrentEntry(), kWordEntrySize) == 0);
  CloseWordList();

  ResetPickHistory();
  const int picks = static_cast<int>(std::min<std::size_t>(usable.size(), 3)) + 1;
  for (int i = 0; i < picks; ++i) {
    const PickResult result = PickWord("FUZZ");
    if (usable.empty()) {
      Check(result == PickResult::kNoWord);
    } else {
      Check(result == PickResult::kPicked && usable.count(EntryWord(CurrentEntry())) == 1);
    }
  }
}

void FuzzWordtoolImport(const std::uint8_t* data, std::size_t size) {
  InWorkFolder here;
  WriteFile("words.txt", data, size);
  // A list already in place, which an import that fails must leave alone.
  WordEntry previous;
  SetEntryWord(previous, "kept");
  SetEntryHint(previous, "from before");
  WriteFile("OUT.WRD", reinterpret_cast<const std::uint8_t*>(&previous), sizeof previous);
  const Bytes before = ReadFile("OUT.WRD");

  std::ostringstream report, errors;
  const int result = ImportWords("words.txt", "OUT.WRD", report, errors);
  // Nothing is left behind beside the two files, whatever the outcome.
  Check(FolderNames() == std::set<std::string>{"words.txt", "OUT.WRD"});
  // Faulty lines, or a text the tool cannot use at all (a vocabulary file that is not
  // well-formed XML, say): either way the list stays as it was.
  if (result == kToolProblemsFound || result == kToolFailed) {
    Check(ReadFile("OUT.WRD") == before);
    return;
  }
  Check(result == kToolDone);

  // Every entry written is one the game can play and show, each word once.
  const auto count = OpenExistingList("OUT.WRD", errors);
  Check(count && *count > 0);
  std::vector<std::pair<std::string, std::string>> written;
  std::set<std::string> words;
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    written.emplace_back(EntryWord(entry), EntryHint(entry));
    Check(!WordFault(written.back().first) && !HintFault(written.back().second));
    Check(words.insert(written.back().first).second);
  }
  CloseWordList();

  // Exported again, the list reads back as the same entries.
  std::ostringstream text;
  Check(ExportWords("OUT.WRD", std::nullopt, text, errors) == kToolDone);
  const ParsedWordText again = ParseWordText(text.str());
  Check(again.ErrorCount() == 0 && again.entries.size() == written.size());
  for (std::size_t i = 0; i < written.size(); ++i)
    Check(again.entries[i].word == written[i].first && again.entries[i].hint == written[i].second);
}
