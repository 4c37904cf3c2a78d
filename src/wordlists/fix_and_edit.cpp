// Fixing and editing: the text screen on which the entries of a list are browsed one at
// a time and typed again in place.
#include "wordlists/fix_and_edit.h"

#include <cstdint>
#include <string>

#include "data/file_probes.h"
#include "data/word_list_file.h"
#include "kit/kit.h"
#include "kit/text_colours.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "text/field_text.h"
#include "translation/translation.h"
#include "wordlists/editor_text.h"
#include "wordlists/key_class.h"
#include "wordlists/line_input.h"
#include "wordlists/not_saved_line.h"

using namespace text_colour;

namespace {

constexpr std::string_view kTitle = TrNoop(" Fix & Edit Words Menu ");
constexpr std::string_view kStars = "***               ***";
constexpr std::string_view kDoneOrRedo = TrNoop("   (D)one / (R)edo ?   ");
constexpr std::string_view kAnswerInstruction =
    TrNoop("(1) Then press \"D\" for Done, or \"R\" to Redo.");

// The entry line starts here; a long one continues on the next row of the window.
constexpr int kEntryRow = 6;
constexpr int kEntryColumn = 4;
// Screen cells of the console's text window.
constexpr int kWindowLeft = 1;
constexpr int kWindowRight = 77;

struct Browse {
  std::string_view fileName;
  int shown = 0;  // entry on screen, from 0
  int count = 0;  // entries in the file when the shown one was loaded
};

void DrawStarsAndName(std::string_view fileName) {
  WriteTextAt(29, 2, kLightCyan, kBlack, 0, kStars);
  WriteTextAt(35, 2, kWhite, kBlack, 0, fileName);
}

void DrawFixedParts(std::string_view fileName) {
  DrawTextBorder(kLightGreen);
  WriteTextAt(28, 0, kWhite, kMagenta, 0, Tr(kTitle));
  DrawStarsAndName(fileName);
  WriteTextAt(2, 24, kWhite, kMagenta, 0, " (F2)  ");
  WriteTextAt(9, 24, kYellow, kMagenta, 0, Tr("to Edit Word and Hint "));
  WriteTextAt(48, 24, kWhite, kMagenta, 0, Tr(" (Pg) or (Arrows) "));
  WriteTextAt(66, 24, kYellow, kMagenta, 0, Tr(" to Move    "));
  WriteTextAt(33, 24, kLightRed, kBlack, 0, Tr(" ESC to EXIT "));
}

void LoadShownEntry(Browse& browse) {
  if (!FileExists(browse.fileName)) return;
  browse.count = OpenWordList(browse.fileName);
  if (browse.count > 0) ReadWordEntry(browse.shown);
  CloseWordList();
}

void DrawShownEntry(const Browse& browse) {
  const std::string_view total = Tr("Total words: ");
  WriteTextAt(31, 20, kYellow, kBlack, 0, total);
  WriteTextAt(31 + static_cast<int>(total.size()), 20, kWhite, kBlack, 0,
              std::to_string(browse.count));
  // An empty list has no entry to show.
  if (browse.count == 0) {
    kit::Announce(Tr("The list has no words. Esc leaves."), kit::Spoken::kNews);
    return;
  }
  const WordEntry& entry = CurrentEntry();
  const std::string word = text::FieldAsUtf8(EntryWord(entry));
  const std::string hint = text::FieldAsUtf8(EntryHint(entry));
  kit::Announce(
      FormatText(
          Tr("Entry %s of %s: %s, %s. Down for the one before, any other key the next, F2 edits, "
             "Esc leaves."),
          {std::to_string(browse.shown + 1), std::to_string(browse.count), word, hint}),
      kit::Spoken::kFocus);
  kit::ConsoleTextColor(kYellow);
  kit::ConsoleTextBackground(kBlack);
  kit::TextLocate(kEntryRow, kEntryColumn);
  kit::ConsoleWrite("# " + std::to_string(browse.shown + 1) + "    " + word + " = " + hint);
  kit::ConsoleLineEnd();
}

// Takes the entry line away, with the part that ran on to the next row, so that nothing
// of a long entry stays beside a shorter one.
void ClearShownEntry() {
  ClearCells(kEntryColumn, kEntryRow, kWindowRight - kEntryColumn + 1);
  ClearCells(kWindowLeft, kEntryRow + 1, kWindowRight - kWindowLeft + 1);
}

// The entry number stands on row 8 of this screen, under the entry line.
constexpr int kNumberRow = 8;

// Types the shown entry again and writes it back in place, after the word and again
// after the hint, until the user answers D. The file stays open for the whole edit.
void EditShownEntry(const Browse& browse) {
  OpenWordList(browse.fileName);
  for (;;) {
    kit::SetCapsLock(0);
    DrawWordPrompt(kNumberRow, browse.shown);
    kit::TextLocate(10, 24);
    kit::Announce(FormatText(Tr("Editing entry %s. Type the word, then press Enter."),
                             {std::to_string(browse.shown + 1)}),
                  kit::Spoken::kScreen);

    std::string word = LineInput(25, 10, kEditorWordLength, kWordCapacity);
    ClickSound();
    if (word.empty()) word = kBlankWord;
    SetEntryWord(CurrentEntry(), word);
    ShowIfNotSaved(WriteWordEntry(browse.shown), browse.fileName);

    DrawHintPrompt(44);
    kit::TextLocate(11, 24);
    kit::Announce(FormatText(Tr("Word %s. Type its hint, then press Enter."), {word}),
                  kit::Spoken::kNews);

    std::string hint = LineInput(25, 11, kHintCapacity, kHintCapacity);
    ClickSound();
    if (hint.empty()) hint = kNoHint;
    SetEntryHint(CurrentEntry(), hint);
    ShowIfNotSaved(WriteWordEntry(browse.shown), browse.fileName);

    ClearInstructions();
    WriteTextAt(17, 20, kWhite, kBlack, 0, Tr(kAnswerInstruction));
    WriteTextAt(25, 15, kYellow, kMagenta, 0, Tr(kDoneOrRedo));
    kit::SetTextCursor(0);

    kit::Announce(FormatText(Tr("Hint %s. D done, or R redo."), {hint}), kit::Spoken::kNews);
    const std::uint8_t answer = ReadAnswer("DR");
    ClickSound();
    if (answer == 'D') break;
    ClearCells(25, 15, CellsOf(kDoneOrRedo));
    ClearCells(17, 20, CellsOf(kAnswerInstruction));
  }
  CloseWordList();
  kit::ConsoleTextBackground(kBlack);
  kit::ConsoleClear();
  DrawStarsAndName(browse.fileName);
}

int NextEntry(const Browse& browse) {
  return browse.shown + 1 >= browse.count ? 0 : browse.shown + 1;
}

int PreviousEntry(const Browse& browse) {
  if (browse.shown > 0) return browse.shown - 1;
  return browse.count > 0 ? browse.count - 1 : 0;
}

}  // namespace

void FixAndEditWords(std::string_view fileName) {
  const int savedMode = EnterEditorTextScreen();
  Browse browse{fileName};

  DrawFixedParts(fileName);
  for (;;) {
    kit::ConsoleWindow(2, 2, 78, 23);
    LoadShownEntry(browse);
    DrawShownEntry(browse);

    kit::SetTextCursor(0);
    bool extended = false;
    std::uint8_t code = 0;
    ReadKeyClass(extended, code);
    ClickSound();

    // A key of no class repeats what the last classed key did.
    switch (KeyClass) {
      case kClassPgDn:
      case kClassDownArrow: browse.shown = PreviousEntry(browse); break;
      case kClassF2:
        EditShownEntry(browse);
        browse.shown = NextEntry(browse);
        break;
      case kClassEsc: break;
      default: browse.shown = NextEntry(browse); break;
    }
    ClearShownEntry();
    if (KeyClass == kClassEsc) break;
  }
  kit::SetVideoMode(savedMode);
}
