// The play screen: one game, word after word, until the player leaves; then the result
// goes into the list's score table and the table is shown.
#include <array>
#include <cstdint>
#include <string>

#include "data/score_table.h"
#include "data/word_list_file.h"
#include "facts/font_items.h"
#include "facts/game_files.h"
#include "game/gallows.h"
#include "game/hint_screen.h"
#include "game/leave_dialog.h"
#include "game/letter_board.h"
#include "game/play_game.h"
#include "game/play_pages.h"
#include "game/spoken_play.h"
#include "game/word_picker.h"
#include "kit/kit.h"
#include "pc_keys.h"
#include "scores/score_screen.h"
#include "services/palette_roles.h"
#include "services/program_state.h"
#include "services/screen_text.h"
#include "services/sound_effects.h"
#include "translation/translation.h"

namespace {

constexpr std::size_t kNameCapacity = 25;
constexpr std::string_view kPlayFont = font_items::kBlock;
constexpr std::string_view kNoWordNotice = TrNoop("THIS LIST HAS NO WORD TO PLAY");

// A plus sign drawn as an outline, with one inverted dot at its centre, the hot spot.
constexpr std::array<std::uint16_t, 16> kPlayPointerScreen = {
    0xE03F, 0xEFBF, 0xEFBF, 0x0F87, 0x7FF7, 0x7FF7, 0x7FF7, 0x7FF7,
    0x7FF7, 0x0F87, 0xEFBF, 0xEFBF, 0xE03F, 0xFFFF, 0xFFFF, 0xFFFF};
constexpr std::array<std::uint16_t, 16> kPlayPointerCursor = {0, 0, 0, 0, 0, 0, 0x0200, 0,
                                                              0, 0, 0, 0, 0, 0, 0,      0};

struct GameTally {
  int wordsWon = 0;
  int wordsLost = 0;
  int wordsPlayed = 0;
};

struct Game {
  int level = 1;
  std::string listId;
  std::string playerName;
  int hintsOn = 0;
  GameTally tally;
  WordState word;
  UsedLetters used;
  bool leave = false;
  LoadedFont font;
  int animateLibrary = 0;
  ScoreBoard board;
};

Game game;

std::string Number(int value) { return std::to_string(value); }

void DrawPlayScreen() {
  kit::MouseVisible(0);
  kit::ErasePage();
  kit::MoveTo(0, 0);
  kit::ShowLibraryImage("PLAY.PCX", 0, ScreenLibrary);

  for (int y : {10, 19, 28}) DrawText(295, y, Colour("counter_dim"), "0");
  DrawText(66, 193, Colour("white"), game.listId);
  DrawText(60, 193, Colour("white"), "\"");
  DrawText(96, 193, Colour("white"), "\"");

  const int nameX = 154 - 2 * static_cast<int>(game.playerName.size());
  DrawTextUpper(nameX, 10, Colour("name_yellow"), game.playerName);
  const int afterName = kit::GetCursorX();
  DrawText(nameX - 5, 10, Colour("name_yellow"), "\"");
  DrawText(afterName + 1, 10, Colour("name_yellow"), "\"");

  DrawText(174, 28, Colour("white"), Number(game.level));
  DrawText(74, 184, Colour("white"), Number(LettersLeft(game.word)));
}

void ShowStatus() {
  kit::SetColor(Colour("black"));
  kit::FillRect(295, 315, 5, 30);
  DrawText(295, 10, Colour("white"), Number(game.tally.wordsWon));
  DrawText(295, 19, Colour("white"), Number(game.tally.wordsLost));
  DrawText(295, 28, Colour("white"), Number(game.tally.wordsPlayed));
  kit::SetColor(Colour("black"));
  kit::FillRect(72, 85, 168, 186);
  DrawText(74, 175, Colour("white"), Number(game.level - game.word.misses));
  DrawText(74, 184, Colour("white"), Number(LettersLeft(game.word)));
  if (game.hintsOn == 0) {
    DrawText(68, 19, Colour("white"), Tr("OFF"));
    DrawText(68, 28, Colour("white"), Tr("OFF"));
  }
}

void TakeWordFromEntry() { TakeWord(game.word, EntryWord(CurrentEntry())); }

void ResetWord() {
  ResetUsedLetters(game.used);
  game.word.lettersRevealed = 0;
  game.word.misses = 0;
  game.word.ignoreInput = false;
  game.word.wordOver = false;
}

void StartNextWord() {
  kit::MouseVisible(0);
  game.leave = false;
  ResetWord();
  const PickResult picked = PickWord(game.listId);
  // A list that has lost its file keeps the word the current entry holds; a list left
  // with nothing to play ends the game.
  if (picked == PickResult::kNoWord) {
    BringBackPage(page::kPlayClean);
    ShowPlayNotice(Tr(kNoWordNotice));
    kit::Announce(Tr("This list has no word to play."), kit::Spoken::kNews);
    game.leave = true;
    return;
  }
  TakeWordFromEntry();
  kit::SetCapsLock(0);
  BringBackPage(page::kPlayClean);
  DrawBlanks(game.word);
  ShowStatus();
  ConfinePointerToBoard();
  ResetGallows();
  kit::Announce(SpokenNewWord(game.word, game.used, game.level), kit::Spoken::kNews);
}

void ShowScoreView() {
  ClickSound();
  kit::MouseVisible(0);
  kit::CopyPage(page::kShown, page::kUnderPlayCover);
  // The score screen loads a font of its own; the play font comes back afterwards.
  ReleaseFont(game.font);
  ShowScores(game.listId, game.board);
  game.font = LoadFont(kPlayFont);
  BringBackPage(page::kUnderPlayCover);
  kit::MouseVisible(1);
}

void Guess(std::uint8_t key, int buttons, int x, int y) {
  WordState& word = game.word;
  TakeGuess(key, buttons, x, y, word, game.used);
  if (word.ignoreInput) {
    word.ignoreInput = false;
    return;
  }
  JudgeLetter(word);
  AdvanceGallows(game.level, word.misses);
  if (WordLost(word, game.level)) {
    LoseTune();
    kit::MouseVisible(0);
    RevealWord(word.guessWord);
    kit::MouseVisible(1);
    ++game.tally.wordsLost;
    ++game.tally.wordsPlayed;
    ShowStatus();
    word.wordOver = true;
  }
  if (WordWon(word)) {
    WinTune();
    ++game.tally.wordsWon;
    ++game.tally.wordsPlayed;
    ShowStatus();
    word.wordOver = true;
  }
  ShowStatus();
  kit::Announce(SpokenGuess(word, game.used, game.level, WordWon(word), WordLost(word, game.level)),
                kit::Spoken::kNews);
  if (word.wordOver) {
    if (LeaveDialog(LeaveVariant::kWordOver) == LeaveAnswer::kYes) {
      game.leave = true;
    } else {
      StartNextWord();
    }
  }
}

void PlayLoop() {
  // A host with a touch screen offers keys for the board's letters while a guess is
  // wanted; a question or another screen in between takes them away, so they are offered
  // again after every action of the player.
  bool lettersOffered = false;
  while (!game.leave) {
    if (!lettersOffered) {
      kit::WantTyping(kit::Typing::kLetter);
      lettersOffered = true;
    }
    std::uint8_t key = 0, aux = 0;
    int x = 0, y = 0, buttons = 0;
    kit::PollKey(key, aux);
    kit::MousePosition(x, y, buttons);
    if (key != 0 || aux != 0 || buttons == 1) lettersOffered = false;

    if (key == pc_keys::kEsc.character) {
      ClickSound();
      if (LeaveDialog(LeaveVariant::kQuit) == LeaveAnswer::kYes) game.leave = true;
    } else if (aux == pc_keys::kF1.scan) {
      ShowPlayHelp();
    } else if (game.hintsOn == 1 && aux == pc_keys::kF2.scan) {
      ShowHintScreen(EntryHint(CurrentEntry()));
    } else if (game.hintsOn == 1 && aux == pc_keys::kF3.scan) {
      ShowHintScreen(EntryWord(CurrentEntry()));
    } else if (aux == pc_keys::kF4.scan) {
      ShowScoreView();
    } else if (buttons == 1 || key != 0) {
      Guess(key, buttons, x, y);
    }
  }
  kit::WantTyping(kit::Typing::kNone);
}

// The list gave no word at the start: the player is told on the play screen, and the
// game ends without a result.
void EndWithoutWord() {
  DrawPlayScreen();
  ShowPlayNotice(Tr(kNoWordNotice));
  kit::Announce(Tr("This list has no word to play."), kit::Spoken::kNews);
  kit::MouseVisible(0);
  ReleaseFont(game.font);
  kit::SetPalette(0, 256, MenuPalette.data());
}

void EndGame() {
  kit::MouseVisible(0);
  kit::MouseInit();
  kit::MouseVisible(1);
  ReleaseFont(game.font);
  kit::CloseFile(game.animateLibrary);
  game.animateLibrary = 0;
  RecordScore(game.playerName, game.listId, game.level, game.tally.wordsPlayed, game.tally.wordsWon,
              game.board);
  ShowScores(game.listId, game.board);
}

}  // namespace

