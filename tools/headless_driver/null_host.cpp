#include "headless_driver/null_host.h"

#include <algorithm>

namespace test_support {

void NullHost::Poll(host::Micros until, host::InputSink&) {
  // Waiting for input forever would never end; the program sees an empty read instead.
  if (until != host::kForever) now_ = std::max(now_, until);
}

}  // namespace test_support
