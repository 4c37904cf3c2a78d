// File work shared by the commands of the word list tool: reading the lists through the
// game's own routines and writing new files without ever leaving half of one behind.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "word_text.h"

// The whole file, or empty with the reason in `error`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error);

// Whether both names exist and are the same file.
bool SameFile(const std::string& a, const std::string& b);

// Opens a word list with the game's own routines and gives its entry count; empty, with
// the reason written to `err`, when the game could not use the file.
std::optional<int> OpenExistingList(const std::string& path, std::ostream& err);

// Reads entry n of the open list into the current entry, starting from a clean buffer.
const WordEntry& ReadEntry(int n);

// Replaces the file `path` with `text`.
bool WriteTextFile(const std::string& path, const std::string& text, std::ostream& err);

// Replaces the word list `path` with `entries`, written by the game's own routines.
bool WriteWordList(const std::string& path, const std::vector<TextEntry>& entries,
                   std::ostream& err);
