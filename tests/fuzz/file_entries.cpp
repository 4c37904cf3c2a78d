#include "file_entries.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/score_table.h"
#include "data/word_list_file.h"
#include "data/word_play.h"
#include "file_entry_support.h"
#include "game/word_picker.h"
#include "kit/font.h"
#include "kit/kit.h"
#include "kit/library.h"
#include "kvtml_words.h"
#include "list_files.h"
#include "player_folder.h"
#include "services/screen_text.h"
#include "text/field_text.h"
#include "text/utf8.h"
#include "word_rules.h"
#include "word_text.h"
#include "word_tool.h"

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
    if (expected &&
        expected->size <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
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
  for (int slot = 0;
       slot < kit::detail::kDirectorySlots && first[slot * kit::detail::kDirectorySlotSize] != 0xFF;
       ++slot) {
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
  for (const std::string_view name : host_common::kGameLibraries)
    WriteFile(("shipped/" + std::string(name)).c_str(), nullptr, 0);
  const std::vector<std::string> lists = {"BASIC.WRD", "MISC1.WRD", "MISC6.WRD"};
  for (const std::string& name : lists) {
    WriteFile(("shipped/" + name).c_str(), reinterpret_cast<const std::uint8_t*>(name.data()),
              name.size());
  }
  WriteFile("player/.starter-lists", data, size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::set<std::string> noted = host_common::ReadStarterNote(text);
  for (const std::string& name : noted)
    Check(!name.empty() && name.find('\n') == std::string::npos);

  Check(host_common::RefreshPlayerFolder("shipped", "player", "en").empty());
  for (const std::string& name : lists) {
    const std::string path = "player/" + name;
    Check(noted.contains(name) ? !fs::exists(path)
                               : ReadFile(path.c_str()) == Bytes(name.begin(), name.end()));
  }
  // The note keeps every name it held and gains the lists handed out; a second start
  // changes nothing.
  const Bytes after = ReadFile("player/.starter-lists");
  std::set<std::string> expected = noted;
  expected.insert(lists.begin(), lists.end());
  Check(host_common::ReadStarterNote(std::string(after.begin(), after.end())) == expected);
  Check(host_common::RefreshPlayerFolder("shipped", "player", "en").empty());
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
  if (stored.empty()) expected = ScoreTable{result, NobodyEntry(result.list)};
  else changed = RankResult(expected, result);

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
  for (const auto& [got, want] :
       {std::pair{&back.best, &expected.best}, std::pair{&back.runnerUp, &expected.runnerUp}}) {
    Check(got->name == want->name && got->list == want->list && got->wordsWon == want->wordsWon &&
          got->wordsPlayed == want->wordsPlayed && got->level == want->level);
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
    if (JudgeStoredWord(word) == WordPlay::kPlayable) usable.insert(word);
    // Whatever a field holds, UTF-8 or the PC's code page 437, it is drawn as UTF-8 and
    // has as many places as characters.
    const std::string shown = text::FieldAsUtf8(word);
    Check(text::IsValidUtf8(shown));
    Check(WordPlaces(word).size() == text::DecodeUtf8(shown).size());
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

namespace {

// The word list's entries as the game reads them.
std::vector<TextEntry> ReadList(const char* name) {
  std::ostringstream unused;
  std::vector<TextEntry> entries;
  const auto count = OpenExistingList(name, unused);
  Check(count.has_value());
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    entries.push_back({EntryWord(entry), EntryHint(entry), 0});
  }
  CloseWordList();
  return entries;
}

bool SameEntries(const std::vector<TextEntry>& a, const std::vector<TextEntry>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(),
      [](const TextEntry& x, const TextEntry& y) { return x.word == y.word && x.hint == y.hint; });
}

}  // namespace

void FuzzWordtoolImport(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return;
  // The first byte chooses the file's kind and the options; the rest is the file.
  const std::uint8_t choice = data[0];
  const bool kvtmlName = choice & 1;
  ImportOptions options;
  options.join = choice & 2;
  options.fold = !(choice & 4);
  options.strict = choice & 8;
  options.foldAll = choice & 64;
  constexpr const char* kLanguages[] = {"", "de", "fr", "pl"};
  options.language = kLanguages[(choice >> 4) & 3];
  ++data;
  --size;
  const char* in = kvtmlName ? "words.kvtml" : "words.txt";
  InWorkFolder here;
  WriteFile(in, data, size);
  // A list already in place, which an import that fails must leave alone.
  WordEntry previous;
  SetEntryWord(previous, "kept");
  SetEntryHint(previous, "from before");
  WriteFile("OUT.WRD", reinterpret_cast<const std::uint8_t*>(&previous), sizeof previous);
  const Bytes before = ReadFile("OUT.WRD");

  std::ostringstream report, errors;
  const int result = ImportWords(in, "OUT.WRD", options, report, errors);
  // Nothing is left behind beside the two files, whatever the outcome.
  Check(FolderNames() == std::set<std::string>{in, "OUT.WRD"});
  // The same reading, to hold the counts against what was written.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<ParsedWordText> parsed;
  if (LooksLikeKvtml(in, text)) {
    parsed = ParseKvtml(text, options, error);
  } else {
    parsed = ParseWordText(text, options);
  }
  if (!parsed) {
    Check(result == kToolFailed && ReadFile("OUT.WRD") == before);
    return;
  }
  // Every entry of the source is counted once.
  Check(static_cast<int>(parsed->entries.size()) ==
        parsed->kept + parsed->folded + parsed->shortened);
  Check(parsed->Total() >= static_cast<int>(parsed->entries.size()));
  // Faulty entries under --strict, or no entry to keep: the list stays as it was.
  if (result == kToolProblemsFound || result == kToolFailed) {
    Check(ReadFile("OUT.WRD") == before);
    Check(parsed->entries.empty() || parsed->ErrorCount() > 0 || parsed->entries.size() > 32767 ||
          result == kToolFailed);
    return;
  }
  Check(result == kToolDone && parsed->ErrorCount() == 0);

  // Every entry written is one the game can win and the fonts can show, each word once,
  // and just the entries the reading kept.
  const std::vector<TextEntry> written = ReadList("OUT.WRD");
  Check(!written.empty() && SameEntries(written, parsed->entries));
  std::set<std::string> words;
  for (const TextEntry& entry : written) {
    Check(!WordFault(entry.word) && !HintFault(entry.hint) && !WinFault(entry.word));
    Check(words.insert(entry.word).second);
  }

  // Exported again as text and as KVTML, the list reads back as the same entries, all
  // kept as they stand.
  std::ostringstream exported;
  Check(ExportWords("OUT.WRD", std::nullopt, exported, errors) == kToolDone);
  ImportOptions strict;
  strict.strict = true;
  const ParsedWordText again = ParseWordText(exported.str(), strict);
  Check(again.ErrorCount() == 0 && SameEntries(again.entries, written));
  std::ostringstream unused;
  Check(ExportWords("OUT.WRD", "back.kvtml", unused, errors, options.language) == kToolDone);
  const Bytes xml = ReadFile("back.kvtml");
  const auto back = ParseKvtml(
      std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()), {}, error);
  Check(back && back->kept == static_cast<int>(written.size()) &&
        SameEntries(back->entries, written));
}

void FuzzWordtoolListCommands(const std::uint8_t* data, std::size_t size) {
  InWorkFolder here;
  WriteFile("LIST.WRD", data, size);
  const int count = static_cast<int>(std::min<std::size_t>(size / kWordEntrySize, 32767));
  // Check counts what the game's picker passes over, by the game's own rule.
  int cannotBeWon = 0;
  int blank = 0;
  for (int n = 0; n < count; ++n) {
    WordEntry entry;
    std::memcpy(&entry, data + static_cast<std::size_t>(n) * kWordEntrySize, kWordEntrySize);
    const std::string word = EntryWord(entry);
    if (JudgeStoredWord(word) != WordPlay::kPlayable) ++cannotBeWon;
    if (word.empty() || word == kBlankWord) ++blank;
  }
  std::ostringstream report, errors;
  const int checked = CheckWords("LIST.WRD", report, errors);
  if (count == 0) {
    Check(checked == kToolProblemsFound);
  } else if (cannotBeWon == 0) {
    Check(checked == kToolDone && report.str().ends_with(", all can be won\n"));
  } else {
    Check(checked == kToolProblemsFound &&
          report.str().ends_with(", " + std::to_string(cannotBeWon) + " cannot be won\n"));
  }

  // Exported, whatever the list holds, the text keeps one line an entry and the KVTML
  // file is well-formed with one entry for each entry that is not blank.
  std::ostringstream text;
  Check(ExportWords("LIST.WRD", std::nullopt, text, errors) == kToolDone);
  const std::string lines = text.str();
  Check(static_cast<int>(std::count(lines.begin(), lines.end(), '\n')) == count + 2);
  Check(ExportWords("LIST.WRD", "list.kvtml", report, errors) == kToolDone);
  const Bytes xml = ReadFile("list.kvtml");
  std::string error;
  ImportOptions asStored;
  asStored.fold = false;
  const auto back = ParseKvtml(
      std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()), asStored, error);
  Check(back && back->Total() == count - blank);
  Check(FolderNames() == std::set<std::string>{"LIST.WRD", "list.kvtml"});
}
