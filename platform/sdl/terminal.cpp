#include "terminal.h"

#include <SDL_messagebox.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace sdl {
namespace {

// Text colours in the PC's order -> ANSI colour numbers (blue and red trade places,
// and so do cyan and brown/yellow).
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Reads one key from a terminal in raw mode, waiting at most timeoutMs (-1: no limit).
std::optional<std::uint8_t> ReadTerminalKey(int timeoutMs) {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return std::uint8_t{13};
  termios raw = saved;
  // One key, unechoed. Ctrl+C is a key like any other here: it ends the wait, and the
  // program then ends on its own with the terminal set back, where a signal would kill
  // it and leave the terminal without echo.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);

  std::optional<std::uint8_t> key;
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) > 0) {
    unsigned char buffer[16];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    // End of input counts as a key, so the wait cannot outlast the terminal.
    key = n > 0 ? (buffer[0] == '\n' ? std::uint8_t{13} : buffer[0]) : std::uint8_t{13};
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key;
}

}  // namespace

std::string AnsiColour(int colour) {
  colour &= 15;
  const int base = colour < 8 ? 30 : 90;
  return "\x1b[" + std::to_string(base + kAnsiOrder[colour & 7]) + "m";
}

Terminal::Terminal()
    : stderrIsTerminal_(isatty(STDERR_FILENO) == 1), stdinIsTerminal_(isatty(STDIN_FILENO) == 1) {}

void Terminal::Clear() {
  // The player's own terminal holds more than the game's messages (the commands that
  // started it, build output), so it is not wiped: the message simply starts afresh.
  message_.clear();
  acknowledged_ = false;
  boxShown_ = false;
}

void Terminal::Write(std::string_view text, int colour) {
  if (stderrIsTerminal_) {
    const std::string coloured = AnsiColour(colour) + std::string(text) + "\x1b[0m";
    std::fwrite(coloured.data(), 1, coloured.size(), stderr);
  } else {
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
  std::fflush(stderr);
  if (acknowledged_) {
    message_.clear();
    acknowledged_ = false;
    boxShown_ = false;
  }
  message_.append(text);
}

std::optional<std::uint8_t> Terminal::WaitKey(host::Micros until, host::Micros now) {
  if (!stderrIsTerminal_ && !message_.empty() && !boxShown_) {
    ShowMessageBoxIfDue(nullptr);
    acknowledged_ = true;
    return std::uint8_t{13};
  }
  if (!stdinIsTerminal_) {
    acknowledged_ = true;
    return std::uint8_t{13};
  }
  int timeoutMs = -1;
  if (until != host::kForever) {
    timeoutMs = static_cast<int>(std::clamp<host::Micros>((until - now + 999) / 1000, 0, 1 << 30));
  }
  std::optional<std::uint8_t> key = ReadTerminalKey(timeoutMs);
  if (key) acknowledged_ = true;
  return key;
}

void Terminal::ShowMessageBoxIfDue(SDL_Window* parent) {
  if (stderrIsTerminal_ || message_.empty() || boxShown_) return;
  boxShown_ = true;
  std::string text;
  for (char c : message_) {
    if (c != '\r') text.push_back(c);
  }
  // Trim the blank lines around the message.
  const auto first = text.find_first_not_of('\n');
  const auto last = text.find_last_not_of('\n');
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  // Fails quietly where there is no display; the text is on standard error anyway.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Word Gallows", text.c_str(), parent);
}

}  // namespace sdl
