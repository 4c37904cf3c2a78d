#include "fuzz_entries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "data/score_table.h"
#include "data/word_list_file.h"
#include "kit/font.h"
#include "kit/kit.h"
#include "kit/kit_state.h"
#include "kit/library.h"
#include "kit/library_flic.h"
#include "kit/library_gif.h"
#include "kit/pcx.h"
#include "kit/pixel_runs.h"

namespace {

using Span = std::span<const std::uint8_t>;

int Signed16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | p[1] << 8); }

}  // namespace

void FuzzLibraryLookup(const std::uint8_t* data, std::size_t size) {
  using namespace kit::detail;
  const Span file(data, size);
  auto readBlock = [file](std::uint32_t offset, DirectoryBlock& block) {
    block.fill(0);
    if (offset >= file.size()) return false;
    const std::size_t n = std::min<std::size_t>(block.size(), file.size() - offset);
    std::copy_n(file.begin() + offset, n, block.begin());
    return true;
  };
  DirectoryBlock first;
  readBlock(0, first);

  // The name in the first slot (so lookups succeed too), a name no library holds, and
  // a full 12-character one.
  const std::string_view firstName(reinterpret_cast<const char*>(first.data()), 12);
  for (std::string_view name :
       {firstName, std::string_view("NO.SUCH"), std::string_view("mainmenu.pcx")}) {
    LibraryKey key;
    if (!MakeLibraryKey(name, key)) continue;
    LibraryEntry entry;
    const int found = WalkLibraryDirectory(first, key, readBlock, size, entry);
    if (found != 0 && found != -1 && found != -2) std::abort();
    if (found != 0) continue;
    // Draw what the item holds, as ShowLibraryImage does with an item cut by the file end.
    const std::size_t at = std::min<std::size_t>(entry.offset, size);
    const std::size_t n = std::min<std::size_t>(entry.size, size - at);
    kit::MoveTo(100, 100);
    const int drawn = DrawLibraryItem(entry, file.subspan(at, n));
    if (drawn != 0 && drawn != -3) std::abort();
  }
}

void FuzzPcx(const std::uint8_t* data, std::size_t size) {
  const int result = kit::detail::DrawPcx(Span(data, size));
  if (result != 0 && result != -3) std::abort();
}

void FuzzGif(const std::uint8_t* data, std::size_t size) {
  const int result = kit::detail::DrawGif(Span(data, size));
  if (result != 0 && result != -3) std::abort();
}

void FuzzFlic(const std::uint8_t* data, std::size_t size) {
  const int result = kit::detail::PlayFlic(Span(data, size), [](std::int64_t) {});
  if (result != 0 && result != -3) std::abort();
}

void FuzzPixelRuns(const std::uint8_t* data, std::size_t size) {
  if (size < 7) return;
  kit::MoveTo(Signed16(data), Signed16(data + 2));
  const int width = data[4] | data[5] << 8;
  const bool packed = data[6] & 1;
  const int x = kit::GetCursorX(), y = kit::GetCursorY();
  kit::detail::DrawPixelRuns(Span(data + 7, size - 7), width, packed);
  // The cursor never moves.
  if (kit::GetCursorX() != x || kit::GetCursorY() != y) std::abort();
}

void FuzzFont(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return;
  const std::size_t textLength = std::min<std::size_t>(data[4] & 63, size - 5);
  const std::string_view text(reinterpret_cast<const char*>(data + 5), textLength);
  kit::InstallFont(Span(data + 5 + textLength, size - 5 - textLength));
  const int n = static_cast<int>(textLength);
  const int width = kit::FontStringWidth(text, n);
  kit::MoveTo(Signed16(data), Signed16(data + 2));
  const int x = kit::GetCursorX(), y = kit::GetCursorY();
  kit::DrawFontString(text, n);
  // Drawing moves the cursor by exactly the measured width and keeps its row.
  if (kit::GetCursorX() != x + width || kit::GetCursorY() != y) std::abort();
  kit::detail::S().underline = false;
}

void FuzzScoreRecords(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + kScoreEntrySize <= size; at += kScoreEntrySize) {
    ScoreRecord record;
    std::memcpy(record.data(), data + at, record.size());
    const ScoreEntry entry = DecodeScoreEntry(record);
    if (entry.name.size() > kScoreNameCapacity || entry.list.size() > kScoreListCapacity)
      std::abort();
    // Writing back what was read and reading it again gives the same entry.
    ScoreRecord again = record;
    EncodeScoreEntry(entry, again);
    const ScoreEntry back = DecodeScoreEntry(again);
    if (back.name != entry.name || back.list != entry.list || back.wordsWon != entry.wordsWon ||
        back.wordsPlayed != entry.wordsPlayed || back.level != entry.level)
      std::abort();
  }
}

void FuzzWordRecords(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + kWordEntrySize <= size; at += kWordEntrySize) {
    WordEntry entry;
    std::memcpy(&entry, data + at, sizeof entry);
    const std::string word = EntryWord(entry);
    const std::string hint = EntryHint(entry);
    if (word.size() > kWordCapacity || hint.size() > kHintCapacity) std::abort();
    WordEntry again = entry;
    SetEntryWord(again, word);
    SetEntryHint(again, hint);
    if (EntryWord(again) != word || EntryHint(again) != hint) std::abort();
  }
}
