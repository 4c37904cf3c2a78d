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
#include "services/kit/kit.h"
#include "services/kit/library.h"
#include "services/screen_text.h"
#include "word_rules.h"
#include "word_text.h"
#include "word_tool.h"
#include "data/word_list_file.h"
#include "player_folder.h"
#include "services/kit/font.h"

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

void FuzzLibraryCheck(const std::uint8_t* data, std::size_t size) {
  InWorkFolder here;
  WriteFile("TEST.FGI", data, size);
  const kit::detail::DirectoryBlock first = FirstBlock(data, size);
  const std::string firstName = SlotName(first, 0);
  const std::vector<std::string_view> fonts = {firstName, "BLOCK05.FGF", "CLASIC08.FGF"};
  const kit::LibraryCheck check = kit::CheckLibrary("TEST.FGI", fonts);
  if (check.damage != kit::LibraryDamage::kNone) {
    Check(check.damage != kit::LibraryDamage::kFontDamaged || !check.fault.empty());
    return;
  }
  const int handle = kit::OpenLibrary("TEST.FGI");
  Check(handle != 0);
  // Every item of the first block lies whole in the file.
  for (int slot = 0; slot < kit::detail::kDirectorySlots && first[slot * kit::detail::kDirectorySlotSize] != 0xFF; ++slot) {
    const std::string name = SlotName(first, slot);
    const auto expected = FirstBlockEntry(first, name);
    if (!expected) continue;
    Check(expected->offset + std::uint64_t{expected->size} <= size);
  }
  // Every font asked for loads as a screen loads it, and draws as its header says.
  for (const std::string_view font : fonts) {
    const std::int32_t found = kit::FindLibraryEntry(font, handle);
    Check(found >= 0);
    Bytes bytes(static_cast<std::size_t>(found & 0xFFFF), 0);
    Check(kit::ReadBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()), handle) == 0);
    Check(kit::detail::FontItemFault(bytes) == nullptr);
  }
  kit::CloseFile(handle);
}

void FuzzStarterNote(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  InWorkFolder here;
  fs::create_directories("shipped");
  fs::create_directories("player");
  for (const char* name : host_common::kGameLibraries) WriteFile(("shipped/" + std::string(name)).c_str(), nullptr, 0);
  const std::vector<std::string> lists = {"BASIC.WRD", "MISC1.WRD", "MISC6.WRD"};
  for (const std::string& name : lists) {
    WriteFile(("shipped/" + name).c_str(), reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
  }
  WriteFile("player/.starter-lists", data, size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::set<std::string> noted = host_common::ReadStarterNote(text);
  for (const std::string& name : noted) Check(!name.empty() && name.find('\n') == std::string::npos);

  Check(host_common::RefreshPlayerFolder("shipped", "player").empty());
  for (const std::string& name : lists) {
    const std::string path = "player/" + name;
    Check(noted.contains(name) ? !fs::exists(path) : ReadFile(path.c_str()) == Bytes(name.begin(), name.end()));
  }
  // The note keeps every name it held and gains the lists handed out; a second start
  // changes nothing.
  const Bytes after = ReadFile("player/.starter-lists");
  std::set<std::string> expected = noted;
  expected.insert(lists.begin(), lists.end());
  Check(host_common::ReadStarterNote(std::string(after.begin(), after.end())) == expected);
  Check(host_common::RefreshPlayerFolder("shipped", "player").empty());
  Check(ReadFile("player/.starter-lists") == after);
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
