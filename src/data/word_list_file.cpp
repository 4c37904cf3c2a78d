#include "data/word_list_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "kit/record_file.h"
#include "text/field_text.h"

namespace {

WordEntry currentEntry;
// The one list file that may be open at a time, and why the last open of it failed.
kit::RecordFile listFile;
int openError = 0;

std::string FieldText(std::uint8_t length, const char* characters, int capacity) {
  // A length byte from another program may claim more than the field holds; read only
  // what the field has.
  const int used = std::min<int>(length, capacity);
  return std::string(characters, static_cast<std::size_t>(used));
}

// A text longer than its field keeps what fits, never part of a letter.
void SetField(std::uint8_t& length, char* characters, int capacity, std::string_view text) {
  const std::size_t used = text::FitField(text, static_cast<std::size_t>(capacity)).size();
  std::memcpy(characters, text.data(), used);
  length = static_cast<std::uint8_t>(used);
}

int OpenedCount() {
  if (!listFile.IsOpen()) return 0;
  const std::int64_t count = listFile.Count();
  // The count is kept as a signed 16-bit number, so a list holds at most 32767 entries.
  return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::string EntryWord(const WordEntry& entry) {
  return FieldText(entry.wordLength, entry.word, kWordCapacity);
}

std::string EntryHint(const WordEntry& entry) {
  return FieldText(entry.hintLength, entry.hint, kHintCapacity);
}

void SetEntryWord(WordEntry& entry, std::string_view word) {
  SetField(entry.wordLength, entry.word, kWordCapacity, word);
}

void SetEntryHint(WordEntry& entry, std::string_view hint) {
  SetField(entry.hintLength, entry.hint, kHintCapacity, hint);
}

WordEntry& CurrentEntry() { return currentEntry; }

int OpenWordListForAppending(std::string_view fileName) {
  listFile.Close();
  // Create opens an existing file as it stands and makes a missing one empty.
  openError = listFile.Create(fileName, kWordEntrySize);
  return OpenedCount();
}

int OpenWordList(std::string_view fileName) {
  listFile.Close();
  openError = listFile.Open(fileName, kWordEntrySize);
  return OpenedCount();
}

int WordListCount() { return OpenedCount(); }

void ReadWordEntry(int n) {
  if (!listFile.IsOpen() || n < 0) return;
  if (listFile.Seek(n) != 0) return;
  // RecordFile leaves the buffer alone on a failed or short read.
  listFile.Read(&currentEntry);
}

int WriteWordEntry(int n) {
  // A list that could not be opened keeps nothing, for the reason its open gave.
  if (!listFile.IsOpen()) return openError != 0 ? openError : kit::file_error::kNotOpen;
  if (n < 0) return kit::file_error::kReadPastEnd;
  if (const int error = listFile.Seek(n); error != 0) return error;
  // A whole entry is kept: made durable at once. One that cannot be written whole is
  // taken back by the write, and the list stays as it was.
  if (const int error = listFile.Write(&currentEntry); error != 0) return error;
  return listFile.Commit();
}

void CloseWordList() { listFile.Close(); }

int DeleteWordList(std::string_view fileName) {
  // A list that is still open would survive its deletion on some systems.
  listFile.Close();
  return kit::DeleteFile(fileName);
}
