#include "game/spoken_play.h"

#include <algorithm>

#include "translation/translation.h"

namespace {

bool Tried(const UsedLetters& used, char letter) {
  return std::find(used.letters.begin(), used.letters.begin() + used.count, letter) !=
         used.letters.begin() + used.count;
}

std::string MissesLeft(int left) {
  // TRANSLATORS: where a language has more than two plural forms, a wording that takes any
  // number ("Misses left: %s.") serves both.
  return left == 1 ? std::string(Tr("1 miss left."))
                   : FormatText(Tr("%s misses left."), {std::to_string(left)});
}

}  // namespace

std::string SpokenWord(const WordState& word, const UsedLetters& used) {
  std::string spoken;
  for (const char stored : word.guessWord) {
    if (!spoken.empty()) spoken += ", ";
    const char letter = BoardLetterFor(stored);
    if (letter == 0) {
      spoken += stored == ' ' ? std::string(Tr("space")) : std::string(1, stored);
    } else {
      spoken += Tried(used, letter) ? std::string(1, letter) : std::string(Tr("blank"));
    }
  }
  return spoken;
}

std::string SpokenNewWord(const WordState& word, const UsedLetters& used, int level) {
  return FormatText(Tr("New word of %s places: %s."),
                    {std::to_string(word.guessWord.size()), SpokenWord(word, used)}) +
         " " + MissesLeft(level - word.misses);
}

std::string SpokenGuess(const WordState& word, const UsedLetters& used, int level, bool won,
                        bool lost) {
  const std::string letter(1, word.currentLetter);
  if (won) return FormatText(Tr("%s: right. Word won: %s."), {letter, word.guessWord});
  if (lost)
    return FormatText(Tr("%s: wrong. Word lost. The word was %s."), {letter, word.guessWord});
  const bool inWord = std::find_if(word.guessWord.begin(), word.guessWord.end(), [&](char c) {
                        return BoardLetterFor(c) == word.currentLetter;
                      }) != word.guessWord.end();
  const std::string result = word.letterWasUsed ? FormatText(Tr("%s was tried before."), {letter})
                             : inWord           ? FormatText(Tr("%s: right."), {letter})
                                                : FormatText(Tr("%s: wrong."), {letter});
  return result + " " + FormatText(Tr("Word: %s."), {SpokenWord(word, used)}) + " " +
         MissesLeft(level - word.misses);
}
