// The word list menu: five stacked buttons on "WORDMENU.PCX" for one word list.
#include "wordlists/word_list_menu.h"

#include <cstdint>
#include <string>

#include "data/file_probes.h"
#include "facts/font_items.h"
#include "kit/kit.h"
#include "pc_keys.h"
#include "services/pages.h"
#include "services/palette_roles.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/zone_menu.h"
#include "translation/translation.h"
#include "wordlists/add_words.h"
#include "wordlists/editor_layout.h"
#include "wordlists/erase_word_list.h"
#include "wordlists/fix_and_edit.h"

namespace {

using namespace editor_layout;

extern ZoneMenu menu;
// The list the menu is open for.
std::string_view listFile;

// Shown for Erase and Fix and edit when the list has no file yet. The key that ends it
// stays in the keyboard buffer for the menu's next poll.
void ShowMissingFile(std::string_view fileName) {
  kit::WaitTicks(2);
  kit::MouseVisible(0);
  kit::ErasePage();
  DrawText(120, 20, Colour("chalk"), fileName.substr(0, 9));
  DrawText(68, 100, Colour("chalk"), Tr("Word file does NOT exist yet."));
  DrawText(72, 130, Colour("chalk"), Tr("Press any key to return. . ."));
  int x = 0, y = 0, buttons = 0;
  do {
    kit::MousePosition(x, y, buttons);
  } while (!kit::KeyWaiting() && buttons != kit::kLeftButton);
  ShowWordMenu();
  DrawListName(fileName);
}

void AddToList(int) {
  ClickSound();
  AddWords(listFile);
  DrawListName(listFile);
}

void EraseList(int) {
  ClickSound();
  if (FileExists(listFile)) {
    EraseWordList(listFile);
    DrawListName(listFile);
  } else if (FileMissing(listFile)) {
    ShowMissingFile(listFile);
  }
}

void FixList(int) {
  ClickSound();
  if (FileExists(listFile)) {
    FixAndEditWords(listFile);
    kit::MouseInit();
    ShowWordMenu();
    DrawListName(listFile);
  } else if (FileMissing(listFile)) {
    ShowMissingFile(listFile);
  }
}

void ShowHelp(int) {
  menu.ShowHelpPages("EDITHLP1.PCX", "EDITHLP2.PCX");
  DrawListName(listFile);
}

void Return(int) {
  ClickSound();
  kit::WaitTicks(1);
  kit::MouseVisible(0);
  menu.Leave();
}

constexpr MenuZone kZones[] = {
    {WordMenuZone(kAdd), {}, AddToList, 0, false, TrNoop("Add words")},
    {WordMenuZone(kErase), {}, EraseList, 0, false, TrNoop("Erase the list")},
    {WordMenuZone(kFix), {}, FixList, 0, false, TrNoop("Fix and edit words")},
    {WordMenuZone(kHelp), pc_keys::kF1, ShowHelp, 0, false, TrNoop("Help")},
    {WordMenuZone(kReturn), pc_keys::kEsc, Return, 0, false, TrNoop("Back to the main menu")},
};

constexpr MenuRules kRules{
    // The pointer is read before the key, so that a press is seen by the read that looks
    // at the buttons.
    .order = ReadOrder::kPointerThenKey,
    .frame = FrameRule::kWhileNoneShown,
    // Every screen this menu opens waits for its own input first; a button still down
    // when the menu comes back acts on it.
    .ignoreCarriedButton = false,
    // The limits are set with the picture (ShowWordMenu), which every screen opened from
    // here shows again on its way back.
    .confineEachPass = nullptr,
    .cleanPage = page::kWordMenuClean,
};

ZoneMenu menu(kZones, kRules);

}  // namespace

void ShowWordMenu() {
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("WORDMENU.PCX", 0, ScreenLibrary);
  kit::CopyPage(page::kShown, page::kWordMenuClean);
  menu.FrameGone();
  // The pointer only slides up and down the middle of the buttons.
  kit::MouseLimits(160, 160, 65, 172);
}

void DrawListName(std::string_view fileName) {
  const std::string_view name = fileName.substr(0, 9);
  kit::MouseVisible(0);
  kit::SetColor(Colour("black"));
  kit::MoveTo(127, 37);
  kit::DrawFontString(name, static_cast<int>(name.size()));
  kit::CopyPage(page::kShown, page::kWordMenuClean);
  kit::MouseVisible(1);
}

void WordListMenu(std::string_view fileName) {
  listFile = fileName;
  kit::MouseVisible(0);
  ShowWordMenu();
  // The font stays current after its memory is released.
  LoadedFont font = LoadFont(font_items::kClassic);
  DrawListName(fileName);
  ReleaseFont(font);
  kit::MouseLimits(160, 160, 65, 172);
  kit::Announce(FormatText(Tr("Word list %s: Add words, Erase the list, Fix and edit words, Help, "
                              "Back to the main menu."),
                           {fileName}),
                kit::Spoken::kScreen);
  menu.Run();
}
