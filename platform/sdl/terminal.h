// The terminal the game was started from: where start-up failures are reported.
//
// Text goes to standard error, in colour when that is a terminal. A key is read from
// standard input only when it is a terminal; otherwise no one can press one there and
// waits end at once. When no terminal shows standard error (the game was started from a
// desktop), the message is also shown in a message box, whose OK button stands for the
// key press.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host.h"

struct SDL_Window;

namespace sdl {

// The ANSI escape that selects a text colour 0..15 on a terminal.
std::string AnsiColour(int colour);

class Terminal {
 public:
  Terminal();

  void Clear();
  void Write(std::string_view text, int colour);
  // Whether something was written since the last Clear or Acknowledge.
  bool HasMessage() const { return !message_.empty() && !acknowledged_; }

  // Waits for one key until `until` and gives its character (13 for Enter); gives 13 at
  // once when no one can press a key, or when the message box was dismissed; nothing when
  // time ran out first.
  std::optional<std::uint8_t> WaitKey(host::Micros until, host::Micros now);

  // Shows the message box now if it is due and has not been shown.
  void ShowMessageBoxIfDue(SDL_Window* parent);

 private:
  bool stderrIsTerminal_;
  bool stdinIsTerminal_;
  std::string message_;
  bool acknowledged_ = false;
  bool boxShown_ = false;
};

}  // namespace sdl
