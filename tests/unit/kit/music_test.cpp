// The tune parser, the one-tune-at-a-time player and the six sound effects.
#include <string>
#include <vector>

#include "kit/music.h"
#include "kit_fixture.h"
#include "services/program_state.h"
#include "services/sound_effects.h"

namespace {

constexpr double kStepMicros = 1e6 / 72.8;

std::vector<int> Hertz(const kit::ParsedTune& t) {
  std::vector<int> hz;
  for (const host::Tone& tone : t.tones) hz.push_back(tone.hz);
  return hz;
}

TEST(ParseTune, TheSixEffectTunes) {
  struct Case {
    std::string_view tune;
    int steps;
    std::vector<int> hertz;
  };
  const Case cases[] = {
      {kClickTune, 1, {2093}},
      {kBuzzTune, 30, {33, 0, 33, 0, 33}},
      {kRepeatTune, 6, {33}},
      {kWinTune, 126, {523, 0, 0,   587, 0, 659,  0, 523,  0, 523, 0,
                       494, 0, 523, 0,   0, 2093, 0, 2093, 0, 2093}},
      {kLoseTune, 90, {110, 0, 110, 0, 110, 0, 73, 73, 73, 73, 73, 73, 73, 73, 73}},
      {kStepTune, 1, {110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tune));
    const kit::ParsedTune t = kit::ParseTune(c.tune);
    EXPECT_EQ(t.steps, c.steps);
    EXPECT_EQ(Hertz(t), c.hertz);
    host::Micros total = 0;
    for (const host::Tone& tone : t.tones) total += tone.duration;
    EXPECT_NEAR(static_cast<double>(total), c.steps * kStepMicros, 1.0);
  }
}

TEST(ParseTune, LongNotesEndWithASilentEighth) {
  // Defaults T120 L4: 17472 / 480 = 36 steps, the last 36 / 8 = 4 of them silent.
  const kit::ParsedTune t = kit::ParseTune("A$");
  ASSERT_EQ(t.tones.size(), 2u);
  EXPECT_EQ(t.tones[0].hz, 880);  // octave 4 by default
  EXPECT_NEAR(static_cast<double>(t.tones[0].duration), 32 * kStepMicros, 1.0);
  EXPECT_EQ(t.tones[1].hz, 0);
  EXPECT_NEAR(static_cast<double>(t.tones[1].duration), 4 * kStepMicros, 1.0);
  EXPECT_EQ(t.steps, 36);
}

TEST(ParseTune, OutOfRangeValuesAreIgnoredAndTheTuneEndsAtTheDollar) {
  struct Case {
    std::string_view tune;
    std::vector<int> hertz;
    int steps;
  };
  const Case cases[] = {
      {"T255 L10 O7 C$", {523}, 6},  // no octave 7: stays 4
      {"T255 L10 O0 O9 C$", {33}, 6},
      {"T20 T255 L10 C$", {523}, 6},  // tempo 20 below 32
      {"T255 L65 L10 C$", {523}, 6},  // length 65 above 64
      {"T255 L0 L10 C$", {523}, 6},
      {"T255 L10 C$ D E", {523}, 6},  // nothing after the end mark
      {"T255 L10 C", {523}, 6},       // no end mark: the text's end ends it
      {"t255 l10 o3 c d", {262, 294}, 12},
      {"T255 L10 X?C", {523}, 6},  // unknown characters are skipped
      {"$", {}, 0},
      {"", {}, 0},
      {"T", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tune));
    const kit::ParsedTune t = kit::ParseTune(c.tune);
    EXPECT_EQ(Hertz(t), c.hertz);
    EXPECT_EQ(t.steps, c.steps);
  }
}

TEST(NoteHertz, EqualTemperamentAroundA440) {
  EXPECT_EQ(kit::NoteHertz(3, 9), 440);
  EXPECT_EQ(kit::NoteHertz(4, 9), 880);
  EXPECT_EQ(kit::NoteHertz(0, 0), 33);
  EXPECT_EQ(kit::NoteHertz(6, 0), 2093);
  EXPECT_EQ(kit::NoteHertz(3, 11), 494);
  EXPECT_EQ(kit::NoteHertz(1, 2), 73);
}

