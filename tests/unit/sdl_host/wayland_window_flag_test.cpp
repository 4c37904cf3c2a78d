// The desktop host's process-wide workarounds: the Vulkan stand-in only for the SDL versions
// that need it, and the session bus that libdbus must not start.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "process_environment.h"
#include "wayland_window_flag.h"

namespace sdl {
namespace {

TEST(VulkanStandIn, OnlySdlOlderThan2_30NeedsIt) {
  const struct {
    SDL_version version;
    bool needed;
  } cases[] = {
      {{2, 0, 22}, true},  {{2, 26, 5}, true},   {{2, 28, 5}, true},  {{2, 29, 99}, true},
      {{2, 30, 0}, false}, {{2, 30, 12}, false}, {{2, 32, 4}, false}, {{3, 2, 0}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NeedsVulkanStandIn(c.version), c.needed)
        << int{c.version.major} << '.' << int{c.version.minor} << '.' << int{c.version.patch};
  }
}

// Restores the two variables the rule reads and writes.
class SessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    folder_ = std::filesystem::temp_directory_path() / ("bus-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    std::filesystem::remove_all(folder_);
  }
  static std::string Address() {
    const char* value = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return value ? value : "";
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::filesystem::path folder_;
};

TEST_F(SessionBus, WithNoBusToReachTheAddressLeadsNowhere) {
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);  // a runtime folder without a bus
  KeepDBusFromStartingABus();
  EXPECT_EQ(Address(), "unix:path=/dev/null/no-session-bus");
}

TEST_F(SessionBus, ANamedBusOrTheDesktopsOwnIsKept) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
  KeepDBusFromStartingABus();
  EXPECT_EQ(Address(), "unix:path=/run/user/1000/bus");

  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string bus = (folder_ / "bus").string();
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(bus.size(), sizeof address.sun_path);
  bus.copy(address.sun_path, bus.size());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  KeepDBusFromStartingABus();
  EXPECT_EQ(Address(), "");  // libdbus finds the desktop's bus there by itself
  close(listener);
}

}  // namespace
}  // namespace sdl
