// The key buffer, the key codes and the pointer.
#include <utility>

#include "kit_fixture.h"
#include "pc_keys.h"

namespace {

using Keys = HeadlessKitTest;

std::pair<int, int> Poll() {
  std::uint8_t key = 0, aux = 0;
  kit::PollKey(key, aux);
  return {key, aux};
}

TEST_F(Keys, PollKeyGivesCharacterOrZeroAndScan) {
  Graphics();
  WakeAtOnce();
  struct Case {
    pc_keys::Code code;
    std::pair<int, int> read;
  };
  const Case cases[] = {
      {pc_keys::Typed('a'), {'a', 0}},
      {pc_keys::kEsc, {27, 0}},
      {pc_keys::kEnter, {13, 0}},
      {pc_keys::kBackspace, {8, 0}},
      {pc_keys::FunctionKey(1), {0, 59}},
      {pc_keys::FunctionKey(4), {0, 62}},
      {pc_keys::kUp, {0, 72}},
      {pc_keys::kDelete, {0, 83}},
      {pc_keys::kShiftTab, {0, 15}},
      {pc_keys::CtrlLetter('c'), {3, 0}},
      {pc_keys::AltLetter('x'), {0, 45}},
  };
  for (const Case& c : cases) host.QueueKey(c.code.character, c.code.scan);
  for (const Case& c : cases) EXPECT_EQ(Poll(), c.read);
  EXPECT_EQ(Poll(), std::make_pair(0, 0));
}

TEST_F(Keys, TheBufferHoldsSixteenKeysAndLosesTheRest) {
  Graphics();
  WakeAtOnce();
  for (int i = 0; i < 20; ++i) host.QueueKey(static_cast<std::uint8_t>('a' + i), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Poll().first, 'a' + i);
  EXPECT_EQ(Poll().first, 0);
}

TEST_F(Keys, CapsLockSwapsTheCaseOfLetters) {
  Graphics();
  kit::SetCapsLock(1);
  for (char c : {'a', 'Z', '1', '['}) host.QueueKey(static_cast<std::uint8_t>(c), 0);
  EXPECT_EQ(Poll().first, 'A');
  EXPECT_EQ(Poll().first, 'z');
  EXPECT_EQ(Poll().first, '1');
  EXPECT_EQ(Poll().first, '[');
  kit::SetCapsLock(0);
  host.QueueKey('a', 30);
  EXPECT_EQ(Poll().first, 'a');
}

// The read that took the last key left an empty buffer; a key that has come since is news
// even though the buffer again holds as many keys as that read saw.
TEST_F(Keys, AKeyArrivingAfterTheLastWasTakenIsAnsweredWithoutSleeping) {
  Graphics();
  host.QueueKey('a', 30);
  EXPECT_EQ(Poll().first, 'a');
  host.QueueKey('b', 48);
  EXPECT_EQ(Poll().first, 'b');  // a sleep here would throw: nothing more is queued
  host.QueueKey(0, 59);
  EXPECT_TRUE(kit::KeyWaiting());
  EXPECT_EQ(Poll(), std::make_pair(0, 59));
}

TEST_F(Keys, WaitKeyDropsWaitingKeysAndTakesTheNext) {
  Graphics();
  host.QueueKey('a', 30);
  EXPECT_TRUE(kit::KeyWaiting());
  // Nothing will arrive after the dropped key: the headless host says so.
  EXPECT_THROW(kit::WaitKey(), headless::NoInputError);
  EXPECT_FALSE(kit::KeyWaiting());
}

TEST_F(Keys, WaitKeyInTheTerminalModeWaitsOnTheTerminal) {
  kit::WaitKey();
  ASSERT_EQ(host.Terminal().size(), 1u);
  EXPECT_EQ(host.Terminal()[0].kind, headless::TerminalOutput::Kind::kWaitKey);
}

using Pointer = HeadlessKitTest;

TEST_F(Pointer, MouseInitResetsAndCountsButtons) {
  Graphics();
  EXPECT_EQ(kit::MouseInit(), 3);
  int x, y, b;
  kit::MousePosition(x, y, b);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(160, 100));
  host.SetMouseAvailable(false);
  EXPECT_EQ(kit::MouseInit(), -1);
}

