// The desktop host on a real X server (a private Xvfb): it shows frames through the
// window surface alone, so no OpenGL, Mesa driver or LLVM is ever mapped into the
// process, and with no tune played nothing of the audio system is started. While the
// text screen stands still, the X server blinks its cursor and the program sleeps.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// Each test has an X server of its own, and the host finds it as a desktop would.
class DesktopDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    x_ = std::make_unique<PrivateX>();
    ASSERT_FALSE(x_->Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x_->Display().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    unsetenv("DISPLAY");
    x_.reset();
  }

 private:
  std::unique_ptr<PrivateX> x_;
};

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

TEST_F(DesktopDisplay, ShowsFramesWithoutTheOpenGlStackOrTheAudioSystem) {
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

// Another client of the same X server, reading back what the game's window shows.
class WindowWatcher {
 public:
  explicit WindowWatcher(const char* name) : display_(XOpenDisplay(nullptr)) {
    if (display_) window_ = Find(DefaultRootWindow(display_), name);
  }
  ~WindowWatcher() {
    if (display_) XCloseDisplay(display_);
  }
  bool Found() const { return window_ != 0; }
  unsigned long Pixel(int x, int y) {
    XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
  }

 private:
  ::Window Find(::Window at, const char* name) {
    char* found = nullptr;
    if (XFetchName(display_, at, &found) && found) {
      const bool match = std::strcmp(found, name) == 0;
      XFree(found);
      if (match) return at;
    }
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, at, &root, &parent, &children, &count)) return 0;
    ::Window result = 0;
    for (unsigned i = 0; i < count && !result; ++i) result = Find(children[i], name);
    if (children) XFree(children);
    return result;
  }

  Display* display_;
  ::Window window_ = 0;
};

long ThreadWakeUps() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

// Poll returns early when input came; the window's own arrival brings some.
void PollFor(host::SdlHost& host, host::Micros span, host::InputSink& sink) {
  const host::Micros until = host.Now() + span;
  while (host.Now() < until) host.Poll(until, sink);
}

// The host's 960x720 window shows the 640x400 text screen 1.5 times across, 1.8 down.
int CellX(int column) { return column * 12; }
int CellY(int row) { return row * 144 / 5; }

TEST_F(DesktopDisplay, TheXServerBlinksTheCursorWhileTheTextScreenStandsStill) {
  host::SdlHost host;
  ASSERT_TRUE(host.DisplayAvailable());
  NullSink sink;
  constexpr unsigned long kGrey = 0xaaaaaa, kBlack = 0;
  std::array<std::uint16_t, 80 * 25> cells;
  cells.fill(0x0720);  // blanks, grey on black: the cursor is a grey block
  host::Frame text;
  text.mode = host::Frame::Mode::kText;
  text.cells = cells.data();
  text.cursorVisible = true;
  text.cursorRow = 10;
  text.cursorColumn = 25;
  text.cursorStart = 0;
  text.cursorEnd = 15;
  host.Present(text);
  PollFor(host, 1'300'000, sink);  // past the handover

  WindowWatcher watcher("Word Gallows");
  ASSERT_TRUE(watcher.Found());
  const int cursorX = CellX(25) + 3, cursorY = CellY(10) + 5;
  std::atomic<bool> watching{true};
  int changes = 0;
  std::thread sampler([&] {
    unsigned long last = watcher.Pixel(cursorX, cursorY);
    while (watching) {
      const unsigned long now = watcher.Pixel(cursorX, cursorY);
      EXPECT_TRUE(now == kGrey || now == kBlack) << std::hex << now;
      if (now != last) ++changes;
      last = now;
      usleep(5'000);
    }
  });
  const long before = ThreadWakeUps();
  PollFor(host, 1'000'000, sink);
  const long wakeUps = ThreadWakeUps() - before;
  watching = false;
  sampler.join();
  // 8.75 blinks a second on the screen, and the program itself asleep throughout.
  EXPECT_GE(changes, 6);
  EXPECT_LE(wakeUps, 3);

  // A key: the character lands where the cursor was, the cursor moves on. The old cell
  // must show the character and nothing of the blink the server was drawing there.
  cells[10 * 80 + 25] = 0x0E41;  // a yellow 'A', whose cell has a blank top row
  text.cursorColumn = 26;
  host.Present(text);
  PollFor(host, 50'000, sink);
  int stale = 0;
  for (int i = 0; i < 40; ++i) {
    if (watcher.Pixel(CellX(25) + 1, CellY(10) + 1) != kBlack) ++stale;
    usleep(10'000);
    PollFor(host, 1'000, sink);
  }
  EXPECT_EQ(stale, 0);
}

}  // namespace
