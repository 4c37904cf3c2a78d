// Start-up and shutdown. Every check that fails ends the program at once with a message
// on the terminal and exit code 1; nothing is written to disk here.
#include "shell/startup.h"

#include <array>
#include <string>
#include <vector>

#include "data/file_probes.h"
#include "facts/font_items.h"
#include "facts/game_files.h"
#include "kit/kit.h"
#include "kit/text_colours.h"
#include "services/program_state.h"
#include "services/texts_language.h"
#include "shell/main_menu.h"
#include "translation/translation.h"

namespace {

using game_files::kLibraries;
constexpr auto kRequiredFiles = game_files::kRequired;

using text_colour::kLightRed;
using text_colour::kWhite;

// The fonts the screens load from FONTLIB.FGI: a damaged one would give screens without
// text.
constexpr auto kFontItems = font_items::kAll;

void Say(std::string_view text) { kit::ConsoleWrite(text); }
void LineEnds(int n) {
  for (int i = 0; i < n; ++i) kit::ConsoleLineEnd();
}

// A required file that is not fit to use is said before anything is shown, with no
// key waited for.
int ReportFileFault(const std::string& text) {
  kit::ConsoleClear();
  LineEnds(1);
  kit::ConsoleTextColor(kLightRed);
  Say(text);
  LineEnds(2);
  return 1;
}

int ReportMissingFile(std::string_view name) {
  return ReportFileFault(
      FormatText(Tr("%s does not exist.  This program needs this file to run."), {name}));
}

// A stored item name in printable characters only, so that no byte of a file can steer
// the terminal.
std::string Printable(std::string_view name) {
  std::string shown;
  for (const char c : name) shown += (c >= ' ' && c <= '~') ? c : '?';
  return shown;
}

// The font reader's words for a damaged font (kit::FontItemFault), which the kit gives in
// English: here for the catalogues, so that DamageText shows them translated.
[[maybe_unused]] constexpr std::string_view kFontFaults[] = {
    TrNoop("is too short to be a font"),
    TrNoop("has no room for its characters"),
    TrNoop("is shorter than its header says"),
    TrNoop("has a character larger than its header allows"),
};

// What is wrong with a damaged library, in the player's words.
std::string DamageText(const kit::LibraryCheck& check) {
  switch (check.damage) {
    case kit::LibraryDamage::kNone: break;
    case kit::LibraryDamage::kUnreadable: return std::string(Tr("it cannot be read."));
    case kit::LibraryDamage::kEmpty: return std::string(Tr("it is empty."));
    case kit::LibraryDamage::kDirectoryPastEnd:
      return std::string(Tr("its directory runs past the end of the file."));
    case kit::LibraryDamage::kDirectoryLoops:
      return std::string(Tr("its directory runs round in a loop."));
    case kit::LibraryDamage::kItemPastEnd:
      return FormatText(Tr("its item %s runs past the end of the file."), {Printable(check.item)});
    case kit::LibraryDamage::kFontMissing:
      return FormatText(Tr("it has no item %s."), {Printable(check.item)});
    case kit::LibraryDamage::kFontDamaged:
      // The fault is the font reader's own words ("is too short to be a font").
      return FormatText(Tr("its item %s %s."), {Printable(check.item), Tr(check.fault)});
  }
  return {};
}

int ReportDamagedLibrary(std::string_view name, const kit::LibraryCheck& check) {
  return ReportFileFault(FormatText(Tr("%s is damaged: %s"), {name, DamageText(check)}));
}

// The game's own words, then the system's reason on a line of its own.
int ReportNoVideo() {
  Say(Tr("This program requires 320x200 VGA. Press any key..."));
  LineEnds(1);
  const std::string problem = kit::DisplayProblem();
  if (!problem.empty()) {
    Say(problem);
    LineEnds(1);
  }
  kit::WaitKey();
  kit::ResetTextScreen();
  kit::SetVideoMode(SavedVideoMode);
  return 1;
}

int ReportNoMouse() {
  kit::SetVideoMode(SavedVideoMode);
  kit::ConsoleTextColor(kLightRed);
  LineEnds(1);
  Say(Tr("This program requires a MOUSE, there is no mouse loaded."));
  LineEnds(2);
  Say(Tr("Check the CONFIG.SYS to see if the MOUSE DRIVER is loaded."));
  LineEnds(2);
  kit::ConsoleTextColor(kWhite);
  Say(Tr("                Press any key to EXIT..."));
  LineEnds(1);
  kit::WaitKey();
  kit::ResetTextScreen();
  return 1;
}

// Waits for a key that types something, or the left or right button alone.
void WaitForKeyOrButton() {
  for (;;) {
    std::uint8_t key = 0, aux = 0;
    kit::PollKey(key, aux);
    if (key != 0) return;
    int x = 0, y = 0, buttons = 0;
    kit::MousePosition(x, y, buttons);
    if (buttons == 1 || buttons == 2) return;
  }
}

int ReportNoScreenLibrary() {
  kit::SetVideoMode(SavedVideoMode);
  kit::ConsoleTextColor(kLightRed);
  Say(Tr("You are missing a file named PCXLIB.FGI !"));
  LineEnds(2);
  Say(Tr("This is required to print the screens."));
  LineEnds(2);
  kit::ConsoleTextColor(kWhite);
  Say(Tr("     Press any key to EXIT..."));
  LineEnds(1);
  WaitForKeyOrButton();
  kit::ResetTextScreen();
  return 1;
}

// Only a first argument of exactly "N" or "n" turns the sound off.
bool SoundOffRequested(std::span<const std::string_view> arguments) {
  return !arguments.empty() && (arguments[0] == "N" || arguments[0] == "n");
}

void ShutDown() {
  kit::MouseVisible(0);
  kit::CloseFile(ScreenLibrary);
  ScreenLibrary = 0;
  kit::SetPalette(0, 256, DefaultPalette.data());
  kit::MouseFinish();
  kit::SetVideoMode(SavedVideoMode);
  kit::ResetTextScreen();
}

}  // namespace

int RunProgram(std::span<const std::string_view> arguments) {
  SoundOn = 0;
  kit::TextsLanguage(kTextsLanguage);

  for (std::string_view name : kRequiredFiles) {
    if (FileMissing(name)) return ReportMissingFile(name);
  }
  // A damaged library would otherwise give black screens or screens without text, and
  // no word of why.
  for (std::string_view name : kLibraries) {
    const kit::LibraryCheck check = kit::CheckLibrary(
        name, name == "FONTLIB.FGI" ? std::span(kFontItems) : std::span<const std::string_view>());
    if (check.damage != kit::LibraryDamage::kNone) return ReportDamagedLibrary(name, check);
  }

  kit::SetCapsLock(0);

  SavedVideoMode = static_cast<std::int16_t>(kit::GetVideoMode());
  if (kit::BestMode(320, 200, 4) < 0) return ReportNoVideo();
  kit::SetVideoMode(kit::kGraphicsMode);

  if (kit::MouseInit() < 0) return ReportNoMouse();

  SoundOn = 1;
  kit::GetPalette(0, 256, DefaultPalette.data());
  if (SoundOffRequested(arguments)) SoundOn = 0;

  ScreenLibrary = kit::OpenLibrary(game_files::kScreenLibrary);
  if (ScreenLibrary == 0) return ReportNoScreenLibrary();

  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("MAINMENU.PCX", 0, ScreenLibrary);
  kit::GetPalette(0, 256, MenuPalette.data());

  MainMenu();

  ShutDown();
  return 0;
}

int RunProgram(int argc, char** argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return RunProgram(arguments);
}
