#include "game/letter_board.h"

#include <algorithm>

#include "kit/kit.h"
#include "services/palette_roles.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "text/latin_letters.h"
#include "text/utf8.h"

namespace {

using play_layout::kWordPlaces;

// The longest word that keeps the usual spacing, and the room a letter needs at the
// right edge of the screen.
constexpr int kLongestSpacedWord = 18;
constexpr int kLetterRoom = 8;
constexpr int kScreenRight = 319;

// Stands for a stored character that the play font has no glyph for.
constexpr std::string_view kNoGlyphMark = "?";

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// What an uncovered place shows: letters in capitals (Ä, É, Ł), other characters as
// stored. A space stays a gap; a character the font cannot draw (control codes, signs it
// lacks) would look like one too, so it shows a question mark and the player sees a place
// is there.
std::string PlaceText(char32_t stored) {
  std::string shown;
  text::AppendUtf8(shown, text::ToCapital(stored));
  if (stored == ' ' || kit::FontStringWidth(shown, static_cast<int>(shown.size())) > 0)
    return shown;
  return std::string(kNoGlyphMark);
}

void DrawPlace(int place, int wordLength, char32_t stored) {
  DrawText(WordPlaceX(place, wordLength), kWordPlaces.letterY, Colour("white"), PlaceText(stored));
}

void DrawStrikeMarks(const LetterCell& cell) {
  for (int dy = 0; dy <= 4; dy += 2)
    DrawText(cell.strikeX, cell.strikeY + dy, Colour("black"), "-");
}

}  // namespace

void ResetUsedLetters(UsedLetters& used) {
  used.letters.fill(kFreeLetterPlace);
  used.count = 0;
  used.nextX = kFirstListedX;
}

void TakeWord(WordState& word, std::string_view stored) {
  word.guessWord = std::string(stored);
  word.places = WordPlaces(stored);
  word.wordLength = static_cast<int>(word.places.size());
  word.uncovered.assign(word.places.size(), false);
  for (std::size_t k = 0; k < word.places.size(); ++k)
    word.uncovered[k] = !NeedsFinding(word.places[k]);
  word.lettersRevealed = static_cast<int>(std::count_if(
      word.places.begin(), word.places.end(), [](char32_t c) { return !NeedsFinding(c); }));
}

int LettersLeft(const WordState& word) { return word.wordLength - word.lettersRevealed; }

char LetterAt(int x, int y) {
  for (const LetterCell& cell : kLetterBoard) {
    if (x >= cell.minX && x <= cell.maxX && y >= cell.minY && y <= cell.maxY) return cell.letter;
  }
  return 0;
}

bool IsBoardLetter(std::uint8_t key) {
  return key != 0 && kBoardLetters.find(static_cast<char>(key)) != std::string_view::npos;
}

bool RecordLetter(char letter, WordState& word, UsedLetters& used) {
  word.currentLetter = letter;
  word.letterWasUsed =
      std::find(used.letters.begin(), used.letters.end(), letter) != used.letters.end();
  if (word.letterWasUsed) {
    RepeatSound();
    return true;
  }
  if (used.count < static_cast<int>(used.letters.size())) {
    used.letters[static_cast<std::size_t>(used.count)] = letter;
    ++used.count;
  }
  kit::MouseVisible(0);
  DrawText(used.nextX, kListedY, Colour("white"), std::string(1, Upper(letter)));
  kit::MouseVisible(1);
  used.nextX += kListedStep;
  ClickSound();
  return false;
}

void TakeGuess(std::uint8_t key, int buttons, int x, int y, WordState& word, UsedLetters& used) {
  if (buttons == 1) {
    // A click stands for the letter under the pointer, whatever was typed in the same poll.
    key = static_cast<std::uint8_t>(LetterAt(x, y));
    if (key == 0) word.ignoreInput = true;
    kit::WaitTicks(1);
  }
  if (key == 0) return;
  if (!IsBoardLetter(key)) {
    word.ignoreInput = true;
    return;
  }
  const char letter = static_cast<char>(key);
  for (const LetterCell& cell : kLetterBoard) {
    if (cell.letter != letter) continue;
    if (!RecordLetter(letter, word, used)) {
      kit::MouseVisible(0);
      DrawStrikeMarks(cell);
      kit::MouseVisible(1);
    }
  }
}

void JudgeLetter(WordState& word) {
  if (word.letterWasUsed) return;
  bool found = false;
  for (int k = 0; k < word.wordLength && k < static_cast<int>(word.places.size()); ++k) {
    const auto place = static_cast<std::size_t>(k);
    const char32_t stored = word.places[place];
    if (!Uncovers(word.currentLetter, stored)) continue;
    found = true;
    if (place < word.uncovered.size()) {
      if (word.uncovered[place]) continue;  // æ found by a, now tried with e
      word.uncovered[place] = true;
    }
    DrawPlace(k, word.wordLength, stored);
    ++word.lettersRevealed;
  }
  if (!found) ++word.misses;
}

int WordPlaceX(int place, int wordLength) {
  int step = kWordPlaces.step;
  if (wordLength > kLongestSpacedWord) {
    const int room = kScreenRight - kLetterRoom - kWordPlaces.firstX;
    step = std::min(kWordPlaces.step, room / (wordLength - 1));
  }
  return kWordPlaces.firstX + step * place;
}

void DrawBlanks(WordState& word) {
  word.places = WordPlaces(word.guessWord);
  word.wordLength = static_cast<int>(word.places.size());
  for (int k = 0; k < word.wordLength; ++k) {
    const char32_t stored = word.places[static_cast<std::size_t>(k)];
    if (NeedsFinding(stored)) {
      DrawText(WordPlaceX(k, word.wordLength), kWordPlaces.blankY, Colour("chalk"), "_");
    } else {
      DrawPlace(k, word.wordLength, stored);
    }
  }
}

void RevealWord(std::string_view word) {
  const std::u32string places = WordPlaces(word);
  const int length = static_cast<int>(places.size());
  for (int k = 0; k < length; ++k) DrawPlace(k, length, places[static_cast<std::size_t>(k)]);
}

bool WordWon(const WordState& word) { return word.lettersRevealed == word.wordLength; }

bool WordLost(const WordState& word, int level) { return word.misses == level; }
