#include "wordlists/editor_text.h"

#include <algorithm>

#include "kit/kit.h"
#include "kit/text_colours.h"
#include "services/answer_keys.h"
#include "services/screen_text.h"
#include "wordlists/key_class.h"

using namespace text_colour;

namespace {

// The English capital of answers that a typed capital stands for: the English letter
// itself first, then the player's language's letter for it.
std::uint8_t AnswerFor(std::string_view answers, std::uint8_t typed) {
  if (typed == 0) return 0;
  if (answers.find(static_cast<char>(typed)) != std::string_view::npos) return typed;
  for (const char english : answers) {
    const char local = LocalAnswer(static_cast<char>(english - 'A' + 'a'));
    if (UpperCode(static_cast<std::uint8_t>(local)) == typed)
      return static_cast<std::uint8_t>(english);
  }
  return 0;
}

}  // namespace

int CellsOf(std::string_view english) {
  return static_cast<int>(std::max(english.size(), Tr(english).size()));
}

std::string Padded(std::string_view english, int cells) {
  std::string text(Tr(english));
  if (static_cast<int>(text.size()) < cells)
    text.append(static_cast<std::size_t>(cells) - text.size(), ' ');
  return text;
}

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
    const std::uint8_t answer = AnswerFor(answers, UpperCode(code));
    if (answer != 0) {
      kit::WantTyping(kit::Typing::kNone);
      return answer;
    }
  }
}

void ClearCells(int column, int row, int count) {
  WriteTextAt(column, row, kBlack, kBlack, 0, std::string(static_cast<std::size_t>(count), ' '));
}

void DrawWordPrompt(int numberRow, int entryNumber) {
  WriteTextAt(15, 17, kYellow, kBlack, 0, Tr(kWordInstruction));
  WriteTextAt(15, 18, kWhite, kBlack, 0, Tr(kReturnInstruction));
  WriteTextAt(15, 22, kLightRed, kBlack, 0, Tr(kBackSpaceNote));
  WriteTextAt(43, 10, kYellow, kBlack, 0, Tr(kFieldEnd));
  WriteTextAt(10, 10, kYellow, kBlack, 0, Padded(kWordLabel, kWordLabelCells));
  // The number follows its label, which is 8 cells in English.
  const std::string label = Padded(kEntryNumberLabel, 8);
  WriteTextAt(10, numberRow, kYellow, kBlack, 0, label);
  WriteTextAt(10 + static_cast<int>(label.size()), numberRow, kWhite, kBlack, 0,
              std::to_string(entryNumber + 1));
}

void DrawHintPrompt(int clearCount) {
  ClearCells(15, 17, std::max(clearCount, CellsOf(kWordInstruction)));
  WriteTextAt(15, 17, kLightGreen, kBlack, 0, Tr(kHintInstruction));
  WriteTextAt(68, 11, kLightGreen, kBlack, 0, Tr(kFieldEnd));
  WriteTextAt(10, 11, kLightGreen, kBlack, 0, Padded(kHintLabel, kHintLabelCells));
}

void ClearInstructions() {
  ClearCells(15, 17, std::max(52, CellsOf(kHintInstruction)));
  ClearCells(15, 18, std::max(41, CellsOf(kReturnInstruction)));
}
