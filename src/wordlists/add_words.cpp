// Adding words: the 80x25 text screen on which new entries are typed, each a word and a
// hint, and appended to the list file one at a time.
#include "wordlists/add_words.h"

#include <cstdint>
#include <string>

#include "data/word_list_file.h"
#include "kit/kit.h"
#include "kit/text_colours.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "translation/translation.h"
#include "wordlists/editor_text.h"
#include "wordlists/key_class.h"
#include "wordlists/line_input.h"
#include "wordlists/not_saved_line.h"
#include "wordlists/word_list_menu.h"

using namespace text_colour;

namespace {

constexpr std::string_view kStars = "*****                  *****";
constexpr std::string_view kQuestion = TrNoop("Another (Y)es / (N)o or (C)hange ");
constexpr std::string_view kAnswerInstruction =
    TrNoop("(1) Then press \"Y\" for more, \"N\" to quit, or \"C\" to change.");

// The entry number stands on row 7 of this screen.
constexpr int kNumberRow = 7;

// The question and its instruction line; drawn in black to hide them.
void DrawQuestion(bool shown) {
  WriteTextAt(12, 15, shown ? kWhite : kBlack, kBlack, 0, Tr(kAnswerInstruction));
  WriteTextAt(25, 13, shown ? kYellow : kBlack, kBlack, 0, Tr(kQuestion));
}

}  // namespace

void AddWords(std::string_view fileName) {
  const int savedMode = EnterEditorTextScreen();

  // The list is created at once and stays open until the user stops.
  int entryNumber = OpenWordListForAppending(fileName);

  DrawTextBorder(kLightMagenta);
  kit::ConsoleWindow(2, 2, 78, 23);

  for (;;) {
    WriteTextAt(27, 3, kLightGreen, kBlack, 0, kStars);
    WriteTextAt(36, 3, kWhite, kBlack, 0, fileName);
    DrawWordPrompt(kNumberRow, entryNumber);
    kit::TextLocate(10, 24);
    kit::WaitTicks(2);
    kit::SetCapsLock(0);
    kit::Announce(FormatText(Tr("Adding to %s, entry %s. Type the word, then press Enter."),
                             {fileName, std::to_string(entryNumber + 1)}),
                  kit::Spoken::kScreen);

    std::string word = LineInput(25, 10, kEditorWordLength, kWordCapacity);
    ClickSound();
    if (word.empty()) word = kBlankWord;
    SetEntryWord(CurrentEntry(), word);
    // Stored at once with the hint the buffer still holds, and again when the hint is in.
    ShowIfNotSaved(WriteWordEntry(entryNumber), fileName);

    DrawHintPrompt(45);
    kit::TextLocate(11, 24);
    kit::WaitTicks(1);
    kit::Announce(FormatText(Tr("Word %s. Type its hint, then press Enter."), {word}),
                  kit::Spoken::kNews);

    std::string hint = LineInput(25, 11, kHintCapacity, kHintCapacity);
    ClickSound();
    if (hint.empty()) hint = kNoHint;
    SetEntryHint(CurrentEntry(), hint);
    ShowIfNotSaved(WriteWordEntry(entryNumber), fileName);

    ClearInstructions();
    DrawQuestion(true);
    kit::SetTextCursor(0);
    kit::Announce(FormatText(Tr("Hint %s. Another? Y yes, N no, or C change."), {hint}),
                  kit::Spoken::kNews);

    const std::uint8_t answer = ReadAnswer("CYN");
    ClickSound();
    if (answer == 'C') {
      // The same entry is typed again and overwritten.
      DrawQuestion(false);
      continue;
    }
    ++entryNumber;
    DrawQuestion(false);
    if (answer == 'N') break;
  }

  kit::ConsoleTextBackground(kBlack);
  kit::ConsoleClear();
  CloseWordList();

  kit::SetVideoMode(savedMode);
  ShowWordMenu();
  kit::MouseInit();
  kit::MouseVisible(1);
}
