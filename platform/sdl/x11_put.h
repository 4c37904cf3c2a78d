// Sends a few rectangles of the window surface to an X11 window without waiting for the
// X server, for the text cursor's blink.
//
// SDL's X11 backend waits for the server's answer (XSync) after every surface update, so
// each update wakes the program twice: once to draw and once for the answer. A blink is
// one 8x16 cell eight times a second, so on the text screen those second wake-ups are half
// of all the program does while it waits. For such small updates the host copies the
// pixels into the request itself (XPutImage, no shared memory, so nothing is left for the
// server to read later) and only flushes. Frames still go through SDL.
#pragma once

#include <SDL.h>

namespace sdl_host {

// The X11 connection (a Display*) and window of an SDL window; false when the window is
// not on X11.
bool X11WindowOf(SDL_Window* window, void*& display, unsigned long& xWindow);

// An XImage (as void*) that reads w x h pixels of the window surface's format (pitch bytes
// per row) where they lie, for a window of that visual and depth; null where the visual
// would read them differently from SDL. ForgetSurfaceImage lets go of it and leaves the
// pixels to their owner.
void* SurfaceImage(void* display, void* visual, int depth, const void* pixels, int w, int h, int pitch,
                   int bitsPerPixel);
void ForgetSurfaceImage(void* image);

class DirectPut {
 public:
  DirectPut() = default;
  ~DirectPut();
  DirectPut(const DirectPut&) = delete;
  DirectPut& operator=(const DirectPut&) = delete;

  // Puts the rectangles of surface (the window surface of window) on the window. False
  // when this window system is not X11 or the surface does not match the window's visual:
  // the caller sends them through SDL instead.
  bool Put(SDL_Window* window, SDL_Surface* surface, const SDL_Rect* rects, int count);
  // Lets go of what it made on the window system's connection; before the window goes.
  void Forget();

 private:
  void Release();

  void* display_ = nullptr;  // Display*
  unsigned long drawable_ = 0;
  void* gc_ = nullptr;       // GC
  void* image_ = nullptr;    // XImage* over the surface's pixels, for the surface it was made for
  SDL_Surface* imageOf_ = nullptr;
  void* imagePixels_ = nullptr;
  bool unusable_ = false;    // tried once and found not to fit: SDL does it all
};

}  // namespace sdl_host
