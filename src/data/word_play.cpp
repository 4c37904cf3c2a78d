#include "data/word_play.h"

#include <algorithm>

#include "data/word_list_file.h"
#include "text/field_text.h"
#include "text/latin_letters.h"

std::string_view BoardLettersFor(char32_t stored) { return text::PlainLetters(stored); }

bool Uncovers(char boardLetter, char32_t stored) {
  return boardLetter != 0 && BoardLettersFor(stored).find(boardLetter) != std::string_view::npos;
}

std::u32string WordPlaces(std::string_view word) { return text::FieldCharacters(word); }

bool HasBoardLetter(std::string_view word) {
  const std::u32string places = WordPlaces(word);
  return std::any_of(places.begin(), places.end(), NeedsFinding);
}

WordPlay JudgeStoredWord(std::string_view word) {
  if (word.empty()) return WordPlay::kEmpty;
  if (word == kBlankWord) return WordPlay::kBlankMarker;
  if (!HasBoardLetter(word)) return WordPlay::kNoBoardLetter;
  return WordPlay::kPlayable;
}
