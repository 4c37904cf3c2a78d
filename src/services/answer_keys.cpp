#include "services/answer_keys.h"

#include <algorithm>

#include "kit/kit.h"
#include "translation/translation.h"

namespace {

// A catalogue's answer letter, when it is one small letter a to z; the English one
// otherwise, so a slip in a catalogue can never leave a question without an answer.
char Letter(std::string_view translated, char english) {
  if (translated.size() == 1 && translated[0] >= 'a' && translated[0] <= 'z') return translated[0];
  return english;
}

char Capital(char letter) { return static_cast<char>(letter - 'a' + 'A'); }

bool Answers(unsigned char key, char english, char local, bool capitals) {
  if (key == english || key == local) return true;
  return capitals && (key == Capital(english) || key == Capital(local));
}

int Width(std::string_view text) {
  return kit::FontStringWidth(text, static_cast<int>(text.size()));
}

}  // namespace

// TRANSLATORS: the small letter that answers yes to a question: one letter a to z.
char YesKey() { return Letter(TrIn("answer yes", "y"), 'y'); }
// TRANSLATORS: the small letter that answers no to a question: one letter a to z.
char NoKey() { return Letter(TrIn("answer no", "n"), 'n'); }

bool IsYesKey(unsigned char key, bool capitals) { return Answers(key, 'y', YesKey(), capitals); }
bool IsNoKey(unsigned char key, bool capitals) { return Answers(key, 'n', NoKey(), capitals); }

PlacedQuestion PlaceQuestion(std::string_view englishPattern, int englishX) {
  const std::string yes(1, Capital(YesKey()));
  const std::string no(1, Capital(NoKey()));
  PlacedQuestion placed;
  placed.text = FormatText(Tr(englishPattern), {yes, no});
  // The width before the yes letter, in English and in the player's language.
  const std::string mark(1, '\x01');
  const std::string english = FormatText(englishPattern, {"Y", "N"});
  const std::size_t englishYesAt = FormatText(englishPattern, {mark, "N"}).find(mark);
  const std::size_t yesAt = FormatText(Tr(englishPattern), {mark, no}).find(mark);
  placed.x = englishX;
  if (yesAt != std::string::npos && englishYesAt != std::string::npos) {
    placed.x += Width(std::string_view(english).substr(0, englishYesAt)) -
                Width(std::string_view(placed.text).substr(0, yesAt));
  }
  placed.width = Width(placed.text);
  placed.moreLeft = std::max(0, englishX - placed.x);
  placed.moreRight = std::max(0, placed.x + placed.width - (englishX + Width(english)));
  return placed;
}

char LocalAnswer(char english) {
  switch (english) {
    case 'y': return YesKey();
    case 'n': return NoKey();
    // TRANSLATORS: the small letter that answers "change" in the word editor ("(C)hange").
    case 'c': return Letter(TrIn("answer change", "c"), 'c');
    // TRANSLATORS: the small letter that answers "done" in the word editor ("(D)one").
    case 'd': return Letter(TrIn("answer done", "d"), 'd');
    // TRANSLATORS: the small letter that answers "redo" in the word editor ("(R)edo").
    case 'r': return Letter(TrIn("answer redo", "r"), 'r');
    default: return english;
  }
}
