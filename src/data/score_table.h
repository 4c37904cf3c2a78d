// Score tables: "BASIC.SCO" ... "MISC6.SCO", two 40-byte ScoreEntry records, the best game
// of the list (entry 0) and the runner-up (entry 1). A game's score is its words won.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/word_lists.h"

inline constexpr int kScoreEntrySize = 40;
inline constexpr int kScoreNameCapacity = 20;
inline constexpr int kScoreListCapacity = 12;
inline constexpr std::string_view kNobody = "NOBODY";

// One entry as stored (little-endian):
//   0 name length, 1..20 name, 21 wordsWon, 23 wordsPlayed, 25 level (signed 16-bit),
//   27 list length, 28..39 list identifier.
struct ScoreEntry {
  std::string name;
  std::int16_t wordsWon = 0;
  std::int16_t wordsPlayed = 0;
  std::int16_t level = 0;
  std::string list;
};

using ScoreRecord = std::array<std::uint8_t, kScoreEntrySize>;

// Length bytes larger than their field read as the field's capacity.
ScoreEntry DecodeScoreEntry(const ScoreRecord& record);
// Writes the entry's fields into the record, texts cut to their capacity; bytes behind a
// text's length keep what the record held.
void EncodeScoreEntry(const ScoreEntry& entry, ScoreRecord& record);

// The place-holder of an empty place: "NOBODY" with 0 words won and played and level 0.
ScoreEntry NobodyEntry(std::string_view list);

struct ScoreTable {
  ScoreEntry best;
  ScoreEntry runnerUp;
};

// Ranks a result into a table: it takes a place only with strictly more words won than
// the entry there; beating the best moves the best down and drops the runner-up.
// Reports whether the table changed.
bool RankResult(ScoreTable& table, const ScoreEntry& result);

// Carries the table's file name from the ranking to the score screen. One per game.
struct ScoreBoard {
  std::string fileName;
  // 0, or the error code of the file operation that kept the game's result out of its
  // table: the score screen tells the player.
  int notSaved = 0;
};

// Reads a stored table. A file shorter than two entries reads its missing entries as the
// place-holder (the best's list for the runner-up, listId when even the best is missing).
// False when the file cannot be opened.
bool ReadScoreTable(std::string_view fileName, std::string_view listId, ScoreTable& table);

// Ranks the game's result into the list's table, creating the table (the result and the
// place-holder) when the list has none yet. A result the table could not take for a file
// error leaves the table as it was and the error in board.notSaved.
void RecordScore(std::string_view playerName, std::string_view listId, int level, int wordsPlayed,
                 int wordsWon, ScoreBoard& board);
