#include "shell/main_menu.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "services/held_button.h"
#include "services/help_pages.h"
#include "services/highlight.h"
#include "services/key_codes.h"
#include "services/kit/kit.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "settings/configuration_screen.h"
#include "wordlists/word_list_menu.h"

namespace {

constexpr std::uint8_t kLowerY = 121;
constexpr std::uint8_t kLowerN = 110;

// Hot zones; a point is inside when x1 < x < x2 and y1 < y < y2, and the frame is drawn
// on the same four numbers.
using Zone = HotZone;

enum ZoneIndex { kConfiguration = 0, kFirstList = 1, kLastList = 8, kLeave = 9, kHelp = 10 };

constexpr std::array<Zone, 11> kZones = {{
    {20, 140, 50, 65},    // configuration screen
    {20, 140, 75, 90},    // BASIC
    {20, 140, 100, 115},  // ADVCD
    {20, 140, 125, 140},  // MISC1
    {20, 140, 150, 165},  // MISC2
    {180, 300, 50, 65},   // MISC3
    {180, 300, 75, 90},   // MISC4
    {180, 300, 100, 115}, // MISC5
    {180, 300, 125, 140}, // MISC6
    {180, 300, 150, 165}, // leave
    {99, 221, 174, 191},  // help
}};

constexpr std::array<std::string_view, 8> kListFiles = {
    "BASIC.WRD", "ADVCD.WRD", "MISC1.WRD", "MISC2.WRD",
    "MISC3.WRD", "MISC4.WRD", "MISC5.WRD", "MISC6.WRD"};

// The quit question's box and its two answer areas (exclusive bounds).
constexpr Zone kYesArea = {158, 173, 95, 111};
constexpr Zone kNoArea = {173, 196, 95, 111};

struct MenuState {
  std::uint8_t key = 0;
  std::uint8_t aux = 0;
  int x = 0;
  int y = 0;
  int buttons = 0;
  bool highlightShown = false;
  bool needsRestore = false;
  bool quitConfirmed = false;
  bool buttonCarried = false;  // see ReadPointerPastCarriedButton
};

MenuState menu;

// Reads the pointer; a button carried over from the previous picture reads as none.
void ReadPointer() {
  ReadPointerPastCarriedButton(menu.x, menu.y, menu.buttons, menu.buttonCarried);
}

void ShowMainMenu() {
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("MAINMENU.PCX", 0, ScreenLibrary);
  kit::CopyPage(0, 1);
  kit::MouseVisible(1);
  menu.highlightShown = false;
  menu.buttonCarried = true;
}

void ConfineToMenu() { kit::MouseLimits(20, 300, 50, 192); }

// Brings back the screen saved under the quit question.
void DismissQuitDialog() {
  ClickSound();
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(2);
  kit::FadeIn(0);
  menu.quitConfirmed = false;
  kit::MouseVisible(1);
  ConfineToMenu();
  kit::MouseMove(160, 60);
}

void QuitDialog() {
  menu.key = 0;
  ClickSound();
  kit::MouseVisible(0);
  kit::CopyPage(0, 2);

  kit::SetColor(4);
  kit::FillRect(123, 196, 95, 111);
  kit::SetColor(3);
  kit::DrawBox(122, 197, 94, 112);
  kit::SetColor(2);
  kit::DrawBox(121, 198, 93, 113);
  kit::SetColor(1);
  kit::DrawBox(120, 199, 92, 114);

  LoadedFont font = LoadFont("BLOCK05.FGF");
  DrawText(128, 105, 255, "LEAVE Y / N ?");
  ReleaseFont(font);

  // The pointer can only slide along the line between the two answers.
  kit::MouseLimits(158, 182, 103, 103);
  kit::MouseMove(158, 103);

  for (;;) {
    kit::MousePosition(menu.x, menu.y, menu.buttons);
    kit::PollKey(menu.key, menu.aux);
    kit::MouseVisible(1);

    if (kYesArea.Contains(menu.x, menu.y)) {
      if (menu.buttons == kLeftButton) {
        menu.quitConfirmed = true;
        menu.key = kLowerY;
      }
    } else if (kNoArea.Contains(menu.x, menu.y) && menu.buttons == kLeftButton) {
      DismissQuitDialog();
      menu.buttons = 0;
      menu.key = 0;
      // Time to let go of the button before the menu polls again.
      kit::WaitTicks(5);
      return;
    }

    if (menu.key == kLowerY) {
      ClickSound();
      menu.quitConfirmed = true;
    } else if (menu.key == kLowerN) {
      DismissQuitDialog();
    } else if (menu.key == kEsc) {
      ClickSound();
      menu.quitConfirmed = true;
      menu.key = kLowerY;
    }

    if (menu.key == kLowerY || menu.key == kLowerN) return;
  }
}

void HelpPages() {
  ClickSound();
  kit::MouseVisible(0);  // stays hidden while help is shown
  kit::ErasePage();
  kit::SetPalette(0, 256, DefaultPalette.data());
  ShowHelpPicture("MAINHLP1.PCX");
  menu.buttonCarried = true;

  TurnHelpPages("MAINHLP1.PCX", "MAINHLP2.PCX", menu.key, menu.aux,
                [] { ReadPointer(); return menu.buttons; }, [] { menu.buttonCarried = true; });

  ClickSound();
  menu.key = kSpace;
  kit::WaitTicks(1);
  kit::SetPalette(0, 256, MenuPalette.data());
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(1);
  kit::FadeIn(0);
  kit::MouseVisible(1);
  // The frame that stood around the Help zone went with the dissolve; the flags stay
  // set, so the zone gets no frame until the pointer has left every zone once.
  menu.buttonCarried = true;
}

bool ZoneMatches(int index) {
  if (kZones[index].Contains(menu.x, menu.y)) return true;
  if (index == kLeave) return menu.key == kEsc;
  if (index == kHelp) return menu.aux == kF1;
  return false;
}

bool ZoneActs(int index) {
  if (menu.buttons == kLeftButton) return true;
  if (index == kLeave) return menu.key == kEsc;
  if (index == kHelp) return menu.aux == kF1;
  return false;
}

void Act(int index) {
  if (index == kConfiguration) {
    ClickSound();
    kit::MouseVisible(0);
    ConfigurationScreen();
    ShowMainMenu();
  } else if (index >= kFirstList && index <= kLastList) {
    ClickSound();
    kit::MouseVisible(0);
    WordListMenu(kListFiles[index - kFirstList]);
    ShowMainMenu();
  } else if (index == kLeave) {
    QuitDialog();
  } else {
    HelpPages();
  }
}

void RestoreCleanPicture() {
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::CopyPage(1, 0);
  kit::MouseVisible(1);
  menu.needsRestore = false;
  menu.highlightShown = false;
}

}  // namespace

void MainMenu() {
  menu = MenuState{};
  kit::CopyPage(0, 1);  // the picture start-up showed becomes the clean copy
  kit::MouseVisible(1);

  for (;;) {
    ConfineToMenu();  // every pass, so it holds again after a sub-screen
    kit::PollKey(menu.key, menu.aux);
    ReadPointer();

    bool matched = false;
    for (int index = 0; index < static_cast<int>(kZones.size()); ++index) {
      if (!ZoneMatches(index)) continue;
      matched = true;
      if (!menu.highlightShown) {
        const Zone& zone = kZones[index];
        DrawHighlight(zone.x1, zone.x2, zone.y1, zone.y2);
        menu.highlightShown = true;
      }
      menu.needsRestore = true;
      if (ZoneActs(index)) Act(index);
      break;  // the first matching zone takes the pass; a later zone's key is lost
    }

    if (!matched && menu.needsRestore) RestoreCleanPicture();

    // A lower-case y quits straight from the menu, as it always has.
    if (menu.key == kLowerY || menu.quitConfirmed) return;
  }
}
