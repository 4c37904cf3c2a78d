// x11_probe: watches a program's window from outside, as the X server sees it, for the
// whole-process benchmark (bench/whole_process.sh). Every figure comes from pixels read
// back from the X server (XGetImage), so it covers everything between the program and
// the screen, whatever the program draws with.
//
//   x11_probe first-frame NAME -- COMMAND [ARGS...]
//       starts COMMAND and prints "pid P ms T": T from the exec to the first time a
//       top-level window whose name contains NAME shows anything but black. COMMAND is
//       left running.
//   x11_probe shot NAME FILE.png        writes the window's picture
//   x11_probe latency NAME pointer N X1 Y1 X2 Y2
//       moves the pointer N times, alternately to the screen pixels (X1, Y1) and (X2, Y2)
//       of the game's 320x200 picture, each move sent through XTEST as a mouse's would be;
//       prints one line per move: the microseconds from sending the motion to the pixels
//       under the pointer's new place changing ("none" when they did not within 2 s).
//   x11_probe latency NAME key N COLUMN ROW
//       types N keys through XTEST, alternately "l" and BackSpace; times each from sending
//       the key to the text cell (COLUMN, ROW) showing something new. The cell is watched
//       through a whole blink cycle first, so the blinking cursor is not taken for an answer.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long NowMicros() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1'000'000LL + t.tv_nsec / 1000;
}

void SleepMicros(long us) {
  timespec t{us / 1'000'000, (us % 1'000'000) * 1000};
  nanosleep(&t, nullptr);
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// The window's title: WM_NAME, or _NET_WM_NAME where only that is set (weston's window).
std::string TitleOf(Display* d, Window w) {
  std::string title;
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    title = name;
    XFree(name);
    return title;
  }
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* bytes = nullptr;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 256, False,
                         XInternAtom(d, "UTF8_STRING", False), &type, &format, &count, &after,
                         &bytes) == Success &&
      bytes) {
    if (format == 8) title.assign(reinterpret_cast<char*>(bytes), count);
    XFree(bytes);
  }
  return title;
}

Window FindWindow(Display* d, const char* name) {
  Window root = DefaultRootWindow(d), parent = 0, *children = nullptr, found = 0;
  unsigned count = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = count; i-- > 0 && !found;) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    if (TitleOf(d, children[i]).find(name) != std::string::npos) found = children[i];
  }
  if (children) XFree(children);
  return found;
}

struct Pixels {
  int w = 0, h = 0;
  std::vector<unsigned long> p;
  bool operator==(const Pixels&) const = default;
};

bool Grab(Display* d, Window w, int x, int y, int width, int height, Pixels& out) {
  XImage* img = XGetImage(d, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                          AllPlanes, ZPixmap);
  if (!img) return false;
  out.w = width;
  out.h = height;
  out.p.resize(static_cast<std::size_t>(width) * height);
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) out.p[j * width + i] = XGetPixel(img, i, j);
  }
  XDestroyImage(img);
  return true;
}

pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Whether any of a few rows spread over the window shows something other than black.
bool ShowsSomething(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.width <= 0 || a.height <= 0) return false;
  for (int k = 0; k < 32; ++k) {
    Pixels row;
    if (!Grab(d, w, 0, a.height * k / 32 + 2 < a.height ? a.height * k / 32 + 2 : 0, a.width, 1,
              row))
      return false;
    for (unsigned long p : row.p) {
      if ((p & 0xFFFFFF) != 0) return true;
    }
  }
  return false;
}

int FirstFrame(Display* d, const char* name, const std::vector<std::string>& command) {
  const long long start = NowMicros();
  const pid_t pid = Spawn(command);
  if (pid < 0) return 1;
  while (NowMicros() - start < 20'000'000) {
    if (const Window w = FindWindow(d, name); w && ShowsSomething(d, w)) {
      std::printf("pid %d ms %.1f\n", pid, (NowMicros() - start) / 1000.0);
      return 0;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    SleepMicros(500);
  }
  std::printf("pid %d ms none\n", pid);
  return 1;
}

int Shot(Display* d, const char* name, const char* file) {
  const Window w = FindWindow(d, name);
  XWindowAttributes a;
  if (!w || !XGetWindowAttributes(d, w, &a)) return 1;
  XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!img) return 1;
  std::vector<png_byte> rgb(static_cast<std::size_t>(a.width) * a.height * 3);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(img, x, y);
      png_byte* o = &rgb[(static_cast<std::size_t>(y) * a.width + x) * 3];
      o[0] = static_cast<png_byte>((p & img->red_mask) >> __builtin_ctzl(img->red_mask));
      o[1] = static_cast<png_byte>((p & img->green_mask) >> __builtin_ctzl(img->green_mask));
      o[2] = static_cast<png_byte>((p & img->blue_mask) >> __builtin_ctzl(img->blue_mask));
    }
  }
  XDestroyImage(img);
  FILE* f = std::fopen(file, "wb");
  if (!f) return 1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, a.width, a.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < a.height; ++y)
    png_write_row(png, &rgb[static_cast<std::size_t>(y) * a.width * 3]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return 0;
}

