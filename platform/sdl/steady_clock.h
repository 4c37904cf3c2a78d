// The desktop host's clock: microseconds that only ever go forward.
#pragma once

#include <chrono>

#include "host.h"

namespace sdl {

inline host::Micros SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace sdl
