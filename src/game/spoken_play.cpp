#include "game/spoken_play.h"

#include <algorithm>

#include "services/spoken_text.h"

namespace {

bool Tried(const UsedLetters& used, char letter) {
  return std::find(used.letters.begin(), used.letters.begin() + used.count, letter) !=
         used.letters.begin() + used.count;
}

std::string MissesLeft(int left) { return Counted(left, "miss", "misses") + " left."; }

}  // namespace

std::string SpokenWord(const WordState& word, const UsedLetters& used) {
  std::string spoken;
  for (const char stored : word.guessWord) {
    if (!spoken.empty()) spoken += ", ";
    const char letter = BoardLetterFor(stored);
    if (letter == 0) {
      spoken += stored == ' ' ? std::string("space") : std::string(1, stored);
    } else {
      spoken += Tried(used, letter) ? std::string(1, letter) : std::string("blank");
    }
  }
  return spoken;
}

std::string SpokenNewWord(const WordState& word, const UsedLetters& used, int level) {
  return "New word of " + Counted(static_cast<int>(word.guessWord.size()), "place", "places") +
         ": " + SpokenWord(word, used) + ". " + MissesLeft(level - word.misses);
}

std::string SpokenGuess(const WordState& word, const UsedLetters& used, int level, bool won,
                        bool lost) {
  const std::string letter(1, word.currentLetter);
  if (won) return letter + ": right. Word won: " + word.guessWord + ".";
  if (lost) return letter + ": wrong. Word lost. The word was " + word.guessWord + ".";
  std::string result = word.letterWasUsed ? letter + " was tried before. "
                       : std::find_if(word.guessWord.begin(), word.guessWord.end(),
                                      [&](char c) {
                                        return BoardLetterFor(c) == word.currentLetter;
                                      }) != word.guessWord.end()
                           ? letter + ": right. "
                           : letter + ": wrong. ";
  return result + "Word: " + SpokenWord(word, used) + ". " + MissesLeft(level - word.misses);
}
