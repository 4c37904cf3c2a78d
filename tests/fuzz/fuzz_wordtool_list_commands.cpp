// libFuzzer target: see file_entries.h.
#include <cstddef>
#include <cstdint>

#include "file_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWordtoolListCommands(data, size);
  return 0;
}
