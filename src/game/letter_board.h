// The letter board of the play screen and the judging of tried letters.
//
// 20 consonants above 6 vowels; a letter is tried by clicking its cell or typing it. A
// newly tried letter is listed under the board, struck out on it, and uncovered at every
// place of the hidden word, or counted as one miss.
//
// Which stored character a board letter uncovers, and so which words can be won, is the
// rule of data/word_play.h, which the word picker and the word list tool follow too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/word_play.h"
#include "game/play_layout.h"

inline constexpr std::string_view kConsonants = "bcdfghjklmnpqrstvwxz";
inline constexpr std::string_view kVowels = "aeiouy";
inline constexpr std::string_view kBoardLetters = "bcdfghjklmnpqrstvwxzaeiouy";

using play_layout::kLetterBoard;
using play_layout::LetterCell;

// Free places of the tried-letter list hold a capital M, which no board letter equals.
inline constexpr char kFreeLetterPlace = 'M';
inline constexpr int kFirstListedX = 125;
inline constexpr int kListedStep = 7;
inline constexpr int kListedY = 183;

struct UsedLetters {
  std::array<char, 26> letters{};
  int count = 0;  // letters tried so far (the next free place)
  int nextX = kFirstListedX;
};

struct WordState {
  std::string guessWord;  // as stored
  std::u32string places;  // its characters, one a place
  // Places uncovered so far (or shown from the start): a letter written as two (æ) is
  // uncovered by either, and counts once.
  std::vector<bool> uncovered;
  int wordLength = 0;
  int lettersRevealed = 0;
  int misses = 0;
  char currentLetter = 0;
  bool letterWasUsed = false;
  bool ignoreInput = false;
  bool wordOver = false;
};

void ResetUsedLetters(UsedLetters& used);

// Starts judging a stored word: its places that no board letter uncovers count as
// uncovered from the start.
void TakeWord(WordState& word, std::string_view stored);
// The letters still to find, as the counter under the gallows shows them.
int LettersLeft(const WordState& word);

// The letter of the cell at (x, y), or 0 between and outside the cells.
char LetterAt(int x, int y);
bool IsBoardLetter(std::uint8_t key);

// Records a letter as tried: lists and sounds it when new, sounds the repeat otherwise.
// Gives whether it had been tried before.
bool RecordLetter(char letter, WordState& word, UsedLetters& used);

// Turns one poll into a tried letter: a left click (mask exactly 1) takes the letter
// under the pointer, and waits one tick; otherwise the typed key. Sets ignoreInput when
// the input is no board letter.
void TakeGuess(std::uint8_t key, int buttons, int x, int y, WordState& word, UsedLetters& used);

// Uncovers every place of currentLetter, or counts one miss; a letter tried before
// changes nothing.
void JudgeLetter(WordState& word);

// Where place k (from 0) of a word of the given length is drawn. Words the editor stores
// (up to 18 letters) keep 10 pixels a place; longer ones from elsewhere are drawn closer
// together so that their last place still fits on the screen.
int WordPlaceX(int place, int wordLength);

// The blanks of a new word, with the characters that need no finding drawn in their
// places; sets wordLength from the guess word.
void DrawBlanks(WordState& word);
// The whole word in capitals over its places (after a lost word).
void RevealWord(std::string_view word);

bool WordWon(const WordState& word);
bool WordLost(const WordState& word, int level);
