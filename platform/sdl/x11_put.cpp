#include "x11_put.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace sdl_host {

bool X11WindowOf(SDL_Window* window, void*& display, unsigned long& xWindow) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xWindow = info.info.x11.window;
  return true;
#else
  (void)window;
  (void)display;
  (void)xWindow;
  return false;
#endif
}

DirectPut::~DirectPut() { Release(); }

void DirectPut::Forget() {
  Release();
  display_ = nullptr;
  drawable_ = 0;
}

void DirectPut::Release() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (image_) {
    XImage* image = static_cast<XImage*>(image_);
    image->data = nullptr;  // the pixels are the surface's, not the image's
    XDestroyImage(image);
  }
  if (gc_) XFreeGC(static_cast<Display*>(display_), static_cast<GC>(gc_));
#endif
  image_ = nullptr;
  gc_ = nullptr;
  imageOf_ = nullptr;
  imagePixels_ = nullptr;
}

bool DirectPut::Put(SDL_Window* window, SDL_Surface* surface, const SDL_Rect* rects, int count) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (unusable_ || !surface || count <= 0) return false;
  if (!display_ && !X11WindowOf(window, display_, drawable_)) {
    unusable_ = true;
    return false;
  }
  Display* display = static_cast<Display*>(display_);
  if (image_ && (imageOf_ != surface || imagePixels_ != surface->pixels)) Release();
  if (!image_) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, drawable_, &attributes)) {
      unusable_ = true;
      return false;
    }
    const int bits = surface->format->BitsPerPixel;
    XImage* image = XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                                 ZPixmap, 0, static_cast<char*>(surface->pixels),
                                 static_cast<unsigned>(surface->w), static_cast<unsigned>(surface->h), 32,
                                 surface->pitch);
    // The image must read the surface's bytes exactly as SDL's own update does.
    if (!image || image->bits_per_pixel != bits || image->bytes_per_line != surface->pitch) {
      if (image) {
        image->data = nullptr;
        XDestroyImage(image);
      }
      unusable_ = true;
      return false;
    }
    // The surface holds its pixels in this machine's byte order, whatever the server's.
    image->byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
    image_ = image;
    imageOf_ = surface;
    imagePixels_ = surface->pixels;
    gc_ = XCreateGC(display, drawable_, 0, nullptr);
  }
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& r = rects[i];
    XPutImage(display, drawable_, static_cast<GC>(gc_), static_cast<XImage*>(image_), r.x, r.y, r.x, r.y,
              static_cast<unsigned>(r.w), static_cast<unsigned>(r.h));
  }
  XFlush(display);
  return true;
#else
  (void)window;
  (void)surface;
  (void)rects;
  (void)count;
  return false;
#endif
}

}  // namespace sdl_host
