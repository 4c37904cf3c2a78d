#include "wayland_canvas.h"

#include <SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sdl {

// One shared-memory buffer of the picture's size, and what of the picture it lacks.
struct WaylandCanvas::Buffer {
  wl_buffer* buffer = nullptr;
  void* pixels = nullptr;
  std::size_t bytes = 0;
  SDL_Surface* view = nullptr;  // the pixels as the game draws in them
  bool busy = false;            // committed and not yet released by the compositor
  bool wholeStale = true;       // lacks everything (new)
  std::vector<SDL_Rect> stale;
  std::uint64_t sentAt = 0;  // order of the last commit
};

namespace {

// Past this many changed rectangles a buffer takes the whole picture next time.
constexpr std::size_t kMostStale = 64;
// Buffers the compositor may hold at once before the oldest is written anyway.
constexpr std::size_t kMostBuffers = 2;

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
  if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    *static_cast<wl_shm**>(data) =
        static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  }
}
void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener kRegistryListener{Global, GlobalRemoved};

void Released(void* data, wl_buffer*) { static_cast<WaylandCanvas::Buffer*>(data)->busy = false; }
constexpr wl_buffer_listener kBufferListener{Released};

}  // namespace

std::unique_ptr<WaylandCanvas> WaylandCanvas::For(SDL_Window* window, std::string& error) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND ||
      !info.info.wl.display || !info.info.wl.surface) {
    error = "the window is not a Wayland window";
    return nullptr;
  }
  std::unique_ptr<WaylandCanvas> canvas(new WaylandCanvas);
  canvas->display_ = info.info.wl.display;
  canvas->surface_ = info.info.wl.surface;
  // Our objects get a queue of their own: SDL dispatches its queue, we dispatch ours.
  canvas->queue_ = wl_display_create_queue(canvas->display_);
  auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(canvas->display_));
  if (!canvas->queue_ || !display) {
    if (display) wl_proxy_wrapper_destroy(display);
    error = "out of memory";
    return nullptr;
  }
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), canvas->queue_);
  wl_registry* registry = wl_display_get_registry(display);
  wl_proxy_wrapper_destroy(display);
  wl_registry_add_listener(registry, &kRegistryListener, &canvas->shm_);
  const int roundTrip = wl_display_roundtrip_queue(canvas->display_, canvas->queue_);
  wl_registry_destroy(registry);
  if (roundTrip < 0 || !canvas->shm_) {
    error = roundTrip < 0 ? "the connection to the compositor failed"
                          : "the compositor offers no shared memory (wl_shm)";
    return nullptr;
  }
  return canvas;
}

WaylandCanvas::~WaylandCanvas() {
  DropBuffers();
  // Releases already read for the buffers just destroyed hold on to them until handled.
  wl_display_dispatch_queue_pending(display_, queue_);
  if (shm_) wl_shm_destroy(shm_);
  if (queue_) wl_event_queue_destroy(queue_);
}

void WaylandCanvas::DropBuffers() {
  for (const std::unique_ptr<Buffer>& b : buffers_) {
    // The compositor keeps its own mapping of a buffer it still shows.
    SDL_FreeSurface(b->view);
    wl_buffer_destroy(b->buffer);
    munmap(b->pixels, b->bytes);
  }
  buffers_.clear();
  front_ = drawing_ = nullptr;
}

SDL_Surface* WaylandCanvas::Surface(int width, int height) {
  if (width != width_ || height != height_) {
    DropBuffers();
    width_ = width;
    height_ = height;
  }
  Buffer* b = Drawable();
  return b ? b->view : nullptr;
}

