#include "scores/score_screen.h"

#include <string>

#include "data/file_probes.h"
#include "data/not_saved.h"
#include "facts/font_items.h"
#include "kit/kit.h"
#include "services/palette_roles.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "services/spoken_text.h"
#include "services/wait_for_player.h"
#include "text/field_text.h"
#include "translation/translation.h"

namespace {

constexpr int kTextX = 150;
constexpr int kRowStep = 15;
constexpr int kBestTop = 40;
constexpr int kRunnerUpTop = 120;
constexpr std::size_t kListShown = 5;
// The band between the title and the first row holds nothing else: the line that says a
// game's result could not be kept stands there, centred on the board.
constexpr int kNotSavedY = 29;
constexpr int kBoardCentreX = 160;

void DrawRow(int y, int colour, std::string_view text) {
  kit::SetColor(colour);
  kit::MoveTo(kTextX, y);
  kit::DrawFontString(text, static_cast<int>(text.size()));
}

// The five rows of one entry, each a colour further down the picture's palette.
void DrawEntry(const ScoreEntry& entry, std::string_view listId, int top, int colour) {
  DrawRow(top, colour, text::FieldAsUtf8(entry.name));
  DrawRow(top + kRowStep, colour + 1, std::to_string(entry.wordsWon));
  DrawRow(top + 2 * kRowStep, colour + 2, std::to_string(entry.wordsPlayed));
  DrawRow(top + 3 * kRowStep, colour + 3, std::to_string(entry.level));
  // The list shown is the one asked for, not the one stored in the entry.
  DrawRow(top + 4 * kRowStep, colour + 4, listId.substr(0, kListShown));
}

// Tells the player that the game just played is not in the table, and why; returns the
// line so that it is also said.
std::string DrawNotSaved(const ScoreBoard& board) {
  const std::string line =
      FormatText(Tr("Score not saved: %s"), {WhyNotSaved(board.notSaved, board.fileName)});
  const int width = kit::FontStringWidth(line, static_cast<int>(line.size()));
  DrawText(kBoardCentreX - width / 2, kNotSavedY, Colour("notice"), line);
  return line;
}

std::string SpokenEntry(const ScoreEntry& entry) {
  return FormatText(TrPlural("%s, %s word won of %s, level %s.",
                             "%s, %s words won of %s, level %s.", entry.wordsWon),
                    {text::FieldAsUtf8(entry.name), std::to_string(entry.wordsWon),
                     std::to_string(entry.wordsPlayed), std::to_string(entry.level)});
}

}  // namespace

void ShowScores(std::string_view listId, ScoreBoard& board) {
  board.fileName = ScoreTableFileName(listId);
  LoadedFont font = LoadFont(font_items::kSimple);

  kit::SetPalette(0, 256, DefaultPalette.data());
  kit::MoveTo(0, 0);
  kit::MouseVisible(0);
  kit::ErasePage();
  kit::ShowLibraryImage("SCORE.PCX", 0, ScreenLibrary);

  std::string spoken = FormatText(Tr("High scores of list %s."), {listId});
  if (FileExists(board.fileName)) {
    ScoreTable table;
    if (ReadScoreTable(board.fileName, listId, table)) {
      DrawEntry(table.best, listId, kBestTop, Colour("best_name"));
      DrawEntry(table.runnerUp, listId, kRunnerUpTop, Colour("second_name"));
      spoken += " " + FormatText(Tr("Best: %s Second: %s"),
                                 {SpokenEntry(table.best), SpokenEntry(table.runnerUp)});
    }
  }
  if (board.notSaved != 0) spoken += " " + DrawNotSaved(board) + ".";
  kit::Announce(spoken + " " + std::string(Tr("Press any key to continue.")), kit::Spoken::kScreen);

  WaitForKeyOrClick();
  ClickSound();
  ReleaseFont(font);
  kit::SetPalette(0, 256, MenuPalette.data());
}
