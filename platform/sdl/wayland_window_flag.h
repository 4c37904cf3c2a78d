// A Wayland window without OpenGL.
//
// SDL 2 before 2.30 gives every Wayland window an OpenGL surface unless the window is made
// for Vulkan, and with it the whole OpenGL stack in the process (on a machine without a
// GPU driver, a software renderer and its compiler: some 90 MB). The game draws through
// shared memory (wayland_canvas.h) and needs neither. A window made for Vulkan loads only
// the Vulkan loader, and only to ask it which window-system extensions it has, so the
// program answers that question itself: it stands in as the loader, and SDL never
// calls it for anything else. SDL 2.30 and later make the window without OpenGL by
// themselves; the stand-in is used only with an older SDL, as the library loaded at run
// time reports its version.
#pragma once

#include <SDL.h>

namespace sdl {

// Whether SDL of this version needs the stand-in for a window without OpenGL.
bool NeedsVulkanStandIn(const SDL_version& version);

// The flag to make a Wayland window with; 0 with an SDL that needs no stand-in, or when the
// stand-in cannot be loaded (the window then comes with OpenGL, as SDL makes it).
Uint32 WaylandWindowFlag();

// After a window made with that flag failed: lets the stand-in go, so that the window can
// be tried again without it.
void DropWaylandWindowFlag();

}  // namespace sdl
