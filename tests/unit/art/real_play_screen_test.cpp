// The real play screen, run by the game's own code on our pictures, sprites and fonts:
// everything the game draws lands in a field the picture keeps for it, never on a
// caption or a button. Set ART_REVIEW_DIR to also get the frames as PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "art_files.h"
#include "data/word_list_file.h"
#include "game/play_game.h"
#include "headless_driver/png_file.h"
#include "headless_driver/screen_driver.h"
#include "headless_driver/work_dir.h"
#include "support/started_up.h"

namespace art_test {
namespace {

struct Area {
  const char* what;
  int x1, x2, y1, y2;  // inclusive
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Where the game writes on the play screen.
const Area kFields[] = {
    {"player name", 100, 215, 4, 11},
    {"hints off", 68, 86, 14, 28},
    {"level", 174, 182, 23, 28},
    {"counters", 295, 315, 5, 30},
    {"gallows scene", 9, 190, 36, 138},
    {"word", 137, 315, 55, 62},
    {"consonant strikes", 10, 190, 145, 149},
    {"vowel strikes", 10, 63, 158, 162},
    {"misses and letters left", 72, 85, 168, 186},
    {"tried letters", 125, 315, 179, 183},
    {"list name", 60, 101, 189, 193},
};
const Area kLeaveQuestion = {"leave question", 139, 214, 94, 112};

int RunPlay() {
  test_support::StartedUp started(/*soundOn=*/0);
  PlayGame(5, "BASIC", "MARGARET", 0);
  return 0;
}

class RealPlayScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* library : {"PCXLIB.FGI", "ANIMATE.FGI", "FONTLIB.FGI"})
      std::filesystem::copy_file(GameDir() / library, library);
    std::ofstream out("BASIC.WRD", std::ios::binary);
    WordEntry entry;
    SetEntryWord(entry, "apple");
    SetEntryHint(entry, "a fruit");
    out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
  }

  // Every pixel that differs from the clean picture lies in one of the fields.
  void ExpectOnlyFieldsChanged(const std::string& step, bool questionShown) {
    SCOPED_TRACE(step);
    const fgi::Picture& play = Picture("PLAY.PCX");
    int strays = 0;
    for (int y = 0; y < 200 && strays < 5; ++y)
      for (int x = 0; x < 320 && strays < 5; ++x) {
        if (driver_->Pixel(x, y) == PixelOf(play, x, y)) continue;
        bool inField = questionShown && kLeaveQuestion.Contains(x, y);
        for (const Area& field : kFields) inField = inField || field.Contains(x, y);
        if (!inField) {
          ADD_FAILURE() << "the game drew at " << x << "," << y << " outside its fields";
          ++strays;
        }
      }
    if (const char* review = std::getenv("ART_REVIEW_DIR")) {
      std::array<std::uint8_t, 768> palette{};
      std::copy_n(play.palette.begin(), palette.size(), palette.begin());
      WritePng((std::filesystem::path(review) / ("play-" + step + ".png")).string(),
               driver_->Frame().pixels, palette);
    }
  }

  test_support::WorkDir dir_;
  std::unique_ptr<headless::ScreenDriver> driver_;
};

TEST_F(RealPlayScreen, EverythingTheGameDrawsLandsInItsFields) {
  driver_ = std::make_unique<headless::ScreenDriver>(RunPlay);
  ExpectOnlyFieldsChanged("start", false);
  driver_->Type("z");
  ExpectOnlyFieldsChanged("miss", false);
  driver_->Type("xwvq");
  ExpectOnlyFieldsChanged("lost", true);  // level 5: the fifth miss loses the word
  driver_->Type("n");                     // a new word
  driver_->Type("aple");
  ExpectOnlyFieldsChanged("won", true);
  driver_->Type("y");
  driver_.reset();
}

// Words as they are spelt, won by typing their plain letters: the accented capitals, the
// apostrophe and the hyphen stay in the word's field too.
TEST_F(RealPlayScreen, AccentedWordsAreWonByTheirPlainLetters) {
  const struct {
    const char* word;
    const char* keys;  // every plain letter of the word once
  } words[] = {
      {"m\xC3\xA4"
       "dchen",
       "madchen"},
      {"se\xC3\xB1or", "senor"},
      {"\xC5\x82\xC3\xB3"
       "d\xC5\xBA",
       "lodz"},
      {"aujourd'hui", "aujordhi"},
      {"noord-ierland", "nordiela"},
  };
  for (const auto& w : words) {
    SCOPED_TRACE(w.word);
    {
      std::ofstream out("BASIC.WRD", std::ios::binary | std::ios::trunc);
      WordEntry entry;
      SetEntryWord(entry, w.word);
      SetEntryHint(entry, "a hint");
      out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
    driver_ = std::make_unique<headless::ScreenDriver>(RunPlay);
    driver_->Type(w.keys);
    ExpectOnlyFieldsChanged(std::string("won-") + w.keys, true);
    // The question after a won word: the word was won with no miss.
    EXPECT_NE(
        std::find(driver_->Host().Announcements().begin(), driver_->Host().Announcements().end(),
                  std::string(1, w.keys[std::string(w.keys).size() - 1]) +
                      ": right. Word won: " + w.word + "."),
        driver_->Host().Announcements().end());
    driver_->Type("y");
    driver_.reset();
  }
}

}  // namespace
}  // namespace art_test
