// The desktop host on a real X server (a private Xvfb): it shows frames through the
// window surface alone, so no OpenGL, Mesa driver or LLVM is ever mapped into the
// process, and with no tune played nothing of the audio system is started.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "sdl_host.h"

extern char** environ;

// SDL's video start on X asks the session bus about the screen saver and input methods;
// the bus library keeps what it allocated for that until the process ends. Not ours to
// free, so the leak checker of the sanitizer build is told to pass over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

class NullSink final : public host::InputSink {
 public:
  void Key(std::uint8_t, std::uint8_t) override {}
  void PointerAt(int, int) override {}
  void Button(int, bool) override {}
};

// An Xvfb of the test's own, on a display number it picks itself (-displayfd), so tests
// running side by side never share one.
class PrivateX {
 public:
  PrivateX() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
    close(fds[1]);
    char number[16] = {};
    if (pid_ > 0 && read(fds[0], number, sizeof number - 1) > 0) display_ = std::string(":") + std::to_string(std::atoi(number));
    close(fds[0]);
  }
  ~PrivateX() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

bool XvfbInstalled() {
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
    if (access((std::string(dir) + "Xvfb").c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::vector<std::string> MappedLibraries() {
  std::vector<std::string> libraries;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.rfind('/');
    if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) libraries.push_back(line.substr(slash + 1));
  }
  return libraries;
}

// The OpenGL stack: the GL dispatch libraries, Mesa's drivers and their LLVM.
bool IsOpenGlStack(const std::string& library) {
  for (const char* prefix : {"libGL", "libEGL", "libGLES", "libOpenGL", "libglapi", "libLLVM", "libvulkan"}) {
    if (library.rfind(prefix, 0) == 0) return true;
  }
  return library.find("_dri.so") != std::string::npos || library.find("mesa") != std::string::npos;
}

TEST(DesktopDisplay, ShowsFramesWithoutTheOpenGlStackOrTheAudioSystem) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  PrivateX x;
  ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", x.Display().c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
  {
    host::SdlHost host;
    ASSERT_TRUE(host.DisplayAvailable());
    std::vector<std::uint8_t> page(320 * 200), palette(768);
    for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<std::uint8_t>(i % 251);
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i % 64);
    std::array<std::uint16_t, 80 * 25> cells;
    cells.fill(0x1F41);
    NullSink sink;
    // Graphics, then the text screen with its blinking cursor, then graphics again.
    host::Frame graphics;
    graphics.pixels = page.data();
    graphics.palette = palette.data();
    host::Frame text;
    text.mode = host::Frame::Mode::kText;
    text.cells = cells.data();
    text.cursorVisible = true;
    for (const host::Frame* frame : {&graphics, &text, &graphics}) {
      host.Present(*frame);
      host.Poll(host.Now() + 300'000, sink);
    }
    for (const std::string& library : MappedLibraries()) EXPECT_FALSE(IsOpenGlStack(library)) << library;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  unsetenv("DISPLAY");
}

}  // namespace
