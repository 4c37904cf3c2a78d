// The screen driver running programs in lock-step, and the kit's idle detection that
// lets a polling loop sleep until input arrives.
#include <gtest/gtest-spi.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless_driver/screen_driver.h"
#include "kit/kit.h"

namespace {

using headless::ScreenDriver;

// A screen's polling loop: reads the pointer and a key every pass, ends on Esc.
struct PollingScreen {
  int passes = 0;
  int pressedReads = 0;
  std::vector<int> keys;

  int Run() {
    kit::SetVideoMode(kit::kGraphicsMode);
    kit::MouseInit();
    for (;;) {
      int x, y, b;
      kit::MousePosition(x, y, b);
      if (b == 1) ++pressedReads;
      std::uint8_t key, aux;
      kit::PollKey(key, aux);
      ++passes;
      if (key == 27) return 5;
      if (key != 0 || aux != 0) keys.push_back(key != 0 ? key : 1000 + aux);
    }
  }
};

// A loop that reads the pointer and then draws what draw(pass) draws, counting its passes.
std::function<int()> DrawingLoop(int& passes, std::function<void(int pass)> draw) {
  return [&passes, draw] {
    kit::SetVideoMode(kit::kGraphicsMode);
    for (;;) {
      int x, y, b;
      kit::MousePosition(x, y, b);
      draw(passes);
      ++passes;
    }
    return 0;
  };
}

TEST(IdleDetection, AnUnchangedPassSleepsWithoutMovingTheClock) {
  PollingScreen screen;
  ScreenDriver d([&] { return screen.Run(); });
  EXPECT_FALSE(d.Finished());
  EXPECT_EQ(d.Now(), 0);
  // First pass answers at once; the second finds nothing new and sleeps in its first read.
  EXPECT_EQ(screen.passes, 1);
  d.RunUntilIdle();  // nothing new: it stays asleep
  EXPECT_EQ(screen.passes, 1);
  EXPECT_EQ(d.Now(), 0);
}

TEST(IdleDetection, AChangedStateIsAnsweredWithoutSleeping) {
  int passes = 0;
  // Each of the first 50 passes draws.
  ScreenDriver d(DrawingLoop(passes, [](int pass) {
    if (pass < 50) kit::PutPixel(pass, 0, 1);
  }));
  // Every drawing pass was answered; the loop slept only after a pass that drew nothing.
  EXPECT_EQ(passes, 51);
  d.MovePointer(10, 10);  // a move is seen at once, then the loop sleeps again
  EXPECT_EQ(passes, 52);
}

TEST(IdleDetection, APassThatTookAKeyIsNotIdleWhenItReadsThePointer) {
  // The key is taken first and acted on after the pointer read, as the play loop does:
  // the pointer read of that pass must answer at once, or the key waits for more input.
  std::vector<int> acted;
  ScreenDriver d([&] {
    kit::SetVideoMode(kit::kGraphicsMode);
    for (;;) {
      std::uint8_t key, aux;
      kit::PollKey(key, aux);
      int x, y, b;
      kit::MousePosition(x, y, b);
      if (key == 27) return 0;
      if (key != 0) acted.push_back(key);
    }
  });
  d.Type("ab");
  EXPECT_EQ(acted, (std::vector<int>{'a', 'b'}));
  d.Key(27, 1);
  EXPECT_TRUE(d.Finished());
}

TEST(IdleDetection, DrawingTheSameValueIsNoChange) {
  int passes = 0;
  ScreenDriver d(DrawingLoop(passes, [](int) { kit::PutPixel(5, 5, 9); }));
  EXPECT_EQ(passes, 2);
}

TEST(ScreenDriver, ClickIsSeenPressedOnceThenReleased) {
  PollingScreen screen;
  ScreenDriver d([&] { return screen.Run(); });
  d.Click(40, 50);
  EXPECT_EQ(screen.pressedReads, 1);
  EXPECT_EQ(d.Host().PointerX(), 40);
  d.Press(1);
  const int seen = screen.pressedReads;
  EXPECT_EQ(seen, 2);
  d.RunUntilIdle();
  EXPECT_EQ(screen.pressedReads, seen);  // a held button is no news after the first pass
  d.Release();
}

// The press may reach the program in the pass's key read; the click still waits for the
// pointer read that sees it.
TEST(ScreenDriver, ClickIsSeenByALoopThatReadsTheKeyFirst) {
  int pressedReads = 0;
  ScreenDriver d([&] {
    kit::SetVideoMode(kit::kGraphicsMode);
    kit::MouseInit();
    for (;;) {
      std::uint8_t key, aux;
      kit::PollKey(key, aux);
      int x, y, b;
      kit::MousePosition(x, y, b);
      if (b == 1) ++pressedReads;
    }
    return 0;
  });
  for (int i = 1; i <= 3; ++i) {
    d.Click(100, 100);
    EXPECT_EQ(pressedReads, i);
  }
}

TEST(ScreenDriver, KeysTypedAndExtendedArriveInOrderAndEscEnds) {
  PollingScreen screen;
  ScreenDriver d([&] { return screen.Run(); });
  d.Type("hI!");
  d.Extended(59);
  d.Key(pc_keys::kUp);
  EXPECT_EQ(screen.keys, (std::vector<int>{'h', 'I', '!', 1059, 1072}));
  EXPECT_FALSE(d.Finished());
  d.Key(pc_keys::kEsc);
  EXPECT_TRUE(d.Finished());
  EXPECT_EQ(d.ExitCode(), 5);
  d.Click(1, 1);  // input after the end is ignored
}

TEST(ScreenDriver, StepStopsAtTheNextInputRead) {
  PollingScreen screen;
  ScreenDriver d([&] { return screen.Run(); });
  const int before = screen.passes;
  d.Host().QueuePointer(10, 10);
  d.Step();  // the sleeping pointer read takes the move; the key read stops it
  EXPECT_EQ(screen.passes, before);
  d.Step();
  EXPECT_EQ(screen.passes, before + 1);
}

TEST(ScreenDriver, WaitsMoveTheVirtualClockAndFramesAreRecorded) {
  ScreenDriver d([] {
    kit::SetVideoMode(kit::kGraphicsMode);
    kit::SetColor(12);
    kit::FillRect(0, 9, 0, 9);
    kit::WaitTicks(18);
    kit::WaitKey();
    kit::PutPixel(0, 0, 3);
    return 0;
  });
  EXPECT_NEAR(static_cast<double>(d.Now()), 18 * 54925.4, 2.0);
  // The rectangle was shown before the wait, not after it.
  ASSERT_NE(d.Pixel(5, 5), -1);
  EXPECT_EQ(d.Pixel(5, 5), 12);
  EXPECT_EQ(d.Frame().at, 0);
  d.Key('a', 30);
  EXPECT_TRUE(d.Finished());
  EXPECT_EQ(d.Pixel(0, 0), 3);  // the last picture is shown when the program ends
}

TEST(ScreenDriver, TextScreenRowsAndTerminalOutput) {
  ScreenDriver d([] {
    kit::ConsoleTextColor(12);
    kit::ConsoleWrite("FILE.X does not exist.");
    kit::ConsoleLineEnd();
    kit::SetVideoMode(kit::kTextMode);
    kit::TextLocate(2, 5);
    kit::TextAttributes(14, 1, 0);
    kit::TextString("Hello", 5);
    kit::ConsoleReadKey();
    return 1;
  });
  EXPECT_EQ(d.Terminal(), "FILE.X does not exist.\n");
  ASSERT_EQ(d.Host().Terminal().size(), 2u);
  EXPECT_EQ(d.Host().Terminal()[0].colour, 12);
  EXPECT_EQ(d.TextRow(2).substr(0, 12), "     Hello  ");
  EXPECT_EQ(d.TextCell(2, 5), 'H' | 0x1E << 8);
  EXPECT_EQ(d.TextRow(2).size(), 80u);
  d.Key('x', 45);
  EXPECT_EQ(d.ExitCode(), 1);
}

TEST(ScreenDriver, NoDisplayAndNoMouseOptions) {
  ScreenDriver::Options o;
  o.displayAvailable = false;
  o.mouseAvailable = false;
  ScreenDriver d([] { return kit::BestMode(320, 200, 4) < 0 && kit::MouseInit() == -1 ? 0 : 1; },
                 o);
  EXPECT_TRUE(d.Finished());
  EXPECT_EQ(d.ExitCode(), 0);
}

TEST(ScreenDriver, DestroyingItStopsARunningProgramAndUnwindsIt) {
  bool cleanedUp = false;
  {
    struct CleanUp {
      bool& flag;
      ~CleanUp() { flag = true; }
    };
    ScreenDriver d([&] {
      CleanUp guard{cleanedUp};
      kit::SetVideoMode(kit::kGraphicsMode);
      for (;;) {
        int x, y, b;
        kit::MousePosition(x, y, b);
      }
      return 0;
    });
    EXPECT_FALSE(d.Finished());
  }
  EXPECT_TRUE(cleanedUp);
}

int BusyForever() {
  kit::SetVideoMode(kit::kGraphicsMode);
  for (int i = 0;; ++i) {
    int x, y, b;
    kit::MousePosition(x, y, b);
    kit::PutPixel(i % 320, 0, static_cast<std::uint8_t>(i / 320 % 2 + 1));  // always a change
  }
}

int WaitsForever() {
  for (;;) kit::WaitTicks(1000);
}

int Throws() { throw std::runtime_error("broken screen"); }

TEST(ScreenDriver, ARunawayOrFailingProgramFailsTheTest) {
  EXPECT_NONFATAL_FAILURE({ ScreenDriver d(BusyForever); }, "input reads without waiting");
  EXPECT_NONFATAL_FAILURE({ ScreenDriver d(WaitsForever); }, "hours of virtual time");
  EXPECT_NONFATAL_FAILURE({ ScreenDriver d(Throws); }, "broken screen");
}

}  // namespace
