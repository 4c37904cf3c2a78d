// Which video driver SDL tries first, from what the environment names.
#include <gtest/gtest.h>

#include "video.h"

namespace sdl {
namespace {

TEST(VideoDriverOrder, XFirstOnAPlainXDisplayWaylandOnlyWhereItCanBeFound) {
  const std::vector<std::string> sdl = {"x11", "wayland", "kmsdrm", "offscreen", "dummy"};
  const struct {
    const char* what;
    bool x11, wayland, runtimeDir;
    const char* expected;
  } cases[] = {
      {"plain X server, no runtime folder", true, false, false, "x11,kmsdrm,offscreen,dummy"},
      {"X desktop with a runtime folder", true, false, true, "x11,wayland,kmsdrm,offscreen,dummy"},
      {"Wayland desktop with XWayland", true, true, true, "x11,wayland,kmsdrm,offscreen,dummy"},
      {"Wayland only", false, true, true, "x11,wayland,kmsdrm,offscreen,dummy"},
      {"a console with nothing named", false, false, false, "x11,kmsdrm,offscreen,dummy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreferredVideoDrivers(sdl, c.x11, c.wayland, c.runtimeDir), c.expected) << c.what;
  }
  // A build of SDL that tries Wayland first keeps doing so on a Wayland desktop, and is
  // turned round on a plain X server.
  const std::vector<std::string> waylandFirst = {"wayland", "x11"};
  EXPECT_EQ(PreferredVideoDrivers(waylandFirst, true, true, true), "wayland,x11");
  EXPECT_EQ(PreferredVideoDrivers(waylandFirst, true, false, true), "x11,wayland");
  EXPECT_EQ(PreferredVideoDrivers({"wayland"}, true, false, false), "");
}

}  // namespace
}  // namespace sdl
