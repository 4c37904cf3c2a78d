// The text cursor's blink, handed to the X server while the text screen stands still, so
// that the program sleeps until the player does something.
//
// A cursor that blinks eight times a second wakes its program eight times a second, and on
// a small machine each wake-up costs more than all the drawing it does. The X server can
// keep time for us: the SYNC extension's Await request holds back a client's further
// requests until a counter reaches a value, and SERVERTIME is a counter of the server's
// milliseconds. So a second connection of our own sends, for the next half minute, "wait
// until time t, copy the cursor-on cell to the window; wait until t + step, copy the
// cursor-off cell; ...", and the server draws every blink on time while we sleep.
//
// To take the cell back (a key, a new frame, a resize), the main connection makes both
// pictures the one shown now and raises a counter of ours that every one of those waits
// also watches: what is left of the schedule runs at once without changing what is seen,
// and one round trip on the blink connection tells us it is over. Then the window is ours
// to draw in again.
//
// Where there is no X11, no SYNC extension or no second connection, Start says no and the
// host blinks the cursor itself.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "host.h"

namespace sdl_host {

class X11Blink {
 public:
  X11Blink() = default;
  ~X11Blink();
  X11Blink(const X11Blink&) = delete;
  X11Blink& operator=(const X11Blink&) = delete;

  // Blinks the rectangle `at` of the window: the picture `on` at every even multiple of
  // step on the host's clock, `off` at every odd one, starting with the one due now. Both
  // pictures are at.w x at.h pixels of the window surface's format (bitsPerPixel), pitch
  // bytes per row. False when the server cannot do it; nothing is then left running.
  bool Start(SDL_Window* window, const SDL_Rect& at, const std::uint8_t* on, const std::uint8_t* off,
             int pitch, int bitsPerPixel, host::Micros step);
  bool Active() const { return active_; }
  // False once Start found that this window system cannot blink for us.
  bool MayWork() const { return !unusable_; }
  // When the schedule sent has run out and Start should be called again to go on.
  host::Micros RenewAt() const { return renewAt_; }
  // Ends the blink. When it returns, the server has drawn all it ever will of it; the cell
  // shows one of the two pictures.
  void Stop();
  // Closes the blink connection; before the window goes.
  void Close();

 private:
  bool Open(SDL_Window* window);
  bool Load(const SDL_Rect& at, const std::uint8_t* on, const std::uint8_t* off, int pitch, int bitsPerPixel);

  void* main_ = nullptr;     // Display*: SDL's connection, which owns the window
  void* blinker_ = nullptr;  // Display*: our own, the one that waits
  unsigned long window_ = 0;
  unsigned long serverTime_ = 0;  // the SERVERTIME system counter
  unsigned long cancel_ = 0;      // our counter: reaching generation_ ends the schedule
  std::int64_t generation_ = 0;
  int depth_ = 0;
  void* visual_ = nullptr;         // Visual* of the window
  void* gc_ = nullptr;            // GC on the blink connection
  void* mainGc_ = nullptr;        // GC on the main connection, for the pictures
  host::Micros step_ = 0;
  unsigned long pictures_[2] = {0, 0};  // pixmaps: on, off
  int pictureW_ = 0, pictureH_ = 0;
  bool unusable_ = false;
  bool active_ = false;
  host::Micros renewAt_ = host::kForever;
};

}  // namespace sdl_host
