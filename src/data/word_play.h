// Whether a stored word can be played and won: the one rule that the play screen's
// judging, the word picker and the word list tool (and anything else that brings words in)
// all follow.
//
// Words are stored as they were typed, capitals, spaces and all. The board gives only the
// small letters a to z: a stored capital is uncovered by its small letter, and any other
// character (space, hyphen, digit, accent ...) is shown from the start and counts as
// uncovered. So every word that holds at least one letter can be won. The picker passes
// over the rest: an empty word, the editor's "blank" marker, and a word without a letter,
// which would be shown whole and could be neither won nor lost.
#pragma once

#include <string_view>

// The board letter that uncovers a stored character: a..z itself, A..Z its small letter,
// 0 for every other character.
char BoardLetterFor(char stored);
// Whether any place of the word has to be found on the board.
bool HasBoardLetter(std::string_view word);

enum class WordPlay {
  kPlayable,       // picked for play, and won by finding its letters
  kEmpty,          // never picked
  kBlankMarker,    // "blank", an entry left empty in the editor: never picked
  kNoBoardLetter,  // never picked: nothing to find
};

WordPlay JudgeStoredWord(std::string_view word);