// The game's picture in the window: 4:3, the largest whole scale, centred.
struct Fit {
  int x, y, w, h;
};
Fit FitOf(int width, int height) {
  const int s = std::max(1, std::min(width / 320, height / 240));
  return {(width - 320 * s) / 2, (height - 240 * s) / 2, 320 * s, 240 * s};
}

int Latency(Display* d, const char* name, const std::string& kind, int count,
            const std::vector<int>& at) {
  const Window w = FindWindow(d, name);
  XWindowAttributes a;
  if (!w || !XGetWindowAttributes(d, w, &a)) return 1;
  const Fit f = FitOf(a.width, a.height);
  if (std::getenv("X11_PROBE_DEBUG"))
    std::fprintf(stderr, "window %lu %dx%d\n", w, a.width, a.height);
  const bool keys = kind == "key";
  // The input goes in through XTEST, as a real device's does, in the screen's coordinates.
  int originX = 0, originY = 0;
  Window child = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &originX, &originY, &child);
  const KeyCode letter = XKeysymToKeycode(d, XK_l), backSpace = XKeysymToKeycode(d, XK_BackSpace);
  // Keys go to the window with the focus, and there is no window manager to give it: a
  // program that took the focus and ended (the previous session's game) leaves it nowhere.
  if (keys) XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
  for (int i = 0; i < count; ++i) {
    int rx, ry, rw, rh, wx = 0, wy = 0;
    if (keys) {
      rx = f.x + at[0] * f.w / 80;
      ry = f.y + at[1] * f.h / 25;
      rw = std::max(1, f.w / 80);
      rh = std::max(1, f.h / 25);
    } else {
      const int sx = i % 2 ? at[2] : at[0], sy = i % 2 ? at[3] : at[1];
      // The pointer's arrow sits below and right of its hot spot.
      rx = f.x + sx * f.w / 320;
      ry = f.y + sy * f.h / 200;
      rw = 6 * f.w / 320;
      rh = 6 * f.h / 200;
      wx = f.x + (2 * sx + 1) * f.w / 640;
      wy = f.y + (2 * sy + 1) * f.h / 400;
    }
    // Every picture the place shows while nothing happens: one, or both blink phases.
    std::vector<Pixels> before;
    Pixels now;
    const long long watchUntil = NowMicros() + (keys ? 300'000 : 0);
    do {
      if (!Grab(d, w, rx, ry, rw, rh, now)) return 1;
      if (std::find(before.begin(), before.end(), now) == before.end()) before.push_back(now);
      SleepMicros(2'000);
    } while (NowMicros() < watchUntil);
    // Timed from just before the input is sent: the X server takes it within that round trip.
    const long long sent = NowMicros();
    if (keys) {
      const KeyCode key = i % 2 ? backSpace : letter;
      XTestFakeKeyEvent(d, key, True, CurrentTime);
      XTestFakeKeyEvent(d, key, False, CurrentTime);
    } else {
      XTestFakeMotionEvent(d, DefaultScreen(d), originX + wx, originY + wy, CurrentTime);
    }
    XSync(d, False);
    const long long deadline = NowMicros() + 2'000'000;
    long long changed = -1;
    while (NowMicros() < deadline) {
      if (!Grab(d, w, rx, ry, rw, rh, now)) return 1;
      if (std::find(before.begin(), before.end(), now) == before.end()) {
        changed = NowMicros();
        break;
      }
      SleepMicros(200);
    }
    if (changed < 0) {
      std::printf("none\n");
    } else {
      std::printf("%lld\n", changed - sent);
    }
    std::fflush(stdout);
    SleepMicros(60'000);  // let the screen settle between rounds
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x11_probe: no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "first-frame" && argc > 4 && std::string(argv[3]) == "--") {
    return FirstFrame(d, argv[2], std::vector<std::string>(argv + 4, argv + argc));
  }
  if (what == "shot" && argc == 4) return Shot(d, argv[2], argv[3]);
  if (what == "latency" && argc >= 6) {
    std::vector<int> at;
    for (int i = 4; i < argc; ++i) at.push_back(std::atoi(argv[i]));
    const std::string kind = argv[3];
    if ((kind == "pointer" && at.size() == 5) || (kind == "key" && at.size() == 3)) {
      const int count = at.front();
      at.erase(at.begin());
      return Latency(d, argv[2], kind, count, at);
    }
  }
  std::fprintf(stderr, "usage: see the comment at the top of x11_probe.cpp\n");
  return 2;
}
