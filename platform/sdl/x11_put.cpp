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

void* SurfaceImage(void* display, void* visual, int depth, const void* pixels, int w, int h, int pitch,
                   int bitsPerPixel) {
#if defined(SDL_VIDEO_DRIVER_X11)
  XImage* image = XCreateImage(static_cast<Display*>(display), static_cast<Visual*>(visual),
                               static_cast<unsigned>(depth), ZPixmap, 0,
                               const_cast<char*>(static_cast<const char*>(pixels)), static_cast<unsigned>(w),
                               static_cast<unsigned>(h), 32, pitch);
  // The image must read the surface's bytes exactly as SDL's own update does.
  if (image && (image->bits_per_pixel != bitsPerPixel || image->bytes_per_line != pitch)) {
    ForgetSurfaceImage(image);
    return nullptr;
  }
  // The surface holds its pixels in this machine's byte order, whatever the server's.
  if (image) image->byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
  return image;
#else
  (void)display;
  (void)visual;
  (void)depth;
  (void)pixels;
  (void)w;
  (void)h;
  (void)pitch;
  (void)bitsPerPixel;
  return nullptr;
#endif
}

void ForgetSurfaceImage(void* image) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!image) return;
  XImage* x = static_cast<XImage*>(image);
  x->data = nullptr;  // the pixels are the surface's, not the image's
  XDestroyImage(x);
#else
  (void)image;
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
  ForgetSurfaceImage(image_);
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
    image_ = SurfaceImage(display, attributes.visual, attributes.depth, surface->pixels, surface->w, surface->h,
                          surface->pitch, surface->format->BitsPerPixel);
    if (!image_) {
      unusable_ = true;
      return false;
    }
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
