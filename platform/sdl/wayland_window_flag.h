// A Wayland window without OpenGL.
//
// SDL 2 before 2.30 gives every Wayland window an OpenGL surface unless the window is made
// for Vulkan, and with it the whole OpenGL stack in the process (on a machine without a
// GPU driver, a software renderer and its compiler: some 90 MB). The game draws through
// shared memory (wayland_canvas.h) and needs neither. A window made for Vulkan loads only
// the Vulkan loader, and only to ask it which window-system extensions it has, so the
// program answers that question itself: it stands in as the loader, and SDL never
// calls it for anything else.
#pragma once

#include <SDL.h>

namespace sdl {

// The flag to make a Wayland window with; 0 when the stand-in cannot be loaded (the
// window then comes with OpenGL, as SDL makes it).
Uint32 WaylandWindowFlag();

}  // namespace sdl
