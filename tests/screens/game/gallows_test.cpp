// The gallows scene at every level: which frames each miss plays, where, and with how
// many step sounds; repeated and correct letters play nothing new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/game/play_fixture.h"

namespace {

using namespace play_fixture;

// Rope frames lowered at misses 1 .. level, as the levels spread them.
const std::vector<std::vector<int>> kRopeFramesAtMiss = {
    {22},
    {0, 22},
    {0, 11, 11},
    {0, 7, 7, 0},
    {0, 5, 5, 5, 0},
    {0, 4, 4, 5, 5, 0},
    {0, 3, 4, 4, 4, 4, 0},
    {0, 3, 3, 3, 3, 3, 3, 0},
};

std::vector<Sprite> Walk() {
  const char* cycle[] = {"MAN3.SPR", "MAN1.SPR", "MAN2.SPR", "MAN1.SPR"};
  std::vector<Sprite> frames;
  for (int step = 0; step < 16; ++step) frames.push_back({cycle[step % 4], 145 - 5 * step, 138});
  frames.push_back({"MAN.SPR", 70, 138});
  return frames;
}

std::vector<Sprite> Rope(int firstFrame, int count) {
  std::vector<Sprite> frames;
  for (int f = firstFrame; f < firstFrame + count; ++f) {
    frames.push_back({"ROPE" + std::to_string(f) + ".SPR", 75, 61 + 2 * (f - 1)});
  }
  return frames;
}

std::vector<Sprite> Hanging() {
  std::vector<Sprite> frames = {
      {"ROPE23.SPR", 71, 138}, {"ROPE24.SPR", 72, 138}, {"ROPE25.SPR", 72, 138}};
  for (int i = 0; i < 24; ++i) frames.push_back({"ROPE26.SPR", 72, 136 - 2 * i});
  return frames;
}

std::vector<Sound> Steps(int n) {
  return std::vector<Sound>(static_cast<std::size_t>(n), Sound::kStep);
}

class GallowsTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(GallowsTest, EveryMissPlaysItsStepOnce) {
  const int level = GetParam();
  const std::string wrong = "zxwvqkjh";
  Start({"aab"}, Game{.level = level});
  EXPECT_EQ(NewSprites(), (std::vector<Sprite>{{"MAN.SPR", 150, 138}}));
  NewSounds();

  int nextFrame = 1;
  for (int miss = 1; miss <= level; ++miss) {
    D().Type(std::string(1, wrong[static_cast<std::size_t>(miss - 1)]));
    const int frames =
        kRopeFramesAtMiss[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(miss - 1)];
    std::vector<Sprite> sprites;
    // The letter's click is left out: it is dropped while the repeat sound of the
    // letter before still plays.
    std::vector<Sound> sounds;
    auto add = [&](const std::vector<Sprite>& more, int steps) {
      sprites.insert(sprites.end(), more.begin(), more.end());
      const auto s = Steps(steps);
      sounds.insert(sounds.end(), s.begin(), s.end());
    };
    if (miss == 1) add(Walk(), 16);
    add(Rope(nextFrame, frames), frames);
    nextFrame += frames;
    if (miss == level) {
      add(Hanging(), 24);
      sounds.push_back(Sound::kLose);
    }
    EXPECT_EQ(NewSprites(), sprites) << "level " << level << ", miss " << miss;
    std::vector<Sound> heard = NewSounds();
    std::erase(heard, Sound::kClick);
    EXPECT_EQ(heard, sounds) << "level " << level << ", miss " << miss;

    if (miss < level) {
      // A correct letter, then the same letter again: judged, but the scene stays.
      D().Type("a");
      D().Type("a");
      EXPECT_TRUE(NewSprites().empty()) << "level " << level << ", miss " << miss;
      const auto heard = NewSounds();
      ASSERT_FALSE(heard.empty());
      for (Sound s : heard) EXPECT_NE(s, Sound::kStep) << "level " << level << ", miss " << miss;
    }
  }
  EXPECT_TRUE(LeaveQuestionShown());
  const int ropeTotals[] = {22, 22, 22, 14, 15, 18, 19, 18};
  EXPECT_EQ(nextFrame - 1, ropeTotals[level - 1]);
  LeaveAndCloseScores();
  EXPECT_TRUE(D().Finished());
}

INSTANTIATE_TEST_SUITE_P(Levels, GallowsTest, ::testing::Range(1, 9));

TEST_F(PlayTest, SceneIsRedrawnFromTheCleanPage) {
  Start({"ab"}, Game{.level = 5});
  const int man = fixture::SpriteColour("MAN.SPR");
  EXPECT_EQ(Pixel(151, 137), man);
  D().Type("z");
  EXPECT_NE(Pixel(151, 137), man) << "the man has left his place";
  EXPECT_EQ(Pixel(71, 137), man) << "and stands at the gallows";
  D().Type("x");
  EXPECT_EQ(Pixel(76, 62 + 2 * 4 - 1), fixture::SpriteColour("ROPE5.SPR"));
  D().Type("ab");
  D().Type("n");
  EXPECT_EQ(Pixel(151, 137), man) << "the next word: the man stands again";
  EXPECT_NE(Pixel(71, 137), man);
  EXPECT_EQ(Pixel(76, 69), PlayColour()) << "no rope";
}

}  // namespace