TEST_F(Pointer, PositionIsTheHostsClampedToTheLimits) {
  Graphics();
  kit::MouseInit();
  kit::MouseLimits(20, 300, 50, 192);
  struct Case {
    int hostX, hostY, x, y;
  };
  const Case cases[] = {{100, 100, 100, 100}, {0, 0, 20, 50},   {319, 199, 300, 192},
                        {-40, 500, 20, 192},  {20, 50, 20, 50}, {300, 192, 300, 192}};
  for (const Case& c : cases) {
    host.QueuePointer(c.hostX, c.hostY);
    int x, y, b;
    kit::MousePosition(x, y, b);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.hostX << "," << c.hostY;
  }
  // Narrowing the limits pulls the pointer in at once.
  host.QueuePointer(250, 150);
  int x, y, b;
  kit::MousePosition(x, y, b);
  kit::MouseLimits(0, 200, 0, 100);
  kit::MousePosition(x, y, b);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(200, 100));
}

TEST_F(Pointer, MouseMoveWarpsWithinTheLimits) {
  Graphics();
  kit::MouseInit();
  kit::MouseLimits(20, 300, 50, 192);
  kit::MouseMove(160, 60);
  kit::MouseMove(5, 5);
  int x, y, b;
  kit::MousePosition(x, y, b);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(20, 50));
  ASSERT_GE(host.Warps().size(), 2u);
  EXPECT_EQ(host.Warps()[host.Warps().size() - 2], std::make_pair(160, 60));
  EXPECT_EQ(host.Warps().back(), std::make_pair(20, 50));
}

TEST_F(Pointer, ButtonsAndPresses) {
  Graphics();
  kit::MouseInit();
  host.QueuePointer(30, 40);
  host.QueueButton(0, true);
  host.QueueButton(1, true);
  int x, y, b;
  kit::MousePosition(x, y, b);
  EXPECT_EQ(b, 3);
  host.QueueButton(0, false);
  host.QueuePointer(50, 60);
  host.QueueButton(0, true);
  host.QueueButton(0, false);
  host.QueueButton(1, false);
  kit::MousePosition(x, y, b);
  EXPECT_EQ(b, 1) << "a tap between two reads is seen down once";
  host.QueuePointer(50, 61);
  kit::MousePosition(x, y, b);
  EXPECT_EQ(b, 0);
  int count;
  kit::MouseButtonPresses(0, count, x, y);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(50, 60));
  kit::MouseButtonPresses(1, count, x, y);  // another button: answered at once
  EXPECT_EQ(count, 1);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(30, 40));
  host.QueuePointer(70, 80);
  kit::MouseButtonPresses(0, count, x, y);
  EXPECT_EQ(count, 0);
}

TEST_F(Pointer, TheFrameCarriesTheVisiblePointer) {
  Graphics();
  kit::MouseInit();
  kit::SetColor(0x0F);
  kit::FillRect(0, 319, 0, 199);
  kit::MouseVisible(1);
  host.QueuePointer(100, 50);
  int x, y, b;
  kit::MousePosition(x, y, b);
  kit::PresentNow();
  const auto& f = *host.LastGraphicsFrame();
  EXPECT_TRUE(f.pointerVisible);
  EXPECT_EQ(f.ShownPixel(100, 50), 0);     // the arrow's black tip
  EXPECT_EQ(f.ShownPixel(101, 52), 0xFF);  // its white body
  EXPECT_EQ(f.ShownPixel(110, 50), 0x0F);  // beside it the picture shows
  EXPECT_EQ(f.Pixel(100, 50), 0x0F);
  kit::MouseVisible(0);
  kit::PresentNow();
  EXPECT_EQ(host.LastGraphicsFrame()->ShownPixel(100, 50), 0x0F);
}

}  // namespace
