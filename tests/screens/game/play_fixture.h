// Plays PlayGame on the headless host in a fresh game folder made of the fixture files,
// with a word list written for the test, and reads back what the play screen shows.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/score_table.h"
#include "data/word_list_file.h"
#include "game/play_game.h"
#include "headless_driver/screen_driver.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"
#include "posix_files.h"
#include "services/program_state.h"
#include "support/fixture_libraries.h"
#include "support/item_draws.h"
#include "support/started_up.h"

namespace play_fixture {

inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62;
inline constexpr int kLetterColour = 255;
inline constexpr int kBlankColour = 15;

// What a tune is, told apart by its first note and its length.
enum class Sound { kClick, kStep, kRepeat, kWin, kLose, kOther };

inline Sound Classify(const headless::PlayedTune& tune) {
  if (tune.tones.empty()) return Sound::kOther;
  const int first = tune.tones.front().hz;
  const bool single = tune.tones.size() == 1;
  if (first == 2093 && single) return Sound::kClick;
  if (first == 110 && single) return Sound::kStep;
  if (first == 33 && single) return Sound::kRepeat;
  if (first == 523) return Sound::kWin;
  if (first == 110) return Sound::kLose;
  return Sound::kOther;
}

struct Sprite {
  std::string item;
  int x, y;
  bool operator==(const Sprite&) const = default;
};

inline void PrintTo(const Sprite& s, std::ostream* os) {
  *os << s.item << "@" << s.x << "," << s.y;
}

// Plays a game from where start-up leaves things for the configuration screen.
inline int RunGame(int level, std::string list, std::string name, int hintsOn) {
  test_support::StartedUp started;
  PlayGame(level, list, name, hintsOn);
  return 0;
}

inline void WriteWords(const std::string& fileName, const std::vector<std::string>& words) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  for (const std::string& word : words) {
    WordEntry entry;
    SetEntryWord(entry, word);
    SetEntryHint(entry, "hint of " + word);
    out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
}

// The settings a game is started with.
struct Game {
  int level = 3;
  std::string list = "BASIC";
  std::string name = "ann";
  int hintsOn = 1;
};

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFixtureGameFiles("."); }
  void TearDown() override { driver_.reset(); }

  void Start(const Game& game) {
    // One driver at a time: the old one detaches the kit when it goes, and takes its
    // record of tunes with it.
    driver_.reset();
    soundsSeen_ = 0;
    driver_ = std::make_unique<headless::ScreenDriver>(
        [game] { return RunGame(game.level, game.list, game.name, game.hintsOn); }, Watched());
  }
  // The sprites the game draws are seen in its reads of the sprite library.
  headless::ScreenDriver::Options Watched() {
    headless::ScreenDriver::Options options;
    options.files = &spriteDraws_;
    return options;
  }
  void Start(const std::vector<std::string>& words, const Game& game = Game()) {
    WriteWords(game.list + ".WRD", words);
    Start(game);
  }

  headless::ScreenDriver& D() { return *driver_; }
  int Pixel(int x, int y) const { return driver_->Pixel(x, y); }
  int PlayColour() const { return fixture::PictureColour("PLAY.PCX"); }

  // The character drawn in the fixture font with its lower-left corner at (x, y) in the
  // colour: its code's seven bits, or -1 when no glyph of that colour stands there.
  int GlyphAt(int x, int y, int colour) const {
    const int top = y - fixture::kGlyphHeight + 1;
    if (Pixel(x, y) != colour || Pixel(x + 4, top) != colour || Pixel(x + 4, y) != colour ||
        Pixel(x, top) != colour) {
      return -1;
    }
    int bits = 0;
    for (int row = 1; row <= 5; ++row) {
      if (Pixel(x + 2, top + row) == colour) bits |= 1 << (row - 1);
    }
    if (Pixel(x + 1, top + 2) == colour) bits |= 1 << 5;
    if (Pixel(x + 1, top + 4) == colour) bits |= 1 << 6;
    return bits;
  }
  bool Shows(int x, int y, int colour, char c) const { return GlyphAt(x, y, colour) == (c & 127); }
  // A number drawn at (x, y) in colour 255, one glyph per digit.
  bool ShowsNumber(int x, int y, int value, int colour = kLetterColour) const {
    const std::string digits = std::to_string(value);
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (!Shows(x + static_cast<int>(i) * fixture::kGlyphWidth, y, colour, digits[i]))
        return false;
    }
    return true;
  }
  // The three strike marks of a tried letter, 2 pixels apart from firstY down.
  bool Struck(int x, int firstY) const {
    return Pixel(x, firstY) == 0 && Pixel(x, firstY + 4) == 0 && Pixel(x + 4, firstY + 4) == 0 &&
           Pixel(x + 4, firstY - 6) == 0;
  }
  static int PlaceX(int k) { return 137 + 10 * k; }
  bool Uncovered(int k, char letter) const { return Shows(PlaceX(k), 60, kLetterColour, letter); }
  bool Covered(int k) const {
    return Shows(PlaceX(k), 62, kBlankColour, '_') && Pixel(PlaceX(k) + 4, 54) != kLetterColour;
  }
  // Place k shows a character over no blank: one that needed no finding.
  bool ShownWithoutBlank(int k, char c) const {
    return Shows(PlaceX(k), 60, kLetterColour, c) && Pixel(PlaceX(k), 62) == PlayColour();
  }
  // Place k is an empty gap of the play picture, as a space in a word is.
  bool Gap(int k) const {
    for (int y = 60 - fixture::kGlyphHeight + 1; y <= 62; ++y)
      for (int x = PlaceX(k); x < PlaceX(k) + fixture::kGlyphWidth; ++x)
        if (Pixel(x, y) != PlayColour()) return false;
    return true;
  }
  int MissesLeftShown(int value) const { return ShowsNumber(74, 175, value); }
  int LettersLeftShown(int value) const { return ShowsNumber(74, 184, value); }
  bool CountersShow(int won, int lost, int played) const {
    return ShowsNumber(295, 10, won) && ShowsNumber(295, 19, lost) && ShowsNumber(295, 28, played);
  }
  bool LeaveQuestionShown() const { return Pixel(140, 95) == 2 && Pixel(139, 94) == 255; }

  // The sounds and sprites since the last call.
  std::vector<Sound> NewSounds() {
    std::vector<Sound> sounds;
    const auto& tunes = D().Tunes();
    for (; soundsSeen_ < tunes.size(); ++soundsSeen_)
      sounds.push_back(Classify(tunes[soundsSeen_]));
    return sounds;
  }
  std::vector<Sprite> NewSprites() {
    std::vector<Sprite> fresh(sprites_.begin() + static_cast<std::ptrdiff_t>(spritesSeen_),
                              sprites_.end());
    spritesSeen_ = sprites_.size();
    return fresh;
  }
  void ForgetSoFar() {
    NewSounds();
    NewSprites();
  }

  // Leaves at the next leave question and closes the score screen.
  void LeaveAndCloseScores() {
    D().Type("y");
    D().Key('a', 30);
  }

  ScoreTable StoredTable(const std::string& list = "BASIC") const {
    ScoreTable table;
    EXPECT_TRUE(ReadScoreTable(list + ".SCO", list, table));
    return table;
  }

  test_support::WorkDir dir_;
  std::vector<Sprite> sprites_;
  host_common::PosixFiles files_{false};
  test_support::ItemDraws spriteDraws_{files_, "ANIMATE.FGI",
                                       [this](std::string_view item, int x, int y) {
                                         sprites_.push_back({std::string(item), x, y});
                                       }};
  std::unique_ptr<headless::ScreenDriver> driver_;
  std::size_t spritesSeen_ = 0;
  std::size_t soundsSeen_ = 0;
};

}  // namespace play_fixture
