#include "game/play_pages.h"

#include <cstdint>

#include "kit/kit.h"
#include "services/boxes.h"
#include "services/palette_roles.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/wait_for_player.h"

void BringBackPage(int page) {
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(page);
  kit::FadeIn(0);
}

void ConfinePointerToBoard() {
  kit::MouseLimits(12, 183, 146, 159);
  kit::MouseVisible(1);
  kit::MouseMove(100, 159);
}

void ShowPlayNotice(std::string_view text) {
  // Drawn like the leave question: a green box with a white frame.
  const int width = kit::FontStringWidth(text, static_cast<int>(text.size()));
  const int left = 160 - width / 2;
  kit::MouseVisible(0);
  FillBox(left - 6, left + width + 6, 95, 111, Colour("dialog"));
  DrawRims(left - 7, left + width + 7, 94, 112, {Colour("white")});
  DrawText(left, 105, Colour("white"), text);
  WaitForKeyOrClick();
  ClickSound();
}
