#include "shell/main_menu.h"

#include <array>
#include <string_view>

#include "data/word_lists.h"
#include "facts/font_items.h"
#include "kit/kit.h"
#include "pc_keys.h"
#include "services/answer_keys.h"
#include "services/boxes.h"
#include "services/pages.h"
#include "services/palette_roles.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/yes_no_question.h"
#include "services/zone_menu.h"
#include "settings/configuration_screen.h"
#include "shell/main_menu_layout.h"
#include "translation/translation.h"
#include "wordlists/word_list_menu.h"

namespace {

using namespace main_menu_layout;

constexpr PointerLimits kMenuLimits{20, 300, 50, 192};

extern ZoneMenu menu;

constexpr std::string_view kMenuSpoken =
    TrNoop("Main menu: Configuration, eight word lists to edit, Leave, Help (F1).");

void ShowMainMenu() {
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("MAINMENU.PCX", 0, ScreenLibrary);
  kit::CopyPage(page::kShown, page::kMenuClean);
  kit::MouseVisible(1);
  menu.NewPicture();
  kit::Announce(Tr(kMenuSpoken), kit::Spoken::kScreen);
}

// Brings back the screen saved under the quit question.
void DismissQuitDialog() {
  ClickSound();
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(page::kUnderQuitQuestion);
  kit::FadeIn(0);
  kit::MouseVisible(1);
  kit::MouseLimits(kMenuLimits.minX, kMenuLimits.maxX, kMenuLimits.minY, kMenuLimits.maxY);
  kit::MouseMove(160, 60);
}

// A longer question in another language widens the box, which keeps its answers in place.
void DrawQuitQuestion() {
  LoadedFont font = LoadFont(font_items::kBlock);
  const PlacedQuestion question = PlaceQuestion(TrNoop("LEAVE %s / %s ?"), 128);
  const int left = 123 - question.moreLeft;
  const int right = 196 + question.moreRight;
  FillBox(left, right, 95, 111, Colour("hint_blue"));
  DrawRims(left - 3, right + 3, 92, 114,
           {Colour("highlight"), Colour("dialog"), Colour("dialog_rim")});
  DrawText(question.x, 105, Colour("white"), question.text);
  ReleaseFont(font);
}

bool LeaveTheGame() {
  ClickSound();
  menu.Leave();
  return true;
}

// "LEAVE Y / N ?": y, Esc or a click on Y leaves the game; n or a click on N goes back to
// the menu.
constexpr YesNoRules kQuitQuestion{
    .yesArea = kQuitYes,
    .noArea = kQuitNo,
    // The pointer can only slide along the line between the two answers.
    .slide = {158, 182, 103, 103},
    .slideEachPass = false,
    .escMeansYes = true,
    .ticksAfterNoByClick = 5,
    .draw = DrawQuitQuestion,
    .spoken = TrNoop("Leave the game? %s or %s.").data(),
    .onYes = LeaveTheGame,
    .onNo = DismissQuitDialog,
};

void AskToLeave(int) {
  menu.input.key = 0;
  ClickSound();
  kit::MouseVisible(0);
  kit::CopyPage(page::kShown, page::kUnderQuitQuestion);
  if (AskYesNo(kQuitQuestion) != YesNoAnswer::kYes)
    kit::Announce(Tr(kMenuSpoken), kit::Spoken::kScreen);
}

void ShowHelp(int) { menu.ShowHelpPages("MAINHLP1.PCX", "MAINHLP2.PCX"); }

void OpenConfiguration(int) {
  ClickSound();
  kit::MouseVisible(0);
  ConfigurationScreen();
  ShowMainMenu();
}

void OpenWordList(int list) {
  ClickSound();
  kit::MouseVisible(0);
  WordListMenu(kWordLists[static_cast<std::size_t>(list)].wordFile);
  ShowMainMenu();
}

constexpr MenuZone kZones[] = {
    {kConfigurationButton,
     {},
     OpenConfiguration,
     0,
     false,
     TrNoop("Configuration: set up and play a game")},
    {ListButton(0), {}, OpenWordList, 0, false, TrNoop("Edit word list BASIC")},
    {ListButton(1), {}, OpenWordList, 1, false, TrNoop("Edit word list ADVCD")},
    {ListButton(2), {}, OpenWordList, 2, false, TrNoop("Edit word list MISC1")},
    {ListButton(3), {}, OpenWordList, 3, false, TrNoop("Edit word list MISC2")},
    {ListButton(4), {}, OpenWordList, 4, false, TrNoop("Edit word list MISC3")},
    {ListButton(5), {}, OpenWordList, 5, false, TrNoop("Edit word list MISC4")},
    {ListButton(6), {}, OpenWordList, 6, false, TrNoop("Edit word list MISC5")},
    {ListButton(7), {}, OpenWordList, 7, false, TrNoop("Edit word list MISC6")},
    // After "no" the button may still be down: on this zone it asks again.
    {kLeaveButton, pc_keys::kEsc, AskToLeave, 0, /*repeatsWhileHeld=*/true,
     TrNoop("Leave the game")},
    {kHelpButton, pc_keys::kF1, ShowHelp, 0, false, TrNoop("Help")},
};

// A list button's spoken name is a whole text for the translators, and names the list it
// opens.
static_assert([] {
  for (const MenuZone& zone : kZones) {
    if (zone.act == OpenWordList &&
        !zone.spoken.ends_with(word_list_names::kIds[static_cast<std::size_t>(zone.value)]))
      return false;
  }
  return true;
}());

constexpr MenuRules kRules{
    .order = ReadOrder::kKeyThenPointer,
    .frame = FrameRule::kWhileNoneShown,
    .ignoreCarriedButton = true,
    .confineEachPass = &kMenuLimits,
    .cleanPage = page::kMenuClean,
    // A lower-case y quits straight from the menu, as it always has.
    .leaveKey = pc_keys::Typed('y'),
};

ZoneMenu menu(kZones, kRules);

}  // namespace

void MainMenu() {
  kit::CopyPage(page::kShown, page::kMenuClean);  // the picture start-up showed is the clean copy
  kit::MouseVisible(1);
  kit::Announce(Tr(kMenuSpoken), kit::Spoken::kScreen);
  menu.Run();
}
