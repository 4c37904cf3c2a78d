// The window's pixels on a Wayland desktop.
//
// SDL 2 gives a Wayland window no surface of plain memory to draw in: only an OpenGL
// context, and with it the whole OpenGL stack in the process (a software renderer where the
// machine has no GPU driver). Wayland itself has what the game needs: shared-memory buffers
// (wl_shm) that the compositor reads. So on Wayland the picture is drawn into a surface of
// our own, and what changed is copied into a buffer the compositor is not reading and
// committed to the window's wl_surface, with only the changed rectangles as damage.
//
// A buffer stays the compositor's from its commit until it is released, so there are two,
// each knowing which parts of the picture it has not seen yet.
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

  // The picture to draw in, width x height pixels in the window's own pixel format; made
  // anew (and black) when the size differs from the last one. Null when out of memory.
  SDL_Surface* Surface(int width, int height);
  // Shows the picture's rectangles in the window.
  void Send(const SDL_Rect* rects, int count);

  struct Buffer;

 private:
  WaylandCanvas() = default;
  Buffer* FreeBuffer();
  void DropBuffers();

  wl_display* display_ = nullptr;
  wl_surface* surface_ = nullptr;
  wl_event_queue* queue_ = nullptr;  // our buffers' releases, apart from SDL's events
  wl_shm* shm_ = nullptr;
  SDL_Surface* picture_ = nullptr;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  std::uint64_t commits_ = 0;
};

}  // namespace sdl
