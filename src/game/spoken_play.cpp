#include "game/spoken_play.h"

#include <algorithm>

#include "services/spoken_text.h"
#include "text/field_text.h"
#include "text/latin_letters.h"
#include "text/utf8.h"

namespace {

bool Tried(const UsedLetters& used, char letter) {
  return std::find(used.letters.begin(), used.letters.begin() + used.count, letter) !=
         used.letters.begin() + used.count;
}

// A place is uncovered once any of the board letters that uncover it was tried.
bool Uncovered(const UsedLetters& used, char32_t stored) {
  const std::string_view letters = BoardLettersFor(stored);
  return std::any_of(letters.begin(), letters.end(), [&](char l) { return Tried(used, l); });
}

std::string Letter(char32_t point) {
  std::string out;
  text::AppendUtf8(out, point);
  return out;
}

std::string MissesLeft(int left) { return Counted(left, "miss", "misses") + " left."; }

}  // namespace

std::string SpokenWord(const WordState& word, const UsedLetters& used) {
  std::string spoken;
  for (const char32_t stored : word.places) {
    if (!spoken.empty()) spoken += ", ";
    if (!NeedsFinding(stored)) {
      spoken += stored == ' ' ? std::string("space") : Letter(stored);
    } else {
      spoken += Uncovered(used, stored) ? Letter(text::ToSmall(stored)) : std::string("blank");
    }
  }
  return spoken;
}

std::string SpokenNewWord(const WordState& word, const UsedLetters& used, int level) {
  return "New word of " + Counted(static_cast<int>(word.places.size()), "place", "places") + ": " +
         SpokenWord(word, used) + ". " + MissesLeft(level - word.misses);
}

std::string SpokenGuess(const WordState& word, const UsedLetters& used, int level, bool won,
                        bool lost) {
  const std::string letter(1, word.currentLetter);
  const std::string whole = text::FieldAsUtf8(word.guessWord);
  if (won) return letter + ": right. Word won: " + whole + ".";
  if (lost) return letter + ": wrong. Word lost. The word was " + whole + ".";
  std::string result = word.letterWasUsed ? letter + " was tried before. "
                       : std::find_if(word.places.begin(), word.places.end(),
                                      [&](char32_t c) {
                                        return Uncovers(word.currentLetter, c);
                                      }) != word.places.end()
                           ? letter + ": right. "
                           : letter + ": wrong. ";
  return result + "Word: " + SpokenWord(word, used) + ". " + MissesLeft(level - word.misses);
}
