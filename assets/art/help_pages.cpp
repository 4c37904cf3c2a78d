// The seven help pages: what every button and key of a screen does, and how to turn the
// pages. A line starting with '*' names a button or key (drawn in yellow up to its ':').
#include "pictures.h"
#include "style.h"

namespace artgen {

namespace {

const char* const kNextPage = "LEFT CLICK OR DOWN ARROW: NEXT PAGE";
const char* const kLeaveFromFirst = "ESC: LEAVE HELP";
const char* const kPageBack = "RIGHT CLICK OR UP ARROW: PAGE BACK";
const char* const kLeaveFromSecond = "LEFT CLICK, DOWN ARROW OR ESC: LEAVE HELP";

// The pointer arrow, tip at (x, y).
void Arrow(Canvas& c, const Art& art, int x, int y) {
  for (int row = 0; row < 9; ++row) {
    c.Fill(x, x + row / 2 + 1, y + row, y + row, art("white"));
    c.Put(x + row / 2 + 2, y + row, art("black"));
  }
  c.Fill(x + 2, x + 3, y + 9, y + 11, art("white"));
}

// A button with the highlight frame the game draws around it, and the pointer on it.
void LitButton(Canvas& c, const Art& art, int x1, int y1, const std::string& label) {
  Button(c, art, {x1, x1 + 120, y1, y1 + 15}, label, art.simple, "ink_green");
  c.Box(x1, x1 + 120, y1, y1 + 15, art("highlight"));
  c.Box(x1 + 1, x1 + 119, y1 + 1, y1 + 14, art("highlight"));
  Arrow(c, art, x1 + 84, y1 + 9);
}

// A few tiles of the letter board, some struck out the way the game strikes them.
void BoardSample(Canvas& c, const Art& art, int x, int y, const std::string& letters,
                 const std::string& struck) {
  for (size_t i = 0; i < letters.size(); ++i) {
    const int left = x + 9 * static_cast<int>(i);
    c.Fill(left - 1, left + 5, y - 6, y + 2, art("paper"));
    c.Text(art.block, left, y, art("ink"), std::string(1, letters[i]));
    if (struck.find(letters[i]) != std::string::npos)
      for (int dy : {-4, -2, 0}) c.Fill(left, left + 4, y + dy, y + dy, art("black"));
  }
}

}  // namespace

void DrawMainHelp1(Canvas& c, const Art& art) {
  HelpPage(c, art, "MAIN MENU  1/2",
           {
               "Point at a button: it lights up. Click it",
               "with the left mouse button.",
               "",
               "*PLAY A GAME: opens the game setup. There you",
               "choose the level, the word list, sound, hints",
               "and your name, then click PLAY.",
               "",
               "*EDIT LIST: each of the eight word lists, BASIC,",
               "ADVCD and MISC1 to MISC6, has a button. It opens",
               "the word list editor: add words with a hint,",
               "fix words, or erase the whole list.",
           },
           kNextPage, kLeaveFromFirst);
  LitButton(c, art, 100, 154, "PLAY A GAME");
}

void DrawMainHelp2(Canvas& c, const Art& art) {
  HelpPage(c, art, "MAIN MENU  2/2",
           {
               "*LEAVE (ESC): ends the program. It asks",
               "LEAVE Y / N ?  Press y or click Y to leave,",
               "press n or click N to stay. Esc again leaves.",
               "*y: typed at the menu, leaves at once.",
               "*HELP (F1): shows these two pages.",
               "",
               "On a help page a left click or the Down arrow",
               "turns to the next page, a right click or the",
               "Up arrow turns back, and Esc leaves help.",
               "",
               "*NO MOUSE: the arrows or Tab go from button to",
               "button on every menu; Enter or Space clicks.",
           },
           kPageBack, kLeaveFromSecond);
}

void DrawConfigHelp1(Canvas& c, const Art& art) {
  HelpPage(c, art, "GAME SETUP  1/2",
           {
               "*LEVEL 1 TO 8: the number of wrong letters",
               "that lose a word. Level 1 is the hardest.",
               "*WORDS: the word list the words come from.",
               "A list that has no file yet buzzes.",
               "*SOUND ON / OFF: sound effects and tunes.",
               "*HINTS ON / OFF: with hints on, F2 shows the",
               "hint of the word while you play, and F3",
               "shows the word itself.",
               "",
               "The panel at the bottom right shows what",
               "you have chosen.",
           },
           kNextPage, kLeaveFromFirst);
}

void DrawConfigHelp2(Canvas& c, const Art& art) {
  HelpPage(c, art, "GAME SETUP  2/2",
           {
               "*NAME: click the name box and type up to 13",
               "letters. Enter or a click ends the name.",
               "Backspace, Delete or the Left arrow start it",
               "again. With no name you play as DIMTWIT.",
               "*PLAY: starts the game with these settings.",
               "*EXIT or ESC: back to the main menu.",
               "*HELP (F1): shows these two pages.",
               "",
               "Every visit starts again at level 5 with",
               "sound and hints on.",
           },
           kPageBack, kLeaveFromSecond);
}

void DrawPlayHelp(Canvas& c, const Art& art) {
  HelpPage(c, art, "HOW TO PLAY",
           {
               "Guess the hidden word one letter at a time:",
               "click a letter on the board or type it.",
               "A right letter shows in every place it has.",
               "A wrong one brings the man nearer the rope;",
               "when no misses are left, the word is lost.",
               "*F2 / F3: the hint, or the word itself (hints on).",
               "*F4: the high scores of this word list.",
               "*ESC: quit the game. Answer y or n.",
               "After each word: n plays on, y ends the game.",
               "Your score is the number of words you got.",
           },
           "PRESS ANY KEY OR CLICK", "TO GO BACK TO THE GAME");
  BoardSample(c, art, 70, 164, "BCDFGH", "CG");
  c.Text(art.block, 132, 164, art("chalk_green"), "STRUCK OUT: TRIED ALREADY");
}

void DrawEditHelp1(Canvas& c, const Art& art) {
  HelpPage(c, art, "WORD LISTS  1/2",
           {
               "*ADD WORDS: type new words, each with a hint.",
               "A word: small letters, no spaces, up to 18.",
               "A hint: any sentence up to 43 characters.",
               "Then Y adds another, N stops, C types again.",
               "*ERASE THE LIST: deletes every word of the",
               "list after you answer Y. Scores are kept.",
               "*FIX AND EDIT WORDS: shows the words one by",
               "one. PgUp, PgDn and the arrows move, F2",
               "types the shown word and hint again, and",
               "Esc goes back to this menu.",
           },
           kNextPage, kLeaveFromFirst);
}

void DrawEditHelp2(Canvas& c, const Art& art) {
  HelpPage(c, art, "WORD LISTS  2/2",
           {
               "*HELP (F1): shows these two pages.",
               "*RETURN (ESC): back to the main menu.",
               "",
               "A list needs a file of words before it can",
               "be played, fixed or erased: start it with",
               "ADD WORDS.",
               "",
               "While typing, Enter ends a line and",
               "Backspace erases mistakes.",
           },
           kPageBack, kLeaveFromSecond);
}

}  // namespace artgen
