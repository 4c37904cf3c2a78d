// The letters that answer a question in the player's language: y and n in English, j and
// n in German and Dutch, o and n in French, s and n in Spanish, t and n in Polish. The
// English letters answer in every language too, with the rules they always had.
#pragma once

#include <string>
#include <string_view>

// The small letter that answers yes (no) in the player's language.
char YesKey();
char NoKey();
// Whether a typed key answers yes (no): the language's letter or the English one; the
// capital too where `capitals` says so.
bool IsYesKey(unsigned char key, bool capitals);
bool IsNoKey(unsigned char key, bool capitals);

// A question as the screen shows it, with its answers' capitals filled in ("LEAVE %s /
// %s ?" -> "LEAVE Y / N ?"), placed so that its yes letter stands where the English
// question, drawn at englishX, has its Y: the answers' click areas stay where they are.
// Measured in the font installed now.
struct PlacedQuestion {
  std::string text;
  int x = 0;
  int width = 0;
  // How far the text reaches past the English one on the left and on the right (0 in
  // English): a box around the question grows by as much.
  int moreLeft = 0;
  int moreRight = 0;
};
PlacedQuestion PlaceQuestion(std::string_view englishPattern, int englishX);

// The player's language's small letter for an answer the editor asks by its English
// letter: y yes, n no, c change, d done, r redo. Any other letter stands for itself.
char LocalAnswer(char english);
