// Whether the desktop's screen reader is on: the accessibility bus launcher's
// org.a11y.Status ScreenReaderEnabled property, asked once over the session's D-Bus.
#pragma once

namespace sdl {

// Asks the session bus (DBUS_SESSION_BUS_ADDRESS, or the bus in XDG_RUNTIME_DIR) and
// gives its answer; false when there is no bus, no launcher running (it is not started
// for the question) or no answer within a quarter of a second. The D-Bus library is
// loaded for the question; the connection is closed before this returns.
bool ScreenReaderEnabled();

}  // namespace sdl
