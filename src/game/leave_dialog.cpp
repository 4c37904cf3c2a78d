#include "game/leave_dialog.h"

#include "game/play_layout.h"
#include "game/play_pages.h"
#include "kit/kit.h"
#include "services/answer_keys.h"
#include "services/boxes.h"
#include "services/palette_roles.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/yes_no_question.h"
#include "translation/translation.h"

namespace {

// A longer question in another language widens the box, which keeps its answers in place.
void DrawQuestion() {
  const PlacedQuestion question = PlaceQuestion(TrNoop("LEAVE %s / %s ?"), 145);
  const int left = 140 - question.moreLeft;
  const int right = 213 + question.moreRight;
  FillBox(left, right, 95, 111, Colour("dialog"));
  DrawRims(left - 1, right + 1, 94, 112, {Colour("white")});
  DrawText(question.x, 105, Colour("white"), question.text);
}

bool Clicked() {
  ClickSound();
  return true;
}

// On No the word comes back where it was.
void BackToTheWord() {
  ClickSound();
  kit::MouseVisible(0);
  BringBackPage(page::kUnderPlayCover);
  ConfinePointerToBoard();
}

// Esc in the question means yes, and a y typed with a click on N still counts. Only the
// small letters answer.
constexpr YesNoRules kAfterWord{
    .yesArea = play_layout::kLeaveYes,
    .noArea = play_layout::kLeaveNo,
    // The pointer slides only along the answers' row.
    .slide = {175, 199, 103, 103},
    .escMeansYes = true,
    .keyBeforeClick = true,
    .spoken = TrNoop("Leave? %s or %s.").data(),
};

// On Esc the question clicks, and a No by click lets the button come up before the board
// takes clicks again.
constexpr YesNoRules kOnEsc = [] {
  YesNoRules rules = kAfterWord;
  rules.ticksAfterNoByClick = 5;
  rules.onYes = Clicked;
  rules.onNo = BackToTheWord;
  return rules;
}();

}  // namespace

LeaveAnswer LeaveDialog(LeaveVariant variant) {
  const bool quit = variant == LeaveVariant::kQuit;
  kit::MouseVisible(0);
  if (quit) kit::CopyPage(page::kShown, page::kUnderPlayCover);
  DrawQuestion();
  switch (AskYesNo(quit ? kOnEsc : kAfterWord)) {
    case YesNoAnswer::kYes: return LeaveAnswer::kYes;
    case YesNoAnswer::kNo: return LeaveAnswer::kNo;
    case YesNoAnswer::kNoByClick: break;
  }
  return LeaveAnswer::kNoByPointer;
}
