// Ticks, tick waits and calibrated delays on the virtual clock.
#include <limits>

#include "kit_fixture.h"

namespace {

constexpr double kTickMicros = 65536.0 * 1e6 / 1193182.0;  // about 54925 us

using Time = HeadlessKitTest;

TEST_F(Time, WaitTicksWaitsForTickBoundaries) {
  EXPECT_EQ(kit::Ticks(), 0u);
  kit::WaitTicks(1);
  EXPECT_EQ(kit::Ticks(), 1u);
  EXPECT_NEAR(static_cast<double>(host.Now()), kTickMicros, 1.0);

  // From the middle of a tick, one tick boundary is half a tick away.
  kit::Stall(5000);
  const host::Micros mid = host.Now();
  kit::WaitTicks(1);
  EXPECT_EQ(kit::Ticks(), 2u);
  EXPECT_NEAR(static_cast<double>(host.Now() - mid), kTickMicros / 2, 2.0);

  kit::WaitTicks(18);  // about a second
  EXPECT_EQ(kit::Ticks(), 20u);
  EXPECT_NEAR(static_cast<double>(host.Now()), 20 * kTickMicros, 1.0);

  for (int n : {0, -3}) {
    const host::Micros before = host.Now();
    kit::WaitTicks(n);
    EXPECT_EQ(host.Now(), before);
  }
}

TEST_F(Time, StallUnitsMakeATickAndFitSixteenBits) {
  const int speed = kit::MeasureSpeed();
  EXPECT_GE(speed, 4000);  // slow-machine rules (a third of the rope delay) never apply
  EXPECT_LE(speed, std::numeric_limits<std::int16_t>::max());
  kit::Stall(speed);
  EXPECT_NEAR(static_cast<double>(host.Now()), kTickMicros, 2.0);
  const host::Micros before = host.Now();
  kit::Stall(0);
  kit::Stall(-5);
  EXPECT_EQ(host.Now(), before);
}

TEST_F(Time, TimeOfDayComesFromTheHostAndRunsWithItsClock) {
  host.SetTimeOfDay(8639990);  // 23:59:59.90
  EXPECT_EQ(kit::TimeOfDayHundredths(), 8639990);
  kit::WaitTicks(4);  // 0.22 s: past midnight
  EXPECT_EQ(kit::TimeOfDayHundredths(), 11);
}

TEST_F(Time, InputArrivingDuringAWaitIsKept) {
  host.QueueKey('x', 45);
  kit::WaitTicks(2);
  EXPECT_EQ(kit::Ticks(), 2u);
  EXPECT_TRUE(kit::KeyWaiting());
}

}  // namespace
