#include "game/leave_dialog.h"

#include <cstdint>

#include "game/play_pages.h"
#include "pc_keys.h"
#include "services/boxes.h"
#include "services/kit/kit.h"
#include "services/palette_roles.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"

namespace {

bool InRow(int y) { return y >= 96 && y <= 110; }
bool OnYes(int x, int y, int buttons) { return buttons == 1 && InRow(y) && x >= 176 && x <= 189; }
bool OnNo(int x, int y, int buttons) { return buttons == 1 && InRow(y) && x >= 191 && x <= 212; }

void DrawQuestion() {
  FillBox(140, 213, 95, 111, Colour("dialog"));
  DrawRims(139, 214, 94, 112, {Colour("white")});
  DrawText(145, 105, Colour("white"), "LEAVE Y / N ?");
}

// Waits for the answer; quit: asked with Esc during a word, rather than after one.
LeaveAnswer Ask(bool quit);

}  // namespace

LeaveAnswer LeaveDialog(LeaveVariant variant) {
  const bool quit = variant == LeaveVariant::kQuit;
  kit::MouseVisible(0);
  if (quit) kit::CopyPage(page::kShown, page::kUnderPlayCover);
  DrawQuestion();
  kit::Announce("Leave? Y or N.");
  kit::WantTyping(kit::Typing::kAnswer);
  const LeaveAnswer answer = Ask(quit);
  kit::WantTyping(kit::Typing::kNone);
  return answer;
}

namespace {

LeaveAnswer Ask(bool quit) {
  for (;;) {
    // The pointer slides only along the answers' row.
    kit::MouseLimits(175, 199, 103, 103);
    int x = 0, y = 0, buttons = 0;
    kit::MousePosition(x, y, buttons);
    kit::MouseVisible(1);
    std::uint8_t key = 0, aux = 0;
    kit::PollKey(key, aux);

    // Esc in the question means yes. Only the small letters answer.
    if (OnYes(x, y, buttons) || key == pc_keys::kEsc.character) key = 'y';
    if (key == 'y') {
      if (quit) ClickSound();
      return LeaveAnswer::kYes;
    }
    const bool noByPointer = OnNo(x, y, buttons);
    if (noByPointer || key == 'n') {
      if (quit) {
        ClickSound();
        kit::MouseVisible(0);
        BringBackPage(page::kUnderPlayCover);
        ConfinePointerToBoard();
        // Lets the button come up before the board takes clicks again.
        if (noByPointer) kit::WaitTicks(5);
      }
      return noByPointer ? LeaveAnswer::kNoByPointer : LeaveAnswer::kNo;
    }
  }
}

}  // namespace
