#include "game/spoken_play.h"

#include <algorithm>

#include "services/spoken_text.h"
#include "text/field_text.h"
#include "text/latin_letters.h"
#include "text/utf8.h"
#include "translation/translation.h"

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

std::string MissesLeft(int left) {
  // TRANSLATORS: where a language has more than two plural forms, a wording that takes any
  // number ("Misses left: %s.") serves both.
  return left == 1 ? std::string(Tr("1 miss left."))
                   : FormatText(Tr("%s misses left."), {std::to_string(left)});
}

}  // namespace

std::string SpokenWord(const WordState& word, const UsedLetters& used) {
  std::string spoken;
  for (const char32_t stored : word.places) {
    if (!spoken.empty()) spoken += ", ";
    if (!NeedsFinding(stored)) {
      spoken += stored == ' ' ? std::string(Tr("space")) : Letter(stored);
    } else {
      spoken += Uncovered(used, stored) ? Letter(text::ToSmall(stored)) : std::string(Tr("blank"));
    }
  }
  return spoken;
}

std::string SpokenNewWord(const WordState& word, const UsedLetters& used, int level) {
  const long places = static_cast<long>(word.places.size());
  return FormatText(TrPlural("New word of %s place: %s.", "New word of %s places: %s.", places),
                    {std::to_string(places), SpokenWord(word, used)}) +
         " " + MissesLeft(level - word.misses);
}

std::string SpokenGuess(const WordState& word, const UsedLetters& used, int level, bool won,
                        bool lost) {
  const std::string letter(1, word.currentLetter);
  const std::string whole = text::FieldAsUtf8(word.guessWord);
  if (won) return FormatText(Tr("%s: right. Word won: %s."), {letter, whole});
  if (lost) return FormatText(Tr("%s: wrong. Word lost. The word was %s."), {letter, whole});
  const bool inWord = std::find_if(word.places.begin(), word.places.end(), [&](char32_t c) {
                        return Uncovers(word.currentLetter, c);
                      }) != word.places.end();
  const std::string result = word.letterWasUsed ? FormatText(Tr("%s was tried before."), {letter})
                             : inWord           ? FormatText(Tr("%s: right."), {letter})
                                                : FormatText(Tr("%s: wrong."), {letter});
  return result + " " + FormatText(Tr("Word: %s."), {SpokenWord(word, used)}) + " " +
         MissesLeft(level - word.misses);
}
