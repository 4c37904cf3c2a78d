// Functions of a library the desktop host opens only when a player wants what it gives
// (speech, the screen reader's switch), so that a player who does not pays nothing for it.
#pragma once

#include <dlfcn.h>

namespace sdl {

// Looks name up in a library opened with dlopen, as the type of function (declared from
// the library's own header): true when found.
template <typename Function>
bool FindSymbol(void* library, Function*& function, const char* name) {
  function = reinterpret_cast<Function*>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace sdl