WaylandCanvas::Buffer* WaylandCanvas::NewBuffer() {
  if (width_ <= 0 || height_ <= 0) return nullptr;
  const int stride = width_ * 4;
  auto b = std::make_unique<Buffer>();
  b->bytes = static_cast<std::size_t>(stride) * height_;
  const int fd = memfd_create("wordgallows-picture", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, static_cast<off_t>(b->bytes)) != 0) {
    close(fd);
    return nullptr;
  }
  b->pixels = mmap(nullptr, b->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (b->pixels == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  // XRGB8888 is the one format every compositor takes; a new file reads as zeros: black.
  b->view = SDL_CreateRGBSurfaceWithFormatFrom(b->pixels, width_, height_, 32, stride,
                                               SDL_PIXELFORMAT_XRGB8888);
  if (!b->view) {
    munmap(b->pixels, b->bytes);
    close(fd);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<std::int32_t>(b->bytes));
  b->buffer = wl_shm_pool_create_buffer(pool, 0, width_, height_, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(b->buffer, &kBufferListener, b.get());
  buffers_.push_back(std::move(b));
  return buffers_.back().get();
}

WaylandCanvas::Buffer* WaylandCanvas::FreeBuffer() {
  wl_display_dispatch_queue_pending(display_, queue_);
  // The one shown last, where the compositor is done with it: it lacks nothing.
  if (front_ && !front_->busy) return front_;
  for (const std::unique_ptr<Buffer>& b : buffers_) {
    if (!b->busy) return b.get();
  }
  // Many compositors are done with a buffer of shared memory as soon as they have taken its
  // commit (they copy it). One round trip tells, and spares the memory of a second buffer.
  if (buffers_.size() == 1 && wl_display_roundtrip_queue(display_, queue_) >= 0 &&
      !buffers_.front()->busy) {
    return buffers_.front().get();
  }
  if (buffers_.size() < kMostBuffers) {
    if (Buffer* made = NewBuffer()) return made;
  }
  if (buffers_.empty()) return nullptr;
  // Every buffer is still the compositor's (a window it does not repaint, say). Rather than
  // wait on it, write into the one it has had longest: at worst a frame shows half drawn.
  return std::min_element(buffers_.begin(), buffers_.end(),
                          [](const auto& a, const auto& b) { return a->sentAt < b->sentAt; })
      ->get();
}

WaylandCanvas::Buffer* WaylandCanvas::Drawable() {
  if (drawing_) return drawing_;
  Buffer* b = FreeBuffer();
  if (!b) return nullptr;
  // What the window shows and this buffer lacks comes from the buffer committed last.
  if (front_ && front_ != b) {
    auto copy = [&](const SDL_Rect& r) {
      const int x0 = std::clamp(r.x, 0, width_), x1 = std::clamp(r.x + r.w, 0, width_);
      const int y0 = std::clamp(r.y, 0, height_), y1 = std::clamp(r.y + r.h, 0, height_);
      if (x0 >= x1) return;
      for (int y = y0; y < y1; ++y) {
        const std::size_t at = (static_cast<std::size_t>(y) * width_ + x0) * 4;
        std::memcpy(static_cast<std::uint8_t*>(b->pixels) + at,
                    static_cast<const std::uint8_t*>(front_->pixels) + at,
                    static_cast<std::size_t>(x1 - x0) * 4);
      }
    };
    if (b->wholeStale) {
      copy({0, 0, width_, height_});
    } else {
      for (const SDL_Rect& r : b->stale) copy(r);
    }
  }
  b->wholeStale = false;
  b->stale.clear();
  drawing_ = b;
  return b;
}

void WaylandCanvas::Send(const SDL_Rect* rects, int count) {
  if (count <= 0) return;
  Buffer* b = Drawable();
  if (!b) return;
  for (const std::unique_ptr<Buffer>& other : buffers_) {
    if (other.get() == b || other->wholeStale) continue;
    other->stale.insert(other->stale.end(), rects, rects + count);
    if (other->stale.size() > kMostStale) {
      other->wholeStale = true;
      other->stale.clear();
    }
  }

  wl_surface_attach(surface_, b->buffer, 0, 0);
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& r = rects[i];
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >=
        WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION) {
      wl_surface_damage_buffer(surface_, r.x, r.y, r.w, r.h);
    } else {
      wl_surface_damage(surface_, 0, 0, INT32_MAX, INT32_MAX);  // surface units: all of it
    }
  }
  wl_surface_commit(surface_);
  b->busy = true;
  b->sentAt = ++commits_;
  front_ = b;
  drawing_ = nullptr;
  wl_display_flush(display_);
}

}  // namespace sdl
