// What a screen reader says during play: the word with its blanks, the result of a guess
// and the counters, as plain sentences built from the same state the picture shows.
#pragma once

#include <string>

#include "game/letter_board.h"

// The word as the player sees it, place by place: a letter, or "blank" where it is still
// covered ("c, blank, t").
std::string SpokenWord(const WordState& word, const UsedLetters& used);

// A new word: its length and blanks, and the misses it allows.
std::string SpokenNewWord(const WordState& word, const UsedLetters& used, int level);

// After a tried letter has been judged: right or wrong (or tried before), the word now,
// and the misses left; or the word won or lost, with the word itself.
std::string SpokenGuess(const WordState& word, const UsedLetters& used, int level, bool won,
                        bool lost);