void PlayGame(int level, std::string_view listId, std::string_view playerName, int hintsOn) {
  game = Game{};
  game.level = level;
  game.listId = std::string(listId);
  game.playerName = std::string(playerName.substr(0, kNameCapacity));
  game.hintsOn = hintsOn;

  const int speed = kit::MeasureSpeed();
  kit::MouseVisible(0);
  ResetUsedLetters(game.used);
  ResetPickHistory();
  game.font = LoadFont(kPlayFont);

  if (PickWord(game.listId) != PickResult::kPicked) {
    EndWithoutWord();
    game = Game{};
    return;
  }
  TakeWordFromEntry();
  kit::SetCapsLock(0);
  DrawPlayScreen();
  kit::CopyPage(page::kShown, page::kPlayClean);

  game.animateLibrary = kit::OpenLibrary(game_files::kAnimationLibrary);
  StartGallows(game.animateLibrary, speed);
  ResetGallows();
  ShowStatus();
  DrawBlanks(game.word);
  ConfinePointerToBoard();
  kit::MousePointer(kPlayPointerScreen.data(), kPlayPointerCursor.data(), 6, 6);
  kit::Announce(
      FormatText(
          game.hintsOn == 1 ? Tr("Playing list %s, level %s. Type or click letters; F1 help, "
                                 "F2 hint, F3 word, F4 scores, Esc leaves. %s")
                            : Tr("Playing list %s, level %s. Type or click letters; F1 help, "
                                 "F4 scores, Esc leaves. %s"),
          {game.listId, Number(game.level), SpokenNewWord(game.word, game.used, game.level)}),
      kit::Spoken::kScreen);

  PlayLoop();
  EndGame();
  game = Game{};
}
