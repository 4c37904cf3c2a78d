// The speaker's square wave: pitch, timing, and no clicks where notes start and stop.
#include "tone_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace host_common {
namespace {

constexpr int kRate = 48000;

std::vector<float> Render(ToneSynth& synth, int samples) {
  std::vector<float> out(samples, 99.0f);
  synth.Render(out);
  return out;
}

// Upward zero crossings: one per period of the square.
int Periods(const std::vector<float>& s, int from, int to) {
  int n = 0;
  for (int i = from + 1; i < to; ++i) n += s[i - 1] <= 0 && s[i] > 0;
  return n;
}

float LargestStep(const std::vector<float>& s, int from, int to) {
  float largest = 0;
  for (int i = std::max(1, from); i < to; ++i)
    largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  return largest;
}

TEST(ToneSynth, SilentUntilToldToPlay) {
  ToneSynth synth(kRate);
  EXPECT_TRUE(synth.Idle());
  for (float v : Render(synth, 1000)) EXPECT_EQ(v, 0.0f);
}

TEST(ToneSynth, PlaysThePitchForTheDurationThenFallsSilent) {
  ToneSynth synth(kRate);
  synth.Play({{440, 500'000}});
  const std::vector<float> s = Render(synth, kRate);
  EXPECT_NEAR(Periods(s, 0, kRate / 2), 220, 1);
  // Over after half a second and its fade.
  for (int i = kRate / 2 + kRate / 500; i < kRate; ++i) ASSERT_EQ(s[i], 0.0f) << i;
  EXPECT_TRUE(synth.Idle());
  for (float v : s) ASSERT_LE(std::fabs(v), ToneSynth::kLevel + 1e-6f);
}

TEST(ToneSynth, NotesStartAndStopWithoutAJump) {
  // A square jumps by twice its level at each of its own edges; starting from silence or
  // stopping into it must not add a jump of more than a small part of the level. The
  // first note stops in the middle of a half period, away from the wave's own edges.
  ToneSynth synth(kRate);
  synth.Play({{1000, 20'250}, {0, 20'000}, {1000, 20'000}});
  const std::vector<float> s = Render(synth, kRate / 10);
  const int start = 0, stop = 972, restart = 972 + 960;
  const int ramp = static_cast<int>(ToneSynth::kRampSeconds * kRate);
  const float gentle = ToneSynth::kLevel * 0.25f;
  EXPECT_LT(LargestStep(s, start, start + ramp / 4), gentle);
  EXPECT_LT(LargestStep(s, stop, stop + ramp / 4), gentle);
  EXPECT_LT(LargestStep(s, restart, restart + ramp / 4), gentle);
  // The rest between the notes is silent once the fade is over.
  for (int i = stop + ramp + 1; i < restart; ++i) ASSERT_EQ(s[i], 0.0f) << i;
}

TEST(ToneSynth, EdgesFallingBetweenSamplesAreAveraged) {
  // 7 kHz does not divide 48 kHz: many samples straddle an edge and take a value between
  // the two levels, which is what keeps the wave from aliasing.
  ToneSynth synth(kRate);
  synth.Play({{7000, 100'000}});
  const std::vector<float> s = Render(synth, kRate / 20);
  int between = 0;
  for (int i = kRate / 100; i < kRate / 20; ++i) {
    between += std::fabs(std::fabs(s[i]) - ToneSynth::kLevel) > 1e-3f;
  }
  EXPECT_GT(between, 100);
}

TEST(ToneSynth, ManyShortNotesKeepTime) {
  // 100 notes of 1001 microseconds: 0.1001 s = 4804.8 samples. Rounding each note on
  // its own would lose or gain up to a sample a note.
  ToneSynth synth(kRate);
  std::vector<host::Tone> tones(100, host::Tone{500, 1001});
  tones.push_back({0, 100'000});
  tones.push_back({2000, 10'000});
  synth.Play(tones);
  const std::vector<float> s = Render(synth, kRate);
  // The 2 kHz note after the rest starts at 0.2001 s: 9604.8 samples.
  int first = -1;
  for (int i = 4805 + 100; i < kRate; ++i) {
    if (s[i] != 0.0f) {
      first = i;
      break;
    }
  }
  EXPECT_NEAR(first, 9605, 1);
}

TEST(ToneSynth, PlayReplacesWhatIsStillQueued) {
  ToneSynth synth(kRate);
  synth.Play({{440, 1'000'000}});
  Render(synth, 100);
  synth.Play({{0, 10'000}});
  const std::vector<float> s = Render(synth, kRate / 10);
  for (int i = kRate / 500; i < kRate / 10; ++i) ASSERT_EQ(s[i], 0.0f) << i;
}

TEST(ToneSynth, NotesAboveHalfTheSampleRateAreSilent) {
  ToneSynth synth(kRate);
  synth.Play({{30000, 10'000}});
  for (float v : Render(synth, 480)) ASSERT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace host_common
