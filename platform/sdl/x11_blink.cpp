#include "x11_blink.h"

#include <cstring>

#include "steady_clock.h"
#include "x11_put.h"

#if defined(SDL_VIDEO_DRIVER_X11) && defined(HAVE_X11_SYNC)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/sync.h>
#define X11_BLINK 1
#endif

namespace sdl_host {

#if defined(X11_BLINK)
namespace {

// Half a minute of blinks per schedule: about 23 KB of requests, which the server's side
// of the connection holds without making us wait to send them.
constexpr host::Micros kScheduleLength = 30'000'000;
// The next schedule is sent this long after the last step of the one before: that one has
// then run out without being cut short, so the blink goes on without a hitch, and the
// round trip that waits for it finds the connection free.
constexpr host::Micros kRenewAfter = 10'000;

XSyncValue Value(std::int64_t v) {
  XSyncValue value;
  XSyncIntsToValue(&value, static_cast<unsigned>(v & 0xffffffff), static_cast<int>(v >> 32));
  return value;
}

std::int64_t Int(const XSyncValue& v) {
  return (static_cast<std::int64_t>(XSyncValueHigh32(v)) << 32) | XSyncValueLow32(v);
}

bool HasSync(Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  return XSyncQueryExtension(display, &event, &error) && XSyncInitialize(display, &major, &minor);
}

}  // namespace
#endif

X11Blink::~X11Blink() { Close(); }

bool X11Blink::Open(SDL_Window* window) {
#if defined(X11_BLINK)
  if (blinker_) return true;
  if (!X11WindowOf(window, main_, window_)) return false;
  Display* main = static_cast<Display*>(main_);
  if (!HasSync(main)) return false;
  Display* blinker = XOpenDisplay(DisplayString(main));
  if (!blinker) return false;
  int counters = 0;
  XSyncSystemCounter* list = HasSync(blinker) ? XSyncListSystemCounters(blinker, &counters) : nullptr;
  for (int i = 0; i < counters; ++i) {
    if (std::strcmp(list[i].name, "SERVERTIME") == 0) serverTime_ = list[i].counter;
  }
  if (list) XSyncFreeSystemCounterList(list);
  XWindowAttributes attributes;
  if (!serverTime_ || !XGetWindowAttributes(blinker, window_, &attributes)) {
    XCloseDisplay(blinker);
    serverTime_ = 0;
    return false;
  }
  depth_ = attributes.depth;
  visual_ = attributes.visual;
  cancel_ = XSyncCreateCounter(blinker, Value(0));
  // Copies from a pixmap never need exposing; without this each would send an event.
  XGCValues values;
  values.graphics_exposures = False;
  gc_ = XCreateGC(blinker, window_, GCGraphicsExposures, &values);
  mainGc_ = XCreateGC(main, window_, GCGraphicsExposures, &values);
  // The counter must exist before the main connection may raise it.
  XSync(blinker, False);
  blinker_ = blinker;
  return true;
#else
  (void)window;
  return false;
#endif
}

bool X11Blink::Load(const SDL_Rect& at, const std::uint8_t* on, const std::uint8_t* off, int pitch,
                    int bitsPerPixel) {
#if defined(X11_BLINK)
  Display* blinker = static_cast<Display*>(blinker_);
  if (at.w != pictureW_ || at.h != pictureH_) {
    for (unsigned long& p : pictures_) {
      if (p) XFreePixmap(blinker, p);
      p = XCreatePixmap(blinker, window_, static_cast<unsigned>(at.w), static_cast<unsigned>(at.h),
                        static_cast<unsigned>(depth_));
    }
    pictureW_ = at.w;
    pictureH_ = at.h;
  }
  const std::uint8_t* pixels[2] = {on, off};
  for (int i = 0; i < 2; ++i) {
    void* image = SurfaceImage(blinker, visual_, depth_, pixels[i], at.w, at.h, pitch, bitsPerPixel);
    if (!image) return false;
    XPutImage(blinker, pictures_[i], static_cast<GC>(gc_), static_cast<XImage*>(image), 0, 0, 0, 0,
              static_cast<unsigned>(at.w), static_cast<unsigned>(at.h));
    ForgetSurfaceImage(image);
  }
  return true;
#else
  (void)at;
  (void)on;
  (void)off;
  (void)pitch;
  (void)bitsPerPixel;
  return false;
#endif
}

bool X11Blink::Start(SDL_Window* window, const SDL_Rect& at, const std::uint8_t* on, const std::uint8_t* off,
                     int pitch, int bitsPerPixel, host::Micros step) {
#if defined(X11_BLINK)
  if (active_) {
    if (SteadyMicros() >= renewAt_) {
      XSync(static_cast<Display*>(blinker_), False);  // a renewal: the schedule has run out
      active_ = false;
    } else {
      Stop();
    }
  }
  if (unusable_ || at.w <= 0 || at.h <= 0 || step <= 0) return false;
  if (!Open(window) || !Load(at, on, off, pitch, bitsPerPixel)) {
    unusable_ = true;
    Close();
    return false;
  }
  Display* blinker = static_cast<Display*>(blinker_);
  GC gc = static_cast<GC>(gc_);
  // Our clock against the server's, read in the middle of one round trip.
  const host::Micros before = SteadyMicros();
  XSyncValue serverNow;
  if (!XSyncQueryCounter(blinker, serverTime_, &serverNow)) {
    unusable_ = true;
    Close();
    return false;
  }
  const host::Micros now = SteadyMicros();
  const host::Micros ours = before + (now - before) / 2;
  const std::int64_t serverMs = Int(serverNow);

  ++generation_;
  step_ = step;
  XSyncWaitCondition until[2];
  std::memset(until, 0, sizeof until);
  for (XSyncWaitCondition& c : until) {
    c.trigger.value_type = XSyncAbsolute;
    c.trigger.test_type = XSyncPositiveComparison;
    // No event when a wait ends, however late: nobody reads this connection meanwhile.
    XSyncIntsToValue(&c.event_threshold, 0xffffffffu, 0x7fffffff);
  }
  until[1].trigger.counter = cancel_;
  until[1].trigger.wait_value = Value(generation_);
  until[0].trigger.counter = serverTime_;

  // The picture due now first: after a Stop the cell may show either.
  std::int64_t k = now / step;
  XCopyArea(blinker, pictures_[k & 1], window_, gc, 0, 0, static_cast<unsigned>(at.w), static_cast<unsigned>(at.h),
            at.x, at.y);
  const std::int64_t last = (now + kScheduleLength) / step;
  for (++k; k <= last; ++k) {
    const host::Micros due = k * step;
    until[0].trigger.wait_value = Value(serverMs + (due - ours + 500) / 1000);
    XSyncAwait(blinker, until, 2);
    XCopyArea(blinker, pictures_[k & 1], window_, gc, 0, 0, static_cast<unsigned>(at.w),
              static_cast<unsigned>(at.h), at.x, at.y);
  }
  XFlush(blinker);
  active_ = true;
  renewAt_ = last * step + kRenewAfter;
  return true;
#else
  (void)window;
  (void)at;
  (void)on;
  (void)off;
  (void)pitch;
  (void)bitsPerPixel;
  (void)step;
  return false;
#endif
}

void X11Blink::Stop() {
#if defined(X11_BLINK)
  if (!active_) return;
  active_ = false;
  renewAt_ = host::kForever;
  Display* main = static_cast<Display*>(main_);
  // The rest of the schedule is about to run all at once: with both pictures the one due
  // now, the cell does not flicker meanwhile.
  const int shown = static_cast<int>((SteadyMicros() / step_) & 1);
  XCopyArea(main, pictures_[shown], pictures_[shown ^ 1], static_cast<GC>(mainGc_), 0, 0,
            static_cast<unsigned>(pictureW_), static_cast<unsigned>(pictureH_), 0, 0);
  XSyncSetCounter(main, cancel_, Value(generation_));
  XFlush(main);
  // Answered once every request before it has run: the rest of the schedule included.
  XSync(static_cast<Display*>(blinker_), False);
#endif
}

void X11Blink::Close() {
#if defined(X11_BLINK)
  Stop();
  if (mainGc_) XFreeGC(static_cast<Display*>(main_), static_cast<GC>(mainGc_));
  if (blinker_) {
    Display* blinker = static_cast<Display*>(blinker_);
    if (gc_) XFreeGC(blinker, static_cast<GC>(gc_));
    XCloseDisplay(blinker);  // the server frees the pixmaps and the counter with it
  }
#endif
  blinker_ = nullptr;
  gc_ = nullptr;
  mainGc_ = nullptr;
  pictures_[0] = pictures_[1] = 0;
  pictureW_ = pictureH_ = 0;
  serverTime_ = cancel_ = 0;
}

}  // namespace sdl_host
