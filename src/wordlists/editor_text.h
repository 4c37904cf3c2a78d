// Texts and small drawing helpers shared by the two editor text screens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "translation/translation.h"

// The English texts; the screens show them through Tr.
inline constexpr std::string_view kWordInstruction =
    TrNoop("(1) Type in word with NO SPACES, LOWER CASE!");
inline constexpr std::string_view kHintInstruction =
    TrNoop("(1) Now type a HINT or sentence in ANY STYLE.");
inline constexpr std::string_view kReturnInstruction =
    TrNoop("(2) Then press (RETURN) key when correct.");
inline constexpr std::string_view kBackSpaceNote =
    TrNoop("While typing the word, BackSpace erases mistakes.");
// The labels are followed by spaces over the field, to these widths in cells.
inline constexpr std::string_view kWordLabel = TrNoop("Enter A Word:");
inline constexpr int kWordLabelCells = 33;
inline constexpr std::string_view kHintLabel = TrNoop("Enter A Hint:");
inline constexpr int kHintLabelCells = 58;
inline constexpr std::string_view kFieldEnd = TrNoop("<-- End");
inline constexpr std::string_view kEntryNumberLabel = TrNoop("Word #: ");

// Writes count spaces in black on black from (column, row).
// Hides the pointer and switches to the 80x25 text screen; gives the video mode to go
// back to.
int EnterEditorTextScreen();
// Reads keys until one of the capitals in answers comes, in either case (extended codes
// included), or the letter of the player's language that stands for it
// (services/answer_keys.h), and gives the English capital.
std::uint8_t ReadAnswer(std::string_view answers);
void ClearCells(int column, int row, int count);
// The cells a text takes on screen in English or in the player's language, the more of
// the two, so that clearing it leaves nothing of either.
int CellsOf(std::string_view english);
// A text in the player's language, with spaces after it to `cells` cells.
std::string Padded(std::string_view english, int cells);

// Before a word is typed: its instructions (rows 17, 18, 22), "<-- End" and the label of
// row 10, and "Word #: " with the entry's number (entryNumber + 1) on numberRow.
void DrawWordPrompt(int numberRow, int entryNumber);
// Before the hint: the word instruction cleared (clearCount cells of row 17), then the
// hint's instruction, "<-- End" and the label of row 11.
void DrawHintPrompt(int clearCount);
// After the hint: both instruction rows hidden.
void ClearInstructions();

// Only a..z change; the answers compare the code alone, extended or not.
inline std::uint8_t UpperCode(std::uint8_t code) {
  return (code >= 'a' && code <= 'z') ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}
