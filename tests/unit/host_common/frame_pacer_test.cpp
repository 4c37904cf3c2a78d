// At most one frame per refresh, none lost; the text screen's blink rhythm.
#include "frame_pacer.h"

#include <gtest/gtest.h>

namespace sdl_host {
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

}  // namespace
}  // namespace sdl_host
