// The seven help pages: what every button and key of a screen does, and how to turn the
// pages. A line starting with '*' names a button or key (drawn in yellow up to its ':').
// Each block of lines is one text of the catalogues, so a translator sees a whole point
// and breaks its lines where they fit.
#include "pictures.h"
#include "style.h"
#include "translation/translation.h"

namespace artgen {

namespace {

constexpr std::string_view kNextPage = TrNoop("LEFT CLICK OR DOWN ARROW: NEXT PAGE");
constexpr std::string_view kLeaveFromFirst = TrNoop("ESC: LEAVE HELP");
constexpr std::string_view kPageBack = TrNoop("RIGHT CLICK OR UP ARROW: PAGE BACK");
constexpr std::string_view kLeaveFromSecond = TrNoop("LEFT CLICK, DOWN ARROW OR ESC: LEAVE HELP");

// A page with the footers of the first of two pages, of the second, or its own.
int FirstPage(Canvas& c, const Art& art, std::string_view title,
              const std::vector<std::string_view>& blocks) {
  return HelpPage(c, art, std::string(Tr(title)), blocks, std::string(Tr(kNextPage)),
                  std::string(Tr(kLeaveFromFirst)));
}
int SecondPage(Canvas& c, const Art& art, std::string_view title,
               const std::vector<std::string_view>& blocks) {
  return HelpPage(c, art, std::string(Tr(title)), blocks, std::string(Tr(kPageBack)),
                  std::string(Tr(kLeaveFromSecond)));
}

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
  FirstPage(c, art, TrNoop("MAIN MENU  1/2"),
            {
                Tr("Point at a button: it lights up. Click it\n"
                   "with the left mouse button."),
                "",
                Tr("*PLAY A GAME: opens the game setup. There you\n"
                   "choose the level, the word list, sound, hints\n"
                   "and your name, then click PLAY."),
                "",
                Tr("*EDIT LIST: each of the eight word lists, BASIC,\n"
                   "ADVCD and MISC1 to MISC6, has a button. It opens\n"
                   "the word list editor: add words with a hint,\n"
                   "fix words, or erase the whole list."),
            });
  LitButton(c, art, 100, 154, std::string(Tr("PLAY A GAME")));
}

void DrawMainHelp2(Canvas& c, const Art& art) {
  SecondPage(c, art, TrNoop("MAIN MENU  2/2"),
             {
                 Tr("*LEAVE (ESC): ends the program. It asks\n"
                    "LEAVE Y / N ?  Press y or click Y to leave,\n"
                    "press n or click N to stay. Esc again leaves.\n"
                    "*y: typed at the menu, leaves at once."),
                 Tr("*HELP (F1): shows these two pages."),
                 "",
                 Tr("On a help page a left click or the Down arrow\n"
                    "turns to the next page, a right click or the\n"
                    "Up arrow turns back, and Esc leaves help."),
                 "",
                 Tr("*NO MOUSE: the arrows or Tab go from button to\n"
                    "button on every menu; Enter or Space clicks."),
             });
}

void DrawConfigHelp1(Canvas& c, const Art& art) {
  FirstPage(c, art, TrNoop("GAME SETUP  1/2"),
            {
                Tr("*LEVEL 1 TO 8: the number of wrong letters\n"
                   "that lose a word. Level 1 is the hardest."),
                Tr("*WORDS: the word list the words come from.\n"
                   "A list that has no file yet buzzes."),
                Tr("*SOUND ON / OFF: sound effects and tunes."),
                Tr("*HINTS ON / OFF: with hints on, F2 shows the\n"
                   "hint of the word while you play, and F3\n"
                   "shows the word itself."),
                "",
                Tr("The panel at the bottom right shows what\n"
                   "you have chosen."),
            });
}

void DrawConfigHelp2(Canvas& c, const Art& art) {
  SecondPage(c, art, TrNoop("GAME SETUP  2/2"),
             {
                 Tr("*NAME: click the name box and type up to 13\n"
                    "letters. Enter or a click ends the name.\n"
                    "Backspace, Delete or the Left arrow start it\n"
                    "again. With no name you play as DIMTWIT."),
                 Tr("*PLAY: starts the game with these settings."),
                 Tr("*EXIT or ESC: back to the main menu."),
                 Tr("*HELP (F1): shows these two pages."),
                 "",
                 Tr("Every visit starts again at level 5 with\n"
                    "sound and hints on."),
             });
}

void DrawPlayHelp(Canvas& c, const Art& art) {
  HelpPage(c, art, std::string(Tr("HOW TO PLAY")),
           {
               Tr("Guess the hidden word one letter at a time:\n"
                  "click a letter on the board or type it.\n"
                  "A right letter shows in every place it has.\n"
                  "A wrong one brings the man nearer the rope;\n"
                  "when no misses are left, the word is lost."),
               Tr("*F2 / F3: the hint, or the word itself (hints on)."),
               Tr("*F4: the high scores of this word list."),
               Tr("*ESC: quit the game. Answer y or n."),
               Tr("After each word: n plays on, y ends the game.\n"
                  "Your score is the number of words you got."),
           },
           std::string(Tr("PRESS ANY KEY OR CLICK")), std::string(Tr("TO GO BACK TO THE GAME")));
  BoardSample(c, art, 70, 164, "BCDFGH", "CG");
  const std::string struck(Tr("STRUCK OUT: TRIED ALREADY"));
  Fits(art.block, struck, 305 - 132, "space right of the letter tiles on the help page");
  c.Text(art.block, 132, 164, art("chalk_green"), struck);
}

void DrawEditHelp1(Canvas& c, const Art& art) {
  FirstPage(c, art, TrNoop("WORD LISTS  1/2"),
            {
                Tr("*ADD WORDS: type new words, each with a hint.\n"
                   "A word: small letters, no spaces, up to 18.\n"
                   "A hint: any sentence up to 43 characters.\n"
                   "Then Y adds another, N stops, C types again."),
                Tr("*ERASE THE LIST: deletes every word of the\n"
                   "list after you answer Y. Scores are kept."),
                Tr("*FIX AND EDIT WORDS: shows the words one by\n"
                   "one. PgUp, PgDn and the arrows move, F2\n"
                   "types the shown word and hint again, and\n"
                   "Esc goes back to this menu."),
            });
}

void DrawEditHelp2(Canvas& c, const Art& art) {
  SecondPage(c, art, TrNoop("WORD LISTS  2/2"),
             {
                 Tr("*HELP (F1): shows these two pages."),
                 Tr("*RETURN (ESC): back to the main menu."),
                 "",
                 Tr("A list needs a file of words before it can\n"
                    "be played, fixed or erased: start it with\n"
                    "ADD WORDS."),
                 "",
                 Tr("While typing, Enter ends a line and\n"
                    "Backspace erases mistakes."),
             });
}

}  // namespace artgen
