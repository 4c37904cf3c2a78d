#include "settings/configuration_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/play_game.h"
#include "services/held_button.h"
#include "services/help_pages.h"
#include "services/highlight.h"
#include "services/key_codes.h"
#include "services/kit/kit.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "settings/game_settings.h"

namespace {

// Hot zones; inside means x1 < x < x2 and y1 < y < y2, and the frame is drawn on the same
// four numbers.
using Zone = HotZone;

// The level and list columns share eight rows.
constexpr int RowTop(int row) { return 10 + 20 * row; }  // row 1..8: 30, 50, ..., 170

enum ZoneIndex {
  kFirstLevel = 0,  // levels 1..8 are zones 0..7
  kFirstList = 8,   // the lists are zones 8..15
  kSoundOn = 16,
  kSoundOff,
  kHintsOn,
  kHintsOff,
  kHelp,
  kName,
  kPlay,
  kExit,
  kZoneCount
};

constexpr std::array<Zone, kZoneCount> MakeZones() {
  std::array<Zone, kZoneCount> zones{};
  for (int row = 1; row <= 8; ++row) {
    zones[kFirstLevel + row - 1] = {20, 50, RowTop(row), RowTop(row) + 10};
    zones[kFirstList + row - 1] = {70, 110, RowTop(row), RowTop(row) + 10};
  }
  zones[kSoundOn] = {130, 160, 30, 40};
  zones[kSoundOff] = {130, 160, 50, 60};
  zones[kHintsOn] = {180, 210, 30, 40};
  zones[kHintsOff] = {180, 210, 50, 60};
  zones[kHelp] = {230, 290, 30, 60};
  zones[kName] = {130, 240, 90, 100};
  zones[kPlay] = {130, 160, 130, 140};
  zones[kExit] = {130, 160, 170, 180};
  return zones;
}
constexpr std::array<Zone, kZoneCount> kZones = MakeZones();

// Where the typed name goes, and how far it may go: the thirteenth letter ends at 219.
constexpr int kNameStartX = 135;
constexpr int kNameLastX = 220;
constexpr int kNameBaseLine = 97;
constexpr int kNameAdvance = 7;

struct ScreenState {
  std::uint8_t key = 0;
  std::uint8_t aux = 0;
  int x = 0;
  int y = 0;
  int buttons = 0;
  bool highlightShown = false;
  bool needsRestore = false;
  bool leave = false;
  bool nameEntered = false;
  int nameCursorX = kNameStartX;
  bool buttonCarried = false;  // see ReadPointerPastCarriedButton
};

ScreenState screen;
LoadedFont font;

// Reads the pointer; a button carried over from the previous picture reads as none.
void ReadPointer() {
  ReadPointerPastCarriedButton(screen.x, screen.y, screen.buttons, screen.buttonCarried);
}

std::string_view OnOff(int flag) { return flag == 0 ? "OFF" : "ON"; }

void DrawSettingLine(int y, std::string_view label, std::string_view value) {
  kit::MoveTo(183, y);
  kit::DrawFontString(label, 8);
  kit::MoveTo(225, y);
  kit::DrawFontString(value, static_cast<int>(value.size()));
}

// The clean picture with the five setting lines; takes any frame away.
void ShowSettings() {
  const GameSettings& settings = CurrentSettings();
  kit::CopyPage(1, 0);
  kit::SetColor(0);
  std::string level(1, static_cast<char>('0' + settings.level));
  DrawSettingLine(120, "LEVEL = ", level);
  DrawSettingLine(130, "WORDS = ", std::string_view(settings.wordList).substr(0, 5));
  DrawSettingLine(140, "SOUND = ", OnOff(SoundOn));
  DrawSettingLine(150, "HINTS = ", OnOff(settings.hintsOn));
  DrawSettingLine(160, "NAME  = ", std::string_view(settings.playerName).substr(0, 13));
  screen.highlightShown = false;
}

void NoWordListsNotice() {
  kit::ErasePage();
  LoadedFont noticeFont = LoadFont("BLOCK05.FGF");
  kit::SetColor(130);
  kit::DrawBox(20, 300, 20, 180);
  kit::SetColor(125);
  kit::DrawBox(21, 299, 21, 179);
  kit::SetColor(69);
  kit::DrawBox(22, 298, 22, 178);
  DrawText(90, 55, 5, "THERE ARE NO WORD FILES .");
  DrawText(88, 85, 5, "YOU MUST CREATE AT LEAST");
  DrawText(86, 115, 5, "1 BEFORE THE GAME CAN PLAY .");
  DrawText(88, 145, 255, "PRESS ANY KEY TO GO BACK . . .");
  for (int shake = 0; shake < 10; ++shake) {
    kit::Pan(0, 4);
    kit::WaitTicks(2);
    kit::Pan(0, 0);
    kit::WaitTicks(2);
  }
  kit::WaitKey();  // drops the keys pressed during the shake; the mouse does not count
  ReleaseFont(noticeFont);
}

void ChooseListOfRow(int row) {
  std::string_view id = kWordListIds[row];
  if (ChooseList(id)) {
    ClickSound();
    return;
  }
  // Refused: the buzz sounds even when the player has turned sound off.
  if (SoundOn == 0) {
    SoundOn = 1;
    BuzzSound();
    SoundOn = 0;
  } else {
    BuzzSound();
  }
}

void HelpPages() {
  ClickSound();
  kit::MouseVisible(0);
  kit::CopyPage(0, 3);  // the screen, frame included
  kit::ErasePage();
  kit::SetPalette(0, 256, DefaultPalette.data());
  ShowHelpPicture("CONFHLP1.PCX");
  screen.buttonCarried = true;

  TurnHelpPages("CONFHLP1.PCX", "CONFHLP2.PCX", screen.key, screen.aux,
                [] { ReadPointer(); return screen.buttons; }, [] { screen.buttonCarried = true; });

  screen.key = 0;  // the Esc that closed help must not also close the screen
  kit::SetPalette(0, 256, MenuPalette.data());
  ClickSound();
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(3);
  kit::FadeIn(0);
  ShowSettings();
  // The pointer stays hidden until the next pass draws a frame or restores the picture.
  screen.buttonCarried = true;
}

void DrawNamePrompt() {
  kit::SetColor(2);
  kit::FillRect(115, 311, 64, 74);
  kit::SetColor(255);
  kit::DrawBox(115, 311, 64, 74);
  DrawText(120, 71, 255, "PUT NAME.  ENTER OR CLICK WHEN DONE.");
  kit::SetColor(1);
}

std::uint8_t Upper(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

void NameEntry() {
  GameSettings& settings = CurrentSettings();
  screen.buttons = 0;
  ClickSound();
  kit::MouseMove(140, 110);
  if (screen.nameEntered) settings.playerName.clear();  // every entry starts empty
  kit::MouseVisible(0);
  kit::CopyPage(0, 2);
  DrawNamePrompt();
  kit::MouseVisible(1);
  kit::WaitTicks(3);

  for (;;) {
    kit::MoveTo(screen.nameCursorX, kNameBaseLine);
    kit::MousePosition(screen.x, screen.y, screen.buttons);
    kit::PollKey(screen.key, screen.aux);

    bool erase = screen.aux == kLeft || screen.aux == kDelete || screen.key == kBackspace;
    if (erase) {
      settings.playerName.clear();
      screen.nameCursorX = kNameStartX;
      kit::MouseVisible(0);
      kit::CopyPage(2, 0);
      DrawNamePrompt();
      kit::MouseVisible(1);
    }

    if (screen.nameCursorX > kNameLastX) {
      // The name is full: this pass ends the entry and its key is dropped.
      screen.nameCursorX = 230;
      screen.key = kEnter;
    } else if (!erase && screen.key != 0 && screen.key != kEnter) {
      // Any character is taken, Esc included.
      char typed = static_cast<char>(Upper(screen.key));
      kit::DrawFontString(std::string_view(&typed, 1), 1);
      settings.playerName += typed;
      screen.nameCursorX += kNameAdvance;
    }

    kit::WaitTicks(1);

    if (screen.buttons > 0 || screen.key == kEnter) {
      screen.buttons = 0;
      screen.key = 0;
      ClickSound();
      screen.nameEntered = true;
      // The next pass redraws the settings with the new name, but nothing has changed
      // on the screen since the key was taken, and the kit would take the quiet for a
      // screen waiting on the player. Showing the pointer anew tells it otherwise; no
      // picture is shown in between, so the player sees nothing of it.
      kit::MouseVisible(0);
      kit::MouseVisible(1);
      return;
    }
  }
  // The prompt and the typed letters stay until the pointer, now outside every zone,
  // brings back the clean picture with the new name in the settings.
}

bool ZoneMatches(int index) {
  if (kZones[index].Contains(screen.x, screen.y)) return true;
  return index == kHelp && screen.aux == kF1;
}

bool ZoneActs(int index) {
  return screen.buttons == kLeftButton || (index == kHelp && screen.aux == kF1);
}

void Act(int index) {
  GameSettings& settings = CurrentSettings();
  if (index >= kFirstLevel && index < kFirstLevel + 8) {
    ClickSound();
    settings.level = static_cast<std::int16_t>(index - kFirstLevel + 1);
    ShowSettings();
  } else if (index >= kFirstList && index < kFirstList + 8) {
    ChooseListOfRow(index - kFirstList);
    ShowSettings();
  } else if (index == kSoundOn) {
    ClickSound();  // before the change: turning sound on makes no click
    SoundOn = 1;
    ShowSettings();
  } else if (index == kSoundOff) {
    ClickSound();
    SoundOn = 0;
    ShowSettings();
  } else if (index == kHintsOn || index == kHintsOff) {
    ClickSound();
    settings.hintsOn = index == kHintsOn ? 1 : 0;
    ShowSettings();
  } else if (index == kHelp) {
    HelpPages();
  } else if (index == kName) {
    NameEntry();
  } else if (index == kPlay) {
    ClickSound();
    settings.startRequested = 1;
    screen.leave = true;
  } else if (index == kExit) {
    ClickSound();
    kit::WaitTicks(1);
    screen.leave = true;
  }
}

void Open() {
  screen = ScreenState{};
  font = LoadFont("BLOCK05.FGF");  // kept installed for the whole visit
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("CONFIG.PCX", 0, ScreenLibrary);
  kit::CopyPage(0, 1);
  ShowSettings();
  kit::MouseVisible(1);
  screen.highlightShown = false;
  // Most likely the left button of the click on Configuration is still down.
  screen.buttonCarried = true;
}

void RunPasses() {
  while (!screen.leave) {
    kit::MouseLimits(20, 290, 30, 180);
    kit::PollKey(screen.key, screen.aux);
    ReadPointer();

    bool matched = false;
    for (int index = 0; index < kZoneCount; ++index) {
      if (!ZoneMatches(index)) continue;
      matched = true;
      if (index == kName) screen.nameCursorX = kNameStartX;
      if (!screen.highlightShown) {
        const Zone& zone = kZones[index];
        DrawHighlight(zone.x1, zone.x2, zone.y1, zone.y2);
        screen.highlightShown = true;
      }
      screen.needsRestore = true;
      if (ZoneActs(index)) Act(index);
      break;  // the first matching zone takes the pass
    }

    if (!matched && screen.needsRestore) {
      kit::MouseVisible(0);
      kit::CopyPage(1, 0);
      ShowSettings();
      kit::MouseVisible(1);
      screen.needsRestore = false;
      screen.highlightShown = false;
    }

    if (screen.key == kEsc) screen.leave = true;
  }
}

}  // namespace

void ConfigurationScreen() {
  if (!ResetSettings()) {
    NoWordListsNotice();
    return;
  }
  Open();
  RunPasses();

  ReleaseFont(font);
  GameSettings& settings = CurrentSettings();
  if (settings.startRequested == 1) {
    if (settings.playerName.empty()) settings.playerName = kNamelessPlayer;
    GameSettings copy = settings;
    PlayGame(copy.level, copy.wordList, copy.playerName, copy.hintsOn);
  }
}