using Music = HeadlessKitTest;

TEST_F(Music, ATuneAskedForWhileAnotherSoundsIsDropped) {
  kit::PlayMusic(kWinTune, 1);
  EXPECT_TRUE(kit::MusicPlaying());
  kit::PlayMusic(kClickTune, 1);
  ASSERT_EQ(host.Tunes().size(), 1u);
  kit::WaitTicks(30);  // 126 steps are about 31.5 ticks
  kit::PlayMusic(kClickTune, 1);
  EXPECT_EQ(host.Tunes().size(), 1u);
  kit::WaitTicks(2);
  EXPECT_FALSE(kit::MusicPlaying());
  kit::PlayMusic(kClickTune, 1);
  ASSERT_EQ(host.Tunes().size(), 2u);
  EXPECT_EQ(host.Tunes()[1].tones[0].hz, 2093);
}

TEST_F(Music, StepsOfAFastLoopSoundOnlyWhenThePreviousNoteEnded) {
  // A step note lasts one step (13.7 ms); asking every 5 ms sounds every third ask.
  for (int i = 0; i < 9; ++i) {
    kit::PlayMusic(kStepTune, 1);
    kit::Stall(910);  // 910 units of 1/10000 tick: 5 ms
  }
  ASSERT_EQ(host.Tunes().size(), 3u);
  EXPECT_GE(host.Tunes()[1].start - host.Tunes()[0].start, static_cast<host::Micros>(kStepMicros));
}

TEST_F(Music, RepeatPlaysTheTuneOverAndOver) {
  kit::PlayMusic(kBuzzTune, 2);
  ASSERT_EQ(host.Tunes().size(), 1u);
  EXPECT_EQ(host.Tunes()[0].tones.size(), 10u);
}

class SoundEffects : public HeadlessKitTest {
 protected:
  void TearDown() override {
    SoundOn = 0;
    HeadlessKitTest::TearDown();
  }
};

TEST_F(SoundEffects, WithSoundOffNothingPlaysAndNothingWaits) {
  const std::vector<void (*)()> effects = {ClickSound, BuzzSound, RepeatSound,
                                           WinTune,    LoseTune,  StepSound};
  for (std::uint8_t off : {0, 2, 255}) {
    SoundOn = off;
    for (auto effect : effects) effect();
  }
  EXPECT_TRUE(host.Tunes().empty());
  EXPECT_EQ(host.Now(), 0);
}

TEST_F(SoundEffects, EachPlaysItsTuneAndWaitsItsTicks) {
  struct Case {
    void (*effect)();
    std::string_view tune;
    int ticks;
  };
  const Case cases[] = {{ClickSound, kClickTune, 2},   {BuzzSound, kBuzzTune, 1},
                        {RepeatSound, kRepeatTune, 1}, {WinTune, kWinTune, 1},
                        {LoseTune, kLoseTune, 0},      {StepSound, kStepTune, 0}};
  SoundOn = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tune));
    kit::WaitTicks(40);  // let the last tune end
    const std::uint32_t before = kit::Ticks();
    const std::size_t played = host.Tunes().size();
    c.effect();
    ASSERT_EQ(host.Tunes().size(), played + 1);
    EXPECT_EQ(Hertz(kit::ParseTune(c.tune)), [&] {
      std::vector<int> hz;
      for (const host::Tone& t : host.Tunes().back().tones) hz.push_back(t.hz);
      return hz;
    }());
    EXPECT_EQ(kit::Ticks() - before, static_cast<std::uint32_t>(c.ticks));
  }
}

TEST_F(SoundEffects, AClickRightAfterTheWinTuneIsSilent) {
  SoundOn = 1;
  WinTune();
  ClickSound();
  ASSERT_EQ(host.Tunes().size(), 1u);
  EXPECT_EQ(host.Tunes()[0].tones.size(), 21u);
  kit::WaitTicks(35);
  ClickSound();
  EXPECT_EQ(host.Tunes().size(), 2u);
}

}  // namespace
