#include "data/score_table.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "data/file_probes.h"
#include "kit/record_file.h"
#include "text/field_text.h"

namespace {

// One record buffer serves every reader and writer of score tables, so the bytes behind
// a shorter text are those of the entry handled before, as the files have always held.
ScoreRecord scoreBuffer{};

constexpr int kNameAt = 0;
constexpr int kWonAt = 21;
constexpr int kPlayedAt = 23;
constexpr int kLevelAt = 25;
constexpr int kListAt = 27;

std::int16_t ReadInt16(const ScoreRecord& record, int at) {
  const auto low = static_cast<std::uint16_t>(record[static_cast<std::size_t>(at)]);
  const auto high = static_cast<std::uint16_t>(record[static_cast<std::size_t>(at) + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

void WriteInt16(ScoreRecord& record, int at, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  record[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(bits & 0xFF);
  record[static_cast<std::size_t>(at) + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::string ReadText(const ScoreRecord& record, int at, int capacity) {
  const int length = std::min<int>(record[static_cast<std::size_t>(at)], capacity);
  const char* first = reinterpret_cast<const char*>(record.data() + at + 1);
  return std::string(first, static_cast<std::size_t>(length));
}

void WriteText(ScoreRecord& record, int at, int capacity, std::string_view text) {
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity));
  record[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(length);
  std::memcpy(record.data() + at + 1, text.data(), length);
}

bool ReadEntry(kit::RecordFile& file, int n, ScoreEntry& entry) {
  if (file.Seek(n) != 0 || file.Read(scoreBuffer.data()) != 0) return false;
  entry = DecodeScoreEntry(scoreBuffer);
  return true;
}

// The entry as a record, made in the one shared buffer: entries encoded one after another
// keep the bytes behind their texts as they always have.
ScoreRecord Encoded(const ScoreEntry& entry) {
  EncodeScoreEntry(entry, scoreBuffer);
  return scoreBuffer;
}

// Writes records from entry `first` on in one write and makes them durable. A write
// lands whole or is taken back whole, so a table is never left half old and half new.
// Gives 0 when the records are kept, otherwise the error code.
int WriteRecords(kit::RecordFile& file, int first, std::span<const ScoreRecord> records) {
  if (const int error = file.Seek(first); error != 0) return error;
  if (const int error = file.Write(records.data(), static_cast<int>(records.size())); error != 0) {
    return error;
  }
  return file.Commit();
}

// A new table: the result as the best and the place-holder as the runner-up.
int WriteNewTable(kit::RecordFile& file, const ScoreEntry& result) {
  const std::array<ScoreRecord, 2> records = {Encoded(result), Encoded(NobodyEntry(result.list))};
  return WriteRecords(file, 0, records);
}

// Ranks the result into the table of fileName; gives 0 when the result is kept or had no
// place to take, otherwise the error code of the file operation that failed.
int RankIntoTable(std::string_view fileName, std::string_view listId, const ScoreEntry& result) {
  if (FileExists(fileName)) {
    kit::RecordFile file;
    if (const int error = file.Open(fileName, kScoreEntrySize); error != 0) return error;
    // An empty table is one whose first write never landed (the program was ended
    // inside it): it is made as a missing one would be.
    if (file.SizeInBytes() == 0) return WriteNewTable(file, result);
    ScoreTable table;
    const bool whole = file.Count() >= 2;
    if (!ReadEntry(file, 0, table.best)) table.best = NobodyEntry(listId);
    if (!ReadEntry(file, 1, table.runnerUp)) table.runnerUp = NobodyEntry(table.best.list);
    const ScoreTable before = table;
    if (!RankResult(table, result)) return 0;
    if (!whole) {
      // A damaged table is written back with both of its places.
      const ScoreRecord best = Encoded(table.best);
      return WriteRecords(file, 0, std::array{best, Encoded(table.runnerUp)});
    }
    if (table.best.wordsWon != before.best.wordsWon) {
      // The old best moves down and the result takes its place, in one write.
      const ScoreRecord runnerUp = Encoded(before.best);
      return WriteRecords(file, 0, std::array{Encoded(table.best), runnerUp});
    }
    return WriteRecords(file, 1, std::array<ScoreRecord, 1>{Encoded(table.runnerUp)});
  }
  if (!FileMissing(fileName)) return 0;
  kit::RecordFile file;
  if (const int error = file.Create(fileName, kScoreEntrySize); error != 0) return error;
  // A table that could not be written whole is taken away again: the list has none, as
  // before.
  const bool madeHere = file.SizeInBytes() == 0;
  const int error = WriteNewTable(file, result);
  if (error != 0 && madeHere) {
    file.Close();
    kit::DeleteFile(fileName);
  }
  return error;
}

ScoreEntry NewResult(std::string_view name, std::string_view listId, int level, int wordsPlayed,
                     int wordsWon) {
  ScoreEntry entry;
  entry.name = std::string(text::FitField(name, kScoreNameCapacity));
  entry.wordsWon = static_cast<std::int16_t>(wordsWon);
  entry.wordsPlayed = static_cast<std::int16_t>(wordsPlayed);
  entry.level = static_cast<std::int16_t>(level);
  entry.list = std::string(listId.substr(0, kScoreListCapacity));
  return entry;
}

}  // namespace

ScoreEntry DecodeScoreEntry(const ScoreRecord& record) {
  ScoreEntry entry;
  entry.name = ReadText(record, kNameAt, kScoreNameCapacity);
  entry.wordsWon = ReadInt16(record, kWonAt);
  entry.wordsPlayed = ReadInt16(record, kPlayedAt);
  entry.level = ReadInt16(record, kLevelAt);
  entry.list = ReadText(record, kListAt, kScoreListCapacity);
  return entry;
}

void EncodeScoreEntry(const ScoreEntry& entry, ScoreRecord& record) {
  WriteText(record, kNameAt, kScoreNameCapacity, entry.name);
  WriteInt16(record, kWonAt, entry.wordsWon);
  WriteInt16(record, kPlayedAt, entry.wordsPlayed);
  WriteInt16(record, kLevelAt, entry.level);
  WriteText(record, kListAt, kScoreListCapacity, entry.list);
}

ScoreEntry NobodyEntry(std::string_view list) {
  ScoreEntry entry;
  entry.name = std::string(kNobody);
  entry.list = std::string(list.substr(0, kScoreListCapacity));
  return entry;
}

bool RankResult(ScoreTable& table, const ScoreEntry& result) {
  if (result.wordsWon > table.best.wordsWon) {
    table.runnerUp = table.best;
    table.best = result;
    return true;
  }
  // A tie with the best changes nothing, even when it beats the runner-up.
  if (result.wordsWon == table.best.wordsWon) return false;
  if (result.wordsWon > table.runnerUp.wordsWon) {
    table.runnerUp = result;
    return true;
  }
  return false;
}

bool ReadScoreTable(std::string_view fileName, std::string_view listId, ScoreTable& table) {
  kit::RecordFile file;
  if (file.Open(fileName, kScoreEntrySize) != 0) return false;
  if (!ReadEntry(file, 0, table.best)) table.best = NobodyEntry(listId);
  if (!ReadEntry(file, 1, table.runnerUp)) table.runnerUp = NobodyEntry(table.best.list);
  file.Close();
  return true;
}

void RecordScore(std::string_view playerName, std::string_view listId, int level, int wordsPlayed,
                 int wordsWon, ScoreBoard& board) {
  board.fileName = ScoreTableFileName(listId);
  const ScoreEntry result = NewResult(playerName, listId, level, wordsPlayed, wordsWon);
  board.notSaved = RankIntoTable(board.fileName, listId, result);
}
