// The word list menu: five stacked buttons on "WORDMENU.PCX" for one word list.
#include "wordlists/word_list_menu.h"

#include <cstdint>

#include "services/file_probes.h"
#include "services/help_pages.h"
#include "services/highlight.h"
#include "services/key_codes.h"
#include "services/kit/kit.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "wordlists/add_words.h"
#include "wordlists/erase_word_list.h"
#include "wordlists/fix_and_edit.h"

namespace {

// Hot zones, bounds exclusive; the highlight frame is drawn on the same numbers.
using Zone = HotZone;
constexpr Zone kAddZone{99, 221, 60, 77};
constexpr Zone kEraseZone{99, 221, 85, 102};
constexpr Zone kFixZone{99, 221, 110, 127};
constexpr Zone kHelpZone{99, 221, 135, 152};
constexpr Zone kReturnZone{99, 221, 160, 177};

// A highlight frame is on page 0. Cleared by ShowWordMenu, which the editor screens call.
bool frameShown = false;

void ShowMenuHighlight(const Zone& zone) {
  DrawHighlight(zone.x1, zone.x2, zone.y1, zone.y2);
  frameShown = true;
}

// Shown for Erase and Fix and edit when the list has no file yet. The key that ends it
// stays in the keyboard buffer for the menu's next poll.
void ShowMissingFile(std::string_view fileName) {
  kit::WaitTicks(2);
  kit::MouseVisible(0);
  kit::ErasePage();
  DrawText(120, 20, 15, fileName.substr(0, 9));
  DrawText(68, 100, 15, "Word file does NOT exist yet.");
  DrawText(72, 130, 15, "Press any key to return. . .");
  int x = 0, y = 0, buttons = 0;
  do {
    kit::MousePosition(x, y, buttons);
  } while (!kit::KeyWaiting() && buttons != kLeftButton);
  ShowWordMenu();
  DrawListName(fileName);
}

// Two help pages: left button or Down turns to page 2, right button or Up turns back,
// left button or Down on page 2 and Esc on either page leave.
void ShowHelpPages(std::string_view fileName) {
  ClickSound();
  kit::MouseVisible(0);
  kit::ErasePage();
  kit::SetPalette(0, 256, DefaultPalette.data());
  ShowHelpPicture("EDITHLP1.PCX");
  std::uint8_t key = 0, aux = 0;
  TurnHelpPages("EDITHLP1.PCX", "EDITHLP2.PCX", key, aux, [] {
    int x = 0, y = 0, buttons = 0;
    kit::MousePosition(x, y, buttons);
    return buttons;
  });
  ClickSound();
  kit::WaitTicks(1);
  kit::SetPalette(0, 256, MenuPalette.data());
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(2);
  kit::FadeIn(0);
  kit::MouseVisible(1);
  DrawListName(fileName);
}

}  // namespace

void ShowWordMenu() {
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("WORDMENU.PCX", 0, ScreenLibrary);
  kit::CopyPage(0, 2);
  frameShown = false;
  // The pointer only slides up and down the middle of the buttons.
  kit::MouseLimits(160, 160, 65, 172);
}

void DrawListName(std::string_view fileName) {
  const std::string_view name = fileName.substr(0, 9);
  kit::MouseVisible(0);
  kit::SetColor(0);
  kit::MoveTo(127, 37);
  kit::DrawFontString(name, static_cast<int>(name.size()));
  kit::CopyPage(0, 2);
  kit::MouseVisible(1);
}

void WordListMenu(std::string_view fileName) {
  kit::MouseVisible(0);
  ShowWordMenu();
  // The font stays current after its memory is released.
  LoadedFont font = LoadFont("CLASIC08.FGF");
  DrawListName(fileName);
  ReleaseFont(font);
  kit::MouseLimits(160, 160, 65, 172);

  bool clean = true;
  for (;;) {
    // The pointer is read before the key, so that a press is seen by the read that
    // looks at the buttons.
    std::uint8_t key = 0, aux = 0;
    int x = 0, y = 0, buttons = 0;
    kit::MousePosition(x, y, buttons);
    kit::PollKey(key, aux);

    const Zone* zone = nullptr;
    bool keyed = false;
    if (kAddZone.Contains(x, y)) {
      zone = &kAddZone;
    } else if (kEraseZone.Contains(x, y)) {
      zone = &kEraseZone;
    } else if (kFixZone.Contains(x, y)) {
      zone = &kFixZone;
    } else if (aux == kF1 || kHelpZone.Contains(x, y)) {
      zone = &kHelpZone;
      keyed = aux == kF1;
    } else if (key == kEsc || kReturnZone.Contains(x, y)) {
      zone = &kReturnZone;
      keyed = key == kEsc;
    }

    if (zone == nullptr) {
      if (!clean) {
        kit::MouseVisible(0);
        kit::CopyPage(2, 0);
        kit::MouseVisible(1);
        clean = true;
        frameShown = false;
      }
      continue;
    }

    if (!frameShown) ShowMenuHighlight(*zone);
    clean = false;
    if (buttons != kLeftButton && !keyed) continue;

    if (zone == &kAddZone) {
      ClickSound();
      AddWords(fileName);
      DrawListName(fileName);
    } else if (zone == &kEraseZone) {
      ClickSound();
      if (FileExists(fileName)) {
        EraseWordList(fileName);
        DrawListName(fileName);
      } else if (FileMissing(fileName)) {
        ShowMissingFile(fileName);
      }
    } else if (zone == &kFixZone) {
      ClickSound();
      if (FileExists(fileName)) {
        FixAndEditWords(fileName);
        kit::MouseInit();
        ShowWordMenu();
        DrawListName(fileName);
      } else if (FileMissing(fileName)) {
        ShowMissingFile(fileName);
      }
    } else if (zone == &kHelpZone) {
      ShowHelpPages(fileName);
    } else {
      ClickSound();
      kit::WaitTicks(1);
      kit::MouseVisible(0);
      return;
    }
  }
}
