// What the desktop program changes in its own environment, once, in main() before SDL
// starts (setenv is not safe once other threads may read the environment).
#pragma once

namespace sdl {

// With no session bus to reach, libdbus starts one of its own (dbus-launch) for SDL's
// screen-saver and input-method calls: a fork and a wait at every start, and a daemon left
// running after the game. Where there is none, those calls have nothing to talk to anyway,
// so they are pointed at a bus that cannot exist and fail at once. A bus named in the
// environment or at $XDG_RUNTIME_DIR/bus (where libdbus finds a desktop's own) is used.
void KeepDBusFromStartingABus();

}  // namespace sdl
