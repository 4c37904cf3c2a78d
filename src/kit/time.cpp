// The PC timer's ticks, tick waits and calibrated delays, all on the host's clock.
#include <algorithm>

#include "host.h"
#include "kit/kit_state.h"

namespace kit {
namespace {

constexpr std::int64_t kTimerHz = 1193182;
constexpr std::int64_t kTimerDivisor = 65536;
// Stall units in one tick. Any value that fits a signed 16-bit number works; a large one
// keeps delays of a fraction of a tick precise.
constexpr int kStallUnitsPerTick = 10000;

host::Micros Elapsed() { return detail::S().host->Now() - detail::S().epoch; }

// The moment, relative to the epoch, at which tick n begins (rounded up to a microsecond).
host::Micros TickStart(std::int64_t n) {
  const std::int64_t numerator = n * kTimerDivisor * 1'000'000;
  return (numerator + kTimerHz - 1) / kTimerHz;
}

}  // namespace

std::uint32_t Ticks() {
  const host::Micros elapsed = std::max<host::Micros>(Elapsed(), 0);
  return static_cast<std::uint32_t>(elapsed * kTimerHz / (kTimerDivisor * 1'000'000));
}

void WaitTicks(int n) {
  if (n <= 0) return;
  const host::Micros elapsed = std::max<host::Micros>(Elapsed(), 0);
  const std::int64_t now = elapsed * kTimerHz / (kTimerDivisor * 1'000'000);
  detail::WaitUntil(detail::S().epoch + TickStart(now + n));
}

int MeasureSpeed() { return kStallUnitsPerTick; }

void Stall(int n) {
  if (n <= 0) return;
  const host::Micros micros =
      static_cast<std::int64_t>(n) * kTimerDivisor * 1'000'000 / (kTimerHz * kStallUnitsPerTick);
  detail::WaitUntil(detail::S().host->Now() + micros);
}

int TimeOfDayHundredths() { return detail::S().host->TimeOfDayHundredths(); }

}  // namespace kit
