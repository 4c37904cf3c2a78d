// The window's pixels on a Wayland desktop.
//
// SDL 2 gives a Wayland window no surface of plain memory to draw in: only an OpenGL
// context, and with it the whole OpenGL stack in the process (a software renderer where the
// machine has no GPU driver). Wayland itself has what the game needs: shared-memory buffers
// (wl_shm) that the compositor reads. So on Wayland the picture is drawn into a surface of
// our own, and what changed is copied into a buffer the compositor is not reading and
// committed to the window's wl_surface, with only the changed rectangles as damage.
//
// A buffer stays the compositor's from its commit until it is released. The game draws
// straight into a buffer the compositor is not reading, so the picture exists only in the
// buffers, never a third time in plain memory: before a buffer is handed out, what it has
// not seen yet is copied from the one committed last. A compositor that releases a buffer
// as soon as it has read it (most do) gets the same buffer back every time, and only one is
// ever made; one that reads it while it shows it (weston's pixman renderer) gets two.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_shm;
struct wl_surface;

namespace sdl {

class WaylandCanvas {
 public:
  // The canvas of a window of SDL's Wayland driver; null when the window system offers no
  // shared memory, with the reason in `error`.
  static std::unique_ptr<WaylandCanvas> For(SDL_Window* window, std::string& error);
  ~WaylandCanvas();
  WaylandCanvas(const WaylandCanvas&) = delete;
  WaylandCanvas& operator=(const WaylandCanvas&) = delete;

  // The picture to draw this frame's changes in, width x height pixels in the window's own
  // pixel format, holding the whole picture as last sent; made anew (and black) when the
  // size differs from the last one. It may be another surface at every call, so fetch it
  // again before each frame. Null when out of memory.
  SDL_Surface* Surface(int width, int height);
  // Shows these rectangles of the surface last handed out in the window.
  void Send(const SDL_Rect* rects, int count);

  struct Buffer;

 private:
  WaylandCanvas() = default;
  Buffer* FreeBuffer();
  Buffer* NewBuffer();
  // A buffer to draw in, brought up to date; null when out of memory.
  Buffer* Drawable();
  void DropBuffers();

  wl_display* display_ = nullptr;
  wl_surface* surface_ = nullptr;
  wl_event_queue* queue_ = nullptr;  // our buffers' releases, apart from SDL's events
  wl_shm* shm_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  Buffer* front_ = nullptr;    // committed last: the picture as the window has it
  Buffer* drawing_ = nullptr;  // handed out by Surface and not committed yet
  std::uint64_t commits_ = 0;
};

}  // namespace sdl
