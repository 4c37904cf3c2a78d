#include "screen_reader.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "library_symbol.h"

namespace sdl {
namespace {

// The D-Bus library's functions the question needs. The declarations come from its header;
// the program does not link it (SDL loads the same library at run time too).
struct DBus {
  decltype(&dbus_error_init) errorInit = nullptr;
  decltype(&dbus_error_free) errorFree = nullptr;
  decltype(&dbus_connection_open_private) open = nullptr;
  decltype(&dbus_bus_register) hello = nullptr;
  decltype(&dbus_connection_close) close = nullptr;
  decltype(&dbus_connection_unref) unrefConnection = nullptr;
  decltype(&dbus_message_new_method_call) newCall = nullptr;
  decltype(&dbus_message_set_auto_start) autoStart = nullptr;
  decltype(&dbus_message_append_args) appendArgs = nullptr;
  decltype(&dbus_connection_send_with_reply_and_block) call = nullptr;
  decltype(&dbus_message_unref) unrefMessage = nullptr;
  decltype(&dbus_message_iter_init) iterInit = nullptr;
  decltype(&dbus_message_iter_get_arg_type) argType = nullptr;
  decltype(&dbus_message_iter_recurse) recurse = nullptr;
  decltype(&dbus_message_iter_get_basic) basic = nullptr;
};

bool Load(DBus& d) {
  void* handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  bool all = true;
  auto find = [&](auto& function, const char* name) {
    all = FindSymbol(handle, function, name) && all;
  };
  find(d.errorInit, "dbus_error_init");
  find(d.errorFree, "dbus_error_free");
  find(d.open, "dbus_connection_open_private");
  find(d.hello, "dbus_bus_register");
  find(d.close, "dbus_connection_close");
  find(d.unrefConnection, "dbus_connection_unref");
  find(d.newCall, "dbus_message_new_method_call");
  find(d.autoStart, "dbus_message_set_auto_start");
  find(d.appendArgs, "dbus_message_append_args");
  find(d.call, "dbus_connection_send_with_reply_and_block");
  find(d.unrefMessage, "dbus_message_unref");
  find(d.iterInit, "dbus_message_iter_init");
  find(d.argType, "dbus_message_iter_get_arg_type");
  find(d.recurse, "dbus_message_iter_recurse");
  find(d.basic, "dbus_message_iter_get_basic");
  // The library stays loaded: SDL uses it too, and unloading it gains nothing.
  return all;
}

// The session bus's address. Where none is given, only the bus a session manager leaves
// in the runtime folder counts: the library's own fallback would start a bus of its own.
std::string SessionBusAddress() {
  if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS"); given != nullptr && *given)
    return given;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime != '/') return {};
  const std::string path = std::string(runtime) + "/bus";
  struct stat st = {};
  if (stat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
  // A path with characters D-Bus addresses escape is left alone rather than escaped.
  for (const char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.';
    if (!plain) return {};
  }
  return "unix:path=" + path;
}

// The reply to Properties.Get is one variant; true only when it holds a true boolean.
bool HoldsTrue(const DBus& d, DBusMessage* reply) {
  DBusMessageIter top, inner;
  if (!d.iterInit(reply, &top) || d.argType(&top) != DBUS_TYPE_VARIANT) return false;
  d.recurse(&top, &inner);
  if (d.argType(&inner) != DBUS_TYPE_BOOLEAN) return false;
  dbus_bool_t value = FALSE;
  d.basic(&inner, &value);
  return value != FALSE;
}

}  // namespace

bool ScreenReaderEnabled() {
  const std::string address = SessionBusAddress();
  if (address.empty()) return false;
  static DBus d;
  static const bool loaded = Load(d);
  if (!loaded) return false;

  DBusError error;
  d.errorInit(&error);
  bool enabled = false;
  if (DBusConnection* bus = d.open(address.c_str(), &error)) {
    if (d.hello(bus, &error)) {
      DBusMessage* ask =
          d.newCall("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
      if (ask != nullptr) {
        // Asking must not start the launcher: a desktop without it has no screen reader.
        d.autoStart(ask, FALSE);
        const char* interface = "org.a11y.Status";
        const char* property = "ScreenReaderEnabled";
        if (d.appendArgs(ask, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                         DBUS_TYPE_INVALID)) {
          if (DBusMessage* reply = d.call(bus, ask, 250, &error)) {
            enabled = HoldsTrue(d, reply);
            d.unrefMessage(reply);
          }
        }
        d.unrefMessage(ask);
      }
    }
    d.close(bus);
    d.unrefConnection(bus);
  }
  d.errorFree(&error);
  return enabled;
}

}  // namespace sdl
