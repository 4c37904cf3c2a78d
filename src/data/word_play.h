// Whether a stored word can be played and won: the one rule that the play screen's
// judging, the word picker and the word list tool (and anything else that brings words in)
// all follow.
//
// Words are stored as they were typed, capitals, accents, spaces and all (UTF-8, or the
// PC's code page 437 in a list written by the PC: text/field_text.h). The board gives only
// the small letters a to z. A letter is uncovered by its plain letter: a stored capital by
// its small letter, an accented letter by its base (é, è, ê and ë by e, ñ by n, ł by l, ß
// by s), and a letter written as two (æ, œ, ĳ, þ) by either of its two (a or e for æ).
// Every other character (space, hyphen, apostrophe, digit, a sign) is shown from the start
// and counts as uncovered. So every word that holds at least one letter can be won. The
// picker passes over the rest: an empty word, the editor's "blank" marker, and a word
// without a letter, which would be shown whole and could be neither won nor lost.
#pragma once

#include <string>
#include <string_view>

// The board letters that uncover a stored character (text/latin_letters.h): one for most
// letters, two for æ, œ, ĳ and þ, none for every other character.
std::string_view BoardLettersFor(char32_t stored);
// Whether the board letter uncovers the stored character.
bool Uncovers(char boardLetter, char32_t stored);
// Whether a stored character has to be found on the board.
inline bool NeedsFinding(char32_t stored) { return !BoardLettersFor(stored).empty(); }

// The places of a stored word, one character each.
std::u32string WordPlaces(std::string_view word);
// Whether any place of the word has to be found on the board.
bool HasBoardLetter(std::string_view word);

enum class WordPlay {
  kPlayable,       // picked for play, and won by finding its letters
  kEmpty,          // never picked
  kBlankMarker,    // "blank", an entry left empty in the editor: never picked
  kNoBoardLetter,  // never picked: nothing to find
};

WordPlay JudgeStoredWord(std::string_view word);
