#include "data/word_play.h"

#include <algorithm>

#include "data/word_list_file.h"

char BoardLetterFor(char stored) {
  if (stored >= 'A' && stored <= 'Z') return static_cast<char>(stored - 'A' + 'a');
  return (stored >= 'a' && stored <= 'z') ? stored : 0;
}

bool HasBoardLetter(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return BoardLetterFor(c) != 0; });
}

WordPlay JudgeStoredWord(std::string_view word) {
  if (word.empty()) return WordPlay::kEmpty;
  if (word == kBlankWord) return WordPlay::kBlankMarker;
  if (!HasBoardLetter(word)) return WordPlay::kNoBoardLetter;
  return WordPlay::kPlayable;
}
