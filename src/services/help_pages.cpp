#include "services/help_pages.h"

#include "kit/kit.h"
#include "pc_keys.h"
#include "services/program_state.h"
#include "services/sound_effects.h"
#include "translation/translation.h"

void ShowHelpPicture(std::string_view itemName) {
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage(itemName, 0, ScreenLibrary);
}

void TurnHelpPages(std::string_view firstPage, std::string_view secondPage, std::uint8_t& key,
                   std::uint8_t& aux, const std::function<int()>& readButtons,
                   const std::function<void()>& pageShown) {
  int page = 1;
  kit::Announce(Tr("Help, page 1 of 2. Down or a click for the next page, Up back, Esc leaves."),
                kit::Spoken::kScreen);
  while (key != pc_keys::kEsc.character) {
    const int buttons = readButtons();
    kit::PollKey(key, aux);
    const bool forward = buttons == kit::kLeftButton || aux == pc_keys::kDown.scan;
    const bool back = buttons == kit::kRightButton || aux == pc_keys::kUp.scan;
    if (page == 1 && forward) {
      ClickSound();
      ShowHelpPicture(secondPage);
      kit::Announce(Tr("Help, page 2 of 2."), kit::Spoken::kScreen);
      page = 2;
      pageShown();
    } else if (page == 2 && back) {
      ClickSound();
      ShowHelpPicture(firstPage);
      kit::Announce(Tr("Help, page 1 of 2."), kit::Spoken::kScreen);
      page = 1;
      pageShown();
    } else if (page == 2 && forward) {
      key = pc_keys::kEsc.character;
    }
  }
}
