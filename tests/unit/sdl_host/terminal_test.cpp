// Text colours on an ANSI terminal.
#include "terminal.h"

#include <gtest/gtest.h>

namespace sdl {
namespace {

TEST(Terminal, PcTextColoursMapToAnsi) {
  const struct {
    int colour;
    const char* ansi;
  } cases[] = {
      {0, "\x1b[30m"},  {1, "\x1b[34m"},  {2, "\x1b[32m"},  {3, "\x1b[36m"},
      {4, "\x1b[31m"},  {6, "\x1b[33m"},  {7, "\x1b[37m"},  {8, "\x1b[90m"},
      {12, "\x1b[91m"}, {14, "\x1b[93m"}, {15, "\x1b[97m"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnsiColour(c.colour), c.ansi) << c.colour;
}

}  // namespace
}  // namespace sdl
