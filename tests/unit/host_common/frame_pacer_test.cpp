// At most one frame per refresh, none lost; the text screen's blink rhythm.
#include "frame_pacer.h"

#include <gtest/gtest.h>

namespace host_common {
namespace {

constexpr host::Micros kRefresh = 16'000;

TEST(FramePacer, FirstFrameGoesAtOnce) {
  FramePacer p(kRefresh);
  EXPECT_EQ(p.NextDeadline(), host::kForever);
  p.Arrived();
  EXPECT_TRUE(p.Due(0));
}

TEST(FramePacer, FramesSoonerThanARefreshWaitAndTheLastOneIsShown) {
  FramePacer p(kRefresh);
  p.Arrived();
  p.Shown(1'000);
  p.Arrived();
  EXPECT_FALSE(p.Due(5'000));
  p.Arrived();  // a newer frame replaces the waiting one: still one to show
  EXPECT_FALSE(p.Due(16'999));
  EXPECT_EQ(p.NextDeadline(), 17'000);
  EXPECT_TRUE(p.Due(17'000));
  p.Shown(17'000);
  EXPECT_FALSE(p.Pending());
  EXPECT_EQ(p.NextDeadline(), host::kForever);
}

TEST(FramePacer, AFrameAfterAQuietSpellGoesAtOnce) {
  FramePacer p(kRefresh);
  p.Arrived();
  p.Shown(0);
  p.Arrived();
  EXPECT_TRUE(p.Due(500'000));
}

TEST(FramePacer, ANonsenseRefreshFallsBackToSixtyHertz) {
  FramePacer p(kRefresh);
  p.SetRefresh(0);
  p.Arrived();
  p.Shown(0);
  p.Arrived();
  EXPECT_EQ(p.NextDeadline(), 16'667);
}

TEST(Blink, CursorTwiceAsFastAsBlinkingText) {
  // Phases of 8/70 s: the cursor shows in every other one, blinking text in two of four.
  const struct {
    host::Micros at;
    bool cursor, text;
  } cases[] = {
      {0, true, true},
      {kBlinkStep - 1, true, true},
      {kBlinkStep, false, true},
      {2 * kBlinkStep, true, false},
      {3 * kBlinkStep, false, false},
      {4 * kBlinkStep, true, true},
  };
  for (const auto& c : cases) {
    const int phase = BlinkPhase(c.at);
    EXPECT_EQ(CursorShown(phase), c.cursor) << c.at;
    EXPECT_EQ(BlinkingTextShown(phase), c.text) << c.at;
  }
  EXPECT_EQ(NextBlinkStep(0), kBlinkStep);
  EXPECT_EQ(NextBlinkStep(kBlinkStep), 2 * kBlinkStep);
}

// A key at 20 s of a host's clock (in step 175 of the rhythm, an odd one: cursor off);
// the player then does nothing until a key at 40 s.
TEST(CursorBlink, BlinksWhileThePlayerIsActiveRestsLitAfterTenQuietSecondsAndBlinksAgainInStep) {
  constexpr host::Micros kKey = 20'000'000, kRest = kKey + kCursorRestAfter, kNextKey = 40'000'000;
  static_assert(kKey / kBlinkStep == 175 && kRest / kBlinkStep == 262 &&
                kNextKey / kBlinkStep == 350);
  CursorBlink blink;
  EXPECT_TRUE(blink.CursorOn(kBlinkStep)) << "before any input nobody is typing: lit";
  blink.PlayerActive(kKey);
  const struct {
    host::Micros at;
    bool on;
    host::Micros next;  // when the cursor may change next
  } cases[] = {
      // Blinking in step with the rhythm, not restarted by the key: an odd step shows it off.
      {kKey, false, 176 * kBlinkStep},
      {176 * kBlinkStep, true, 177 * kBlinkStep},
      {177 * kBlinkStep + 5, false, 178 * kBlinkStep},
      // The last step before the rest ends at the rest, not at the rhythm's next step.
      {kRest - 1, true, kRest},
      // Resting: lit in an odd step too, and nothing to wake for.
      {kRest, true, host::kForever},
      {263 * kBlinkStep, true, host::kForever},
      {kKey + 3'600'000'000, true, host::kForever},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blink.CursorOn(c.at), c.on) << c.at;
    EXPECT_EQ(blink.NextCursorChange(c.at), c.next) << c.at;
  }
  // The next key: blinking again, in the step the rhythm is in (350 even, 351 odd).
  blink.PlayerActive(kNextKey);
  EXPECT_TRUE(blink.CursorOn(kNextKey));
  EXPECT_EQ(blink.NextCursorChange(kNextKey), 351 * kBlinkStep);
  EXPECT_FALSE(blink.CursorOn(351 * kBlinkStep));
}

}  // namespace
}  // namespace host_common
