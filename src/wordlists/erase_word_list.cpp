// Erasing a word list: "ERASE.PCX" with an Erase and a Return button; Erase asks
// "Are you sure Y / N" and a yes deletes the list's ".WRD" file. The score table stays.
#include "wordlists/erase_word_list.h"

#include <string>

#include "data/file_probes.h"
#include "data/word_list_file.h"
#include "facts/font_items.h"
#include "kit/kit.h"
#include "services/answer_keys.h"
#include "services/pages.h"
#include "services/palette_roles.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/yes_no_question.h"
#include "services/zone_menu.h"
#include "translation/translation.h"
#include "wordlists/editor_layout.h"
#include "wordlists/word_list_menu.h"

namespace {

// The list the screen is open for.
std::string_view listFile;
extern ZoneMenu menu;

using editor_layout::kEraseQuestionY;

// Covers the question and counts five dots while the file goes.
void DeleteWithDots(std::string_view fileName) {
  kit::MouseVisible(0);
  kit::SetColor(Colour("black"));
  kit::FillRect(102, 218, 132, 143);
  DeleteWordList(fileName);
  kit::SetColor(Colour("chalk"));
  kit::MoveTo(105, kEraseQuestionY);
  const std::string_view deleting = Tr("Deleting");
  kit::DrawFontString(deleting, static_cast<int>(deleting.size()));
  for (int x = 160; x <= 180; x += 5) {
    kit::MoveTo(x, kEraseQuestionY);
    kit::DrawFontString(".", 1);
    kit::WaitTicks(5);
  }
}

// Nothing covers the question while it is asked: it is drawn once.
void DrawQuestion() {
  const PlacedQuestion question = PlaceQuestion(TrNoop("Are you sure %s / %s"), 110);
  kit::MoveTo(question.x, kEraseQuestionY);
  kit::SetColor(Colour("chalk"));
  kit::MouseVisible(0);
  kit::DrawFontString(question.text, static_cast<int>(question.text.size()));
  kit::MouseVisible(1);
}

// With the file already gone, yes does nothing and the question stays.
bool DeleteIfThere() {
  ClickSound();
  if (!FileExists(listFile)) return false;
  DeleteWithDots(listFile);
  kit::Announce(Tr("The list is erased."), kit::Spoken::kNews);
  return true;
}

constexpr YesNoRules kAreYouSure{
    .yesArea = editor_layout::kEraseYes,
    .noArea = editor_layout::kEraseNo,
    .slide = {178, 213, kEraseQuestionY, kEraseQuestionY},
    .capitalsAnswer = true,
    .ticksBeforePass = 1,
    .ticksAfterNo = 1,
    .ticksAfterNoByClick = 1,
    .draw = DrawQuestion,
    .spoken = TrNoop("Erase the whole list? Are you sure? %s or %s.").data(),
    .onYes = DeleteIfThere,
    .onNo = ClickSound,
};

void Erase(int) {
  ClickSound();
  AskYesNo(kAreYouSure);
  menu.Leave();
}

void Keep(int) {
  ClickSound();
  kit::WaitTicks(1);
  menu.Leave();
}

constexpr MenuZone kZones[] = {
    {editor_layout::kEraseListButton, {}, Erase, 0, false, TrNoop("Erase the list")},
    {editor_layout::kKeepListButton, {}, Keep, 0, false, TrNoop("Keep the list")},
};

constexpr PointerLimits kScreenLimits{160, 160, 65, 105};

// Keys do nothing here but take the player from button to button; each is taken from the
// buffer, so a y typed before the question never answers it. A tick's pause comes before
// every pass.
constexpr MenuRules kRules{
    .order = ReadOrder::kPointerThenKey,
    // Going straight from one button into the other frames the second as well.
    .frame = FrameRule::kEachNewZone,
    .ignoreCarriedButton = false,
    .confineEachPass = &kScreenLimits,
    .ticksBeforePass = 1,
    .cleanPage = page::kEraseClean,
};

ZoneMenu menu(kZones, kRules);

}  // namespace

void EraseWordList(std::string_view fileName) {
  const std::string_view name = fileName.substr(0, 9);
  kit::MouseVisible(0);
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("ERASE.PCX", 0, ScreenLibrary);
  // The font stays current after its memory is released, for the question and for the
  // list name the menu draws afterwards.
  LoadedFont font = LoadFont(font_items::kTraditional);
  kit::SetColor(Colour("chalk"));
  kit::MoveTo(129, 35);
  kit::DrawFontString(name, static_cast<int>(name.size()));
  ReleaseFont(font);
  kit::CopyPage(page::kShown, page::kEraseClean);
  kit::MouseVisible(1);
  kit::Announce(FormatText(Tr("Erase list %s: Erase or Keep."), {name}), kit::Spoken::kScreen);

  listFile = fileName;
  menu.Run();

  kit::MouseVisible(0);
  ShowWordMenu();
  kit::MouseVisible(1);
}
