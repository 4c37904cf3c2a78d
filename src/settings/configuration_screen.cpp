#include "settings/configuration_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "facts/font_items.h"
#include "facts/word_list_ids.h"
#include "game/play_game.h"
#include "kit/kit.h"
#include "pc_keys.h"
#include "services/boxes.h"
#include "services/pages.h"
#include "services/palette_roles.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/spoken_text.h"
#include "services/zone_menu.h"
#include "settings/configuration_layout.h"
#include "settings/game_settings.h"
#include "text/field_text.h"
#include "text/latin_letters.h"
#include "text/utf8.h"
#include "translation/translation.h"

namespace {

using namespace configuration_layout;

constexpr PointerLimits kScreenLimits{20, 290, 30, 180};

// Where the typed name goes, and how far it may go: the thirteenth letter ends at 219.
constexpr int kNameStartX = 135;
constexpr int kNameLastX = 220;
constexpr int kNameBaseLine = 97;
constexpr int kNameAdvance = 7;

struct ScreenState {
  bool nameEntered = false;
  int nameCursorX = kNameStartX;
  std::string spokenSettings;  // the settings as last announced
};

ScreenState screen;
LoadedFont font;
extern ZoneMenu menu;

std::string_view OnOff(int flag) { return flag == 0 ? Tr("OFF") : Tr("ON"); }

int Width(std::string_view text) {
  return kit::FontStringWidth(text, static_cast<int>(text.size()));
}

// A label of another language that is longer than the English one pushes its value to
// the right by as much.
void DrawSettingLine(int y, std::string_view english, std::string_view value) {
  const std::string_view label = Tr(english);
  kit::MoveTo(183, y);
  kit::DrawFontString(label, static_cast<int>(label.size()));
  kit::MoveTo(225 + std::max(0, Width(label) - Width(english)), y);
  kit::DrawFontString(value, static_cast<int>(value.size()));
}

// The clean picture with the five setting lines; takes any frame away.
void ShowSettings() {
  const GameSettings& settings = CurrentSettings();
  kit::CopyPage(page::kMenuClean, page::kShown);
  kit::SetColor(Colour("black"));
  std::string level(1, static_cast<char>('0' + settings.level));
  DrawSettingLine(120, TrNoop("LEVEL = "), level);
  DrawSettingLine(130, TrNoop("WORDS = "), std::string_view(settings.wordList).substr(0, 5));
  DrawSettingLine(140, TrNoop("SOUND = "), OnOff(SoundOn));
  DrawSettingLine(150, TrNoop("HINTS = "), OnOff(settings.hintsOn));
  DrawSettingLine(160, TrNoop("NAME  = "),
                  text::FirstLetters(text::FieldAsUtf8(settings.playerName), 13));
  menu.FrameGone();

  // Said when the screen opens and when a setting changes, not at every redraw.
  std::string spoken =
      FormatText(Tr("Level %s, list %s, sound %s, hints %s, name %s."),
                 {level, settings.wordList, OnOff(SoundOn), OnOff(settings.hintsOn),
                  settings.playerName.empty() ? std::string(Tr("none"))
                                              : text::FieldAsUtf8(settings.playerName)});
  if (spoken != screen.spokenSettings) {
    kit::Announce((screen.spokenSettings.empty() ? std::string(Tr("Game setup. ")) : "") + spoken,
                  screen.spokenSettings.empty() ? kit::Spoken::kScreen : kit::Spoken::kNews);
    screen.spokenSettings = spoken;
  }
}

void NoWordListsNotice() {
  kit::ErasePage();
  LoadedFont noticeFont = LoadFont(font_items::kBlock);
  DrawRims(20, 300, 20, 180, {Colour("frame_red"), Colour("frame_amber"), Colour("frame_gold")});
  DrawTranslatedText(90, 55, Colour("notice"), TrNoop("THERE ARE NO WORD FILES ."));
  DrawTranslatedText(88, 85, Colour("notice"), TrNoop("YOU MUST CREATE AT LEAST"));
  DrawTranslatedText(86, 115, Colour("notice"), TrNoop("1 BEFORE THE GAME CAN PLAY ."));
  DrawTranslatedText(88, 145, Colour("white"), TrNoop("PRESS ANY KEY TO GO BACK . . ."));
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
  if (ChooseList(kWordLists[static_cast<std::size_t>(row)].id)) {
    ClickSound();
  } else if (SoundOn == 0) {
    // Refused: the buzz sounds even when the player has turned sound off.
    SoundOn = 1;
    BuzzSound();
    SoundOn = 0;
  } else {
    BuzzSound();
  }
  ShowSettings();
}

void ShowHelp(int) {
  ClickSound();
  kit::MouseVisible(0);
  kit::CopyPage(page::kShown, page::kUnderConfigurationHelp);  // the screen, frame included
  kit::ErasePage();
  kit::SetPalette(0, 256, DefaultPalette.data());
  menu.TurnHelp("CONFHLP1.PCX", "CONFHLP2.PCX");

  kit::SetPalette(0, 256, MenuPalette.data());
  ClickSound();
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(page::kUnderConfigurationHelp);
  kit::FadeIn(0);
  ShowSettings();
  // The pointer stays hidden until the next pass draws a frame or restores the picture.
}

void DrawNamePrompt() {
  FillBox(115, 311, 64, 74, Colour("dialog"));
  DrawRims(115, 311, 64, 74, {Colour("white")});
  DrawTranslatedText(120, 71, Colour("white"), TrNoop("PUT NAME.  ENTER OR CLICK WHEN DONE."));
  kit::SetColor(Colour("highlight"));
}

void NameEntry(int) {
  GameSettings& settings = CurrentSettings();
  MenuInput& in = menu.input;
  screen.nameCursorX = kNameStartX;
  in.buttons = 0;
  ClickSound();
  kit::MouseMove(140, 110);
  if (screen.nameEntered) settings.playerName.clear();  // every entry starts empty
  kit::MouseVisible(0);
  kit::CopyPage(page::kShown, page::kUnderNamePrompt);
  DrawNamePrompt();
  kit::MouseVisible(1);
  kit::Announce(Tr("Type your name, then press Enter."), kit::Spoken::kNews);
  kit::WantTyping(kit::Typing::kLine);
  kit::WaitTicks(3);

  for (;;) {
    kit::MoveTo(screen.nameCursorX, kNameBaseLine);
    kit::MousePosition(in.x, in.y, in.buttons);
    kit::PollKey(in.key, in.aux);

    bool erase = in.aux == pc_keys::kLeft.scan || in.aux == pc_keys::kDelete.scan ||
                 in.key == pc_keys::kBackspace.character;
    if (erase) {
      // The name's erase key takes the whole name, and says so.
      kit::Announce(SpokenRemoval(settings.playerName), kit::Spoken::kTyped);
      settings.playerName.clear();
      screen.nameCursorX = kNameStartX;
      kit::MouseVisible(0);
      kit::CopyPage(page::kUnderNamePrompt, page::kShown);
      DrawNamePrompt();
      kit::MouseVisible(1);
    }

    if (screen.nameCursorX > kNameLastX) {
      // The name is full: this pass ends the entry and its key is dropped.
      screen.nameCursorX = 230;
      in.key = pc_keys::kEnter.character;
    } else if (!erase && in.key != 0 && in.key != pc_keys::kEnter.character) {
      // Any character is taken, Esc included; a letter beyond ASCII whole, in capitals
      // (Zoë is kept as ZOË), as UTF-8 like every text the game keeps.
      std::string typed;
      text::AppendUtf8(typed, text::ToCapital(kit::TypedCharacter(in.key)));
      kit::DrawFontString(typed, static_cast<int>(typed.size()));
      settings.playerName += typed;
      screen.nameCursorX += kNameAdvance;
      kit::Announce(SpokenCharacter(typed), kit::Spoken::kTyped);
    }

    kit::WaitTicks(1);

    if (in.buttons > 0 || in.key == pc_keys::kEnter.character) {
      in.buttons = 0;
      in.key = 0;
      ClickSound();
      kit::WantTyping(kit::Typing::kNone);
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

void ChooseLevel(int level) {
  ClickSound();
  CurrentSettings().level = static_cast<std::int16_t>(level);
  ShowSettings();
}

void ChooseSound(int on) {
  ClickSound();  // before the change: turning sound on makes no click
  SoundOn = static_cast<std::uint8_t>(on);
  ShowSettings();
}

void ChooseHints(int on) {
  ClickSound();
  CurrentSettings().hintsOn = static_cast<std::int16_t>(on);
  ShowSettings();
}

void Play(int) {
  ClickSound();
  CurrentSettings().startRequested = 1;
  menu.Leave();
}

void Exit(int) {
  ClickSound();
  kit::WaitTicks(1);
  menu.Leave();
}

// A button held down on a setting acts again on every pass: choosing redraws the settings
// but brings up no new picture. So does the name field once the entry ends with a click.
constexpr bool kRepeats = true;

// What a screen reader says on each level and list button, row by row.
constexpr std::string_view kLevelNames[] = {TrNoop("Level 1"), TrNoop("Level 2"), TrNoop("Level 3"),
                                            TrNoop("Level 4"), TrNoop("Level 5"), TrNoop("Level 6"),
                                            TrNoop("Level 7"), TrNoop("Level 8")};
constexpr std::string_view kListNames[] = {
    TrNoop("List BASIC"), TrNoop("List ADVCD"), TrNoop("List MISC1"), TrNoop("List MISC2"),
    TrNoop("List MISC3"), TrNoop("List MISC4"), TrNoop("List MISC5"), TrNoop("List MISC6")};
static_assert(std::size(kLevelNames) == kRows && std::size(kListNames) == kRows);
// A list's spoken name is a whole text for the translators, and names its list's id.
static_assert([] {
  for (std::size_t row = 0; row < kRows; ++row) {
    if (!kListNames[row].ends_with(word_list_names::kIds[row])) return false;
  }
  return true;
}());

constexpr int kZoneCount = 2 * kRows + 8;
constexpr std::array<MenuZone, kZoneCount> MakeZones() {
  std::array<MenuZone, kZoneCount> zones{};
  for (int row = 0; row < kRows; ++row) {
    zones[row] = {LevelButton(row), {}, ChooseLevel, row + 1, kRepeats, kLevelNames[row]};
    zones[kRows + row] = {ListButton(row), {}, ChooseListOfRow, row, kRepeats, kListNames[row]};
  }
  int next = 2 * kRows;
  zones[next++] = {SwitchButton(kSound, true), {}, ChooseSound, 1, kRepeats, TrNoop("Sound on")};
  zones[next++] = {SwitchButton(kSound, false), {}, ChooseSound, 0, kRepeats, TrNoop("Sound off")};
  zones[next++] = {SwitchButton(kHints, true), {}, ChooseHints, 1, kRepeats, TrNoop("Hints on")};
  zones[next++] = {SwitchButton(kHints, false), {}, ChooseHints, 0, kRepeats, TrNoop("Hints off")};
  zones[next++] = {kHelpButton, pc_keys::kF1, ShowHelp, 0, false, TrNoop("Help")};
  zones[next++] = {kNameField, {},       NameEntry,
                   0,          kRepeats, TrNoop("Name: click, type your name, press Enter")};
  zones[next++] = {kPlayButton, {}, Play, 0, false, TrNoop("Play")};
  zones[next++] = {kExitButton, {}, Exit, 0, false, TrNoop("Back to the main menu")};
  return zones;
}
constexpr std::array<MenuZone, kZoneCount> kZones = MakeZones();

constexpr MenuRules kRules{
    .order = ReadOrder::kKeyThenPointer,
    .frame = FrameRule::kWhileNoneShown,
    .ignoreCarriedButton = true,
    .confineEachPass = &kScreenLimits,
    .cleanPage = page::kMenuClean,
    .redrawClean = ShowSettings,  // the clean copy is the picture without the settings
    .leaveKey = pc_keys::kEsc,
    // Esc with the click on Help closes the help at once, and the screen stays.
    .helpSeesPassKey = true,
};

ZoneMenu menu(kZones, kRules);

void Open() {
  screen = ScreenState{};
  font = LoadFont(font_items::kBlock);  // kept installed for the whole visit
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("CONFIG.PCX", 0, ScreenLibrary);
  kit::CopyPage(page::kShown, page::kMenuClean);
  ShowSettings();
  kit::MouseVisible(1);
}

}  // namespace

void ConfigurationScreen() {
  if (!ResetSettings()) {
    NoWordListsNotice();
    return;
  }
  Open();
  // Most likely the left button of the click on Configuration is still down.
  menu.Run(/*openedByClick=*/true);

  ReleaseFont(font);
  GameSettings& settings = CurrentSettings();
  if (settings.startRequested == 1) {
    if (settings.playerName.empty()) settings.playerName = kNamelessPlayer;
    GameSettings copy = settings;
    PlayGame(copy.level, copy.wordList, copy.playerName, copy.hintsOn);
  }
}
