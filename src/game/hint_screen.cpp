#include "game/hint_screen.h"

#include <string>

#include "game/play_pages.h"
#include "kit/kit.h"
#include "services/palette_roles.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/wait_for_player.h"
#include "text/field_text.h"
#include "translation/translation.h"

namespace {

void Cover() {
  ClickSound();
  kit::MouseVisible(0);
  kit::CopyPage(page::kShown, page::kUnderPlayCover);
  kit::ErasePage();
}

void Uncover() {
  WaitForKeyOrClick();
  ClickSound();
  BringBackPage(page::kUnderPlayCover);
  kit::MouseVisible(1);
}

}  // namespace

void ShowHintScreen(std::string_view field) {
  const std::string text = text::FieldAsUtf8(field);
  Cover();
  const int width = kit::FontStringWidth(text, static_cast<int>(text.size()));
  DrawTextUpper(160 - (width / 2 + 4), 80, Colour("hint_blue"), text);
  DrawTranslatedText(83, 180, Colour("white"), TrNoop("PRESS ANY KEY TO CONTINUE . . ."));
  kit::Announce(FormatText(Tr("%s. Press any key to continue."), {text}), kit::Spoken::kNews);
  Uncover();
}

void ShowPlayHelp() {
  Cover();
  kit::MoveTo(0, 0);
  // The help picture's palette stays set when the play screen comes back.
  kit::ShowLibraryImage("PLAYHLP1.PCX", 0, ScreenLibrary);
  kit::Announce(
      Tr("Help: guess the word letter by letter before the man is hanged. Press any key to "
         "continue."),
      kit::Spoken::kScreen);
  Uncover();
}
