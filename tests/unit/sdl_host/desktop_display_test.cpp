// The desktop host on a real X server (a private Xvfb) and a real Wayland compositor (a
// private headless weston): it shows frames through plain memory alone, so no OpenGL, Mesa
// driver or LLVM is ever mapped into the process, and with no tune played nothing of the
// audio system is started. Its Poll hands over every state a quick tap went through, ends
// the program when the window is closed, and sleeps while the text cursor rests.
#include <fcntl.h>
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
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <SDL.h>

#include "process_environment.h"
#include "sdl_host.h"

extern char** environ;

// SDL's video start on X asks the session bus about the screen saver and input methods;
// the bus library keeps what it allocated for that until the process ends. On Wayland,
// SDL 2.26 leaves behind some of what it and the window decorations (libdecor, and the
// fonts of its title bar) allocated. Not ours to free, so the leak checker of the
// sanitizer build is told to pass over them.
// Whole call stacks, so that what those libraries allocate through the Wayland library is
// told apart from what the host allocated there.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libdecor\nleak:libfontconfig.so\nleak:libSDL2-2.0.so\n";
}

namespace {

class NullSink final : public host::InputSink {
 public:
  void Key(std::uint8_t, std::uint8_t) override {}
  void Letter(char32_t) override {}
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
    // -noreset: the server must not start over when a test's last client of it goes.
    const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                          "1024x768x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      pid_ = 0;
    close(fds[1]);
    char number[16] = {};
    if (pid_ > 0 && read(fds[0], number, sizeof number - 1) > 0)
      display_ = std::string(":") + std::to_string(std::atoi(number));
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

// Whether a program the tests start is there to be started.
bool Installed(const char* program) {
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
    if (access((std::string(dir) + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Each test has an X server of its own, and the host finds it as a desktop would.
class DesktopDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    sdl::KeepDBusFromStartingABus();  // as the game's main() does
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

// A weston of the test's own, on a socket in a runtime folder of its own, showing its
// desktop in a window of the X server xDisplay: the host comes to it as a native Wayland
// client. (Not weston's headless backend: it has no seat, and SDL 2.26 cannot start
// without one.)
class PrivateWeston {
 public:
  explicit PrivateWeston(const std::string& xDisplay) {
    char folder[] = "/tmp/wordgallows-weston-XXXXXX";
    if (!mkdtemp(folder)) return;
    runtime_ = folder;
    const std::string runtimeVariable = "XDG_RUNTIME_DIR=" + runtime_;
    std::vector<std::string> env{runtimeVariable, "DISPLAY=" + xDisplay};
    for (char** e = environ; *e; ++e) {
      if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0 &&
          std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0) {
        env.emplace_back(*e);
      }
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* argv[] = {"weston",        "--backend=x11-backend.so",
                          "--use-pixman",  "--socket=wayland-test",
                          "--idle-time=0", "--width=1024",
                          "--height=768",  nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "weston", &quiet, nullptr, const_cast<char**>(argv), envp.data()) != 0)
      pid_ = 0;
    posix_spawn_file_actions_destroy(&quiet);
    for (int i = 0; pid_ > 0 && i < 200 && !Ready(); ++i) usleep(25'000);
  }
  ~PrivateWeston() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    if (!runtime_.empty()) std::filesystem::remove_all(runtime_, ignored);
  }
  bool Ready() const {
    return !runtime_.empty() && access((runtime_ + "/wayland-test").c_str(), F_OK) == 0;
  }
  const std::string& RuntimeFolder() const { return runtime_; }

 private:
  pid_t pid_ = 0;
  std::string runtime_;
};

std::vector<std::string> MappedLibraries() {
  std::vector<std::string> libraries;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.rfind('/');
    if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
      libraries.push_back(line.substr(slash + 1));
  }
  return libraries;
}

// The OpenGL stack: the GL dispatch libraries, Mesa's drivers and their LLVM.
bool IsOpenGlStack(const std::string& library) {
  for (const char* prefix :
       {"libGL", "libEGL", "libGLES", "libOpenGL", "libglapi", "libLLVM", "libvulkan"}) {
    if (library.rfind(prefix, 0) == 0) return true;
  }
  return library.find("_dri.so") != std::string::npos || library.find("mesa") != std::string::npos;
}

TEST_F(DesktopDisplay, ShowsFramesWithoutTheOpenGlStackOrTheAudioSystem) {
  sdl::SdlHost host;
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
  for (const std::string& library : MappedLibraries())
    EXPECT_FALSE(IsOpenGlStack(library)) << library;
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
void PollFor(sdl::SdlHost& host, host::Micros span, host::InputSink& sink) {
  const host::Micros until = host.Now() + span;
  while (host.Now() < until) host.Poll(until, sink);
}

// The host's 960x720 window shows the 640x400 text screen 1.5 times across, 1.8 down.
int CellX(int column) { return column * 12; }
int CellY(int row) { return row * 144 / 5; }

// What the host handed to the program, one Poll's worth after another.
class RecordingSink final : public host::InputSink {
 public:
  void Key(std::uint8_t character, std::uint8_t) override {
    Add("key " + std::to_string(character));
  }
  void Letter(char32_t point) override { Add("letter " + std::to_string(point)); }
  void PointerAt(int, int) override { Add("at"); }
  void Button(int button, bool down) override {
    Add("button " + std::to_string(button) + (down ? " down" : " up"));
  }
  void NextPoll() { polls.emplace_back(); }
  std::vector<std::vector<std::string>> polls{{}};

 private:
  void Add(const std::string& what) { polls.back().push_back(what); }
};

void PushButton(SDL_Window* window, Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(window);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 100;
  SDL_PushEvent(&e);
}

void PushMotion(SDL_Window* window, int x = 200, int y = 200) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(window);
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

// The window of the host's display, found the way the host made it.
SDL_Window* HostWindow() {
  return SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetWindowFromID(1);
}

TEST_F(DesktopDisplay, APollHandsOverEveryStateOfAQuickTap) {
  sdl::SdlHost host;
  ASSERT_TRUE(host.DisplayAvailable());
  SDL_Window* window = HostWindow();
  ASSERT_NE(window, nullptr);
  RecordingSink sink;
  // A press and its release in one batch of events, a move after them, then a second tap.
  PushButton(window, SDL_MOUSEBUTTONDOWN);
  PushButton(window, SDL_MOUSEBUTTONUP);
  PushMotion(window);
  PushButton(window, SDL_MOUSEBUTTONDOWN);
  PushButton(window, SDL_MOUSEBUTTONUP);
  for (int i = 0; i < 4; ++i) {
    host.Poll(host.Now(), sink);
    sink.NextPoll();
  }
  const std::vector<std::vector<std::string>> expected{
      {"at", "button 0 down"},
      {"at", "button 0 up"},
      {"at", "at", "button 0 down"},
      {"at", "button 0 up"},
      {},
  };
  EXPECT_EQ(sink.polls, expected);
}

TEST_F(DesktopDisplay, ClosingTheWindowEndsTheProgramFromPoll) {
  for (const bool windowClose : {false, true}) {
    sdl::SdlHost host;
    ASSERT_TRUE(host.DisplayAvailable());
    SDL_Event e{};
    if (windowClose) {
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_CLOSE;
      e.window.windowID = SDL_GetWindowID(HostWindow());
    } else {
      e.type = SDL_QUIT;
    }
    SDL_PushEvent(&e);
    NullSink sink;
    EXPECT_THROW(host.Poll(host.Now() + 1'000'000, sink), host::QuitRequested) << windowClose;
  }
}

// Puts the X pointer in the screen's corner, away from where the window comes up, so that
// its arrival is no pointer move.
void PointerToCorner() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, 0, 0);
  XCloseDisplay(d);
}

TEST_F(DesktopDisplay, TheTextCursorRestsLitAndTheProgramSleepsUntilThePointerMoves) {
  PointerToCorner();
  sdl::SdlHost host;
  ASSERT_TRUE(host.DisplayAvailable()) << SDL_GetError();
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
  PollFor(host, 1'000'000, sink);  // the window comes up

  WindowWatcher watcher("Word Gallows");
  ASSERT_TRUE(watcher.Found());
  const int cursorX = CellX(25) + 3, cursorY = CellY(10) + 5;
  // Samples the cursor's pixel for a second while the program polls; gives how often it
  // changed and how often the program woke.
  auto watch = [&](int& changes, long& wakeUps) {
    std::atomic<bool> watching{true};
    changes = 0;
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
    wakeUps = ThreadWakeUps() - before;
    watching = false;
    sampler.join();
  };

  // Nobody has touched anything since the program started: the cursor rests, lit, and
  // nothing wakes the program.
  int changes = 0;
  long wakeUps = 0;
  EXPECT_EQ(watcher.Pixel(cursorX, cursorY), kGrey);
  watch(changes, wakeUps);
  EXPECT_EQ(changes, 0);
  EXPECT_LE(wakeUps, 3);

  // A pointer move (the first event only tells where the pointer is): 8.75 blinks a
  // second again.
  PushMotion(HostWindow(), 300, 300);
  PushMotion(HostWindow(), 310, 300);
  PollFor(host, 1'000, sink);
  watch(changes, wakeUps);
  EXPECT_GE(changes, 6);
  EXPECT_GE(wakeUps, 6);
}

// On Wayland the same: the window's pixels are shared memory of the program's own.
TEST(WaylandDisplay, ShowsFramesWithoutTheOpenGlStack) {
  if (!Installed("weston") || !Installed("Xvfb")) GTEST_SKIP() << "weston or Xvfb is not installed";
  sdl::KeepDBusFromStartingABus();
  PrivateX x;
  ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
  PrivateWeston weston(x.Display());
  ASSERT_TRUE(weston.Ready()) << "weston did not start";
  setenv("XDG_RUNTIME_DIR", weston.RuntimeFolder().c_str(), 1);
  setenv("WAYLAND_DISPLAY", "wayland-test", 1);
  unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  {
    sdl::SdlHost host;
    ASSERT_TRUE(host.DisplayAvailable());
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "wayland");
    std::vector<std::uint8_t> page(320 * 200, 7), palette(768, 40);
    std::array<std::uint16_t, 80 * 25> cells;
    cells.fill(0x1F41);
    host::Frame graphics;
    graphics.pixels = page.data();
    graphics.palette = palette.data();
    host::Frame text;
    text.mode = host::Frame::Mode::kText;
    text.cells = cells.data();
    text.cursorVisible = true;
    NullSink sink;
    for (const host::Frame* frame : {&graphics, &text, &graphics}) {
      host.Present(*frame);
      PollFor(host, 300'000, sink);
      page[1000] ^= 1;  // the next graphics frame is a change
    }
    for (const std::string& library : MappedLibraries())
      EXPECT_FALSE(IsOpenGlStack(library)) << library;
  }
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
