#include "wordlists/editor_text.h"

#include "kit/kit.h"
#include "kit/text_colours.h"
#include "services/screen_text.h"
#include "wordlists/key_class.h"

using namespace text_colour;

int EnterEditorTextScreen() {
  kit::MouseVisible(0);
  const int savedMode = kit::GetVideoMode();
  kit::SetVideoMode(kit::kTextMode);
  kit::SetTextRows(25);
  return savedMode;
}

std::uint8_t ReadAnswer(std::string_view answers) {
  kit::WantTyping(kit::Typing::kAnswer);
  for (;;) {
    bool extended = false;
    std::uint8_t code = 0;
    ReadKeyClass(extended, code);
    const std::uint8_t answer = UpperCode(code);
    if (answer != 0 && answers.find(static_cast<char>(answer)) != std::string_view::npos) {
      kit::WantTyping(kit::Typing::kNone);
      return answer;
    }
  }
}

void ClearCells(int column, int row, int count) {
  WriteTextAt(column, row, kBlack, kBlack, 0, std::string(static_cast<std::size_t>(count), ' '));
}

void DrawWordPrompt(int numberRow, int entryNumber) {
  WriteTextAt(15, 17, kYellow, kBlack, 0, kWordInstruction);
  WriteTextAt(15, 18, kWhite, kBlack, 0, kReturnInstruction);
  WriteTextAt(15, 22, kLightRed, kBlack, 0, kBackSpaceNote);
  WriteTextAt(43, 10, kYellow, kBlack, 0, kFieldEnd);
  WriteTextAt(10, 10, kYellow, kBlack, 0, kWordLabel);
  WriteTextAt(10, numberRow, kYellow, kBlack, 0, kEntryNumberLabel);
  WriteTextAt(18, numberRow, kWhite, kBlack, 0, std::to_string(entryNumber + 1));
}

void DrawHintPrompt(int clearCount) {
  ClearCells(15, 17, clearCount);
  WriteTextAt(15, 17, kLightGreen, kBlack, 0, kHintInstruction);
  WriteTextAt(68, 11, kLightGreen, kBlack, 0, kFieldEnd);
  WriteTextAt(10, 11, kLightGreen, kBlack, 0, kHintLabel);
}

void ClearInstructions() {
  ClearCells(15, 17, 52);
  ClearCells(15, 18, 41);
}
