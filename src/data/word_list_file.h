// Word list files: "BASIC.WRD" ... "MISC6.WRD", flat files of 70-byte WordEntry records
// with no header; the entry count is the file size div 70.
//
// One current WordEntry buffer and one open-file slot serve every user (the word picker
// and the editor screens), as the game has always worked: a field a writer has not
// replaced still holds what the buffer held before.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/word_lists.h"

inline constexpr int kWordCapacity = 25;
inline constexpr int kHintCapacity = 43;
inline constexpr int kWordEntrySize = 70;
// The longest word the editor stores (and the board can show).
inline constexpr int kEditorWordLength = 18;
// Stored when a word or hint input ended empty.
inline constexpr std::string_view kBlankWord = "blank";
inline constexpr std::string_view kNoHint = "No hint was entered.";

// The record exactly as stored: a length byte and the characters of each field; bytes
// behind a length are whatever the buffer held before.
struct WordEntry {
  std::uint8_t wordLength = 0;
  char word[kWordCapacity] = {};
  std::uint8_t hintLength = 0;
  char hint[kHintCapacity] = {};
};
static_assert(sizeof(WordEntry) == kWordEntrySize);

// The text of a field; a length byte larger than the field reads as the field's capacity.
std::string EntryWord(const WordEntry& entry);
std::string EntryHint(const WordEntry& entry);
// Replaces a field's text, cut to its capacity; bytes behind the new length stay.
void SetEntryWord(WordEntry& entry, std::string_view word);
void SetEntryHint(WordEntry& entry, std::string_view hint);

// The one current entry.
WordEntry& CurrentEntry();

// The one open list file. Results of the file services are not reported, but for a
// write's: the player is told when an entry they typed could not be kept.
// Opens the file if it exists, otherwise creates it empty; gives the entry count.
int OpenWordListForAppending(std::string_view fileName);
// Opens an existing file; gives the entry count (0 when it could not be opened).
int OpenWordList(std::string_view fileName);
// Entries of the open file (size div 70), at most 32767.
int WordListCount();
// Reads entry n into the current entry (unchanged when the read fails).
void ReadWordEntry(int n);
// Writes the current entry as entry n (n = count appends) and makes it durable; a write
// that cannot be made whole leaves the file as it was. Gives 0 when the entry is kept,
// otherwise the error code of the write (or of the list's open, when that failed).
int WriteWordEntry(int n);
void CloseWordList();
// Removes the file: 0 done, an error code above 0 otherwise.
int DeleteWordList(std::string_view fileName);
