// The text console: a window on the text screen with its own colours, writing with wrap
// and scroll, and key reads with their one or two codes. In the terminal mode writes go
// to the host's terminal instead.
#include <optional>
#include <string>

#include "host.h"
#include "kit/kit_state.h"
#include "text/code_page_437.h"
#include "text/latin_letters.h"
#include "text/utf8.h"

namespace kit {

using detail::S;

namespace {

std::uint8_t Attribute() {
  const detail::State& s = S();
  return static_cast<std::uint8_t>((s.consoleForeground & 15) | (s.consoleBackground & 7) << 4);
}

bool OnTerminal() { return S().videoMode == kTerminalMode; }

void MoveCursor(int row, int column) {
  detail::State& s = S();
  if (row == s.textRow && column == s.textColumn) return;
  s.textRow = row;
  s.textColumn = column;
  detail::Changed();
}

// Down a line inside the window, scrolling the window at its last line.
void LineFeed() {
  detail::State& s = S();
  if (s.textRow < s.windowBottom) {
    MoveCursor(s.textRow + 1, s.textColumn);
    return;
  }
  detail::ScrollUp(s.windowLeft, s.windowTop, s.windowRight, s.windowBottom, Attribute());
}

// Writes a character into the cell at the cursor and moves on.
void WriteCell(std::uint8_t character, char16_t letter = 0) {
  detail::State& s = S();
  detail::PutCell(s.textRow, s.textColumn, character, Attribute(), letter);
  if (s.textColumn < s.windowRight) {
    MoveCursor(s.textRow, s.textColumn + 1);
    return;
  }
  MoveCursor(s.textRow, s.windowLeft);
  LineFeed();
}

// A character beyond ASCII: its code page 437 character, or a letter the PC lacks with
// its plain letter as the character; any other sign shows as a question mark.
void WriteBeyondAscii(char32_t point) {
  if (const std::optional<std::uint8_t> pc = text::ToCodePage437(point)) {
    WriteCell(*pc);
    return;
  }
  if (point <= 0xFFFF && text::FindLatinLetter(point) != nullptr) {
    const char32_t capital = text::ToCapital(point);
    char plain = text::PlainLetters(point)[0];
    if (capital == point) plain = static_cast<char>(plain - 'a' + 'A');
    WriteCell(static_cast<std::uint8_t>(plain), static_cast<char16_t>(point));
    return;
  }
  WriteCell('?');
}

void WriteCharacter(char c) {
  detail::State& s = S();
  switch (c) {
    case '\r': MoveCursor(s.textRow, s.windowLeft); return;
    case '\n': LineFeed(); return;
    case '\b':
      if (s.textColumn > s.windowLeft) MoveCursor(s.textRow, s.textColumn - 1);
      return;
    case '\a': return;
    default: break;
  }
  WriteCell(static_cast<std::uint8_t>(c));
}

}  // namespace

void ConsoleWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || left > right || top > bottom || right > host::kTextColumns ||
      bottom > host::kTextRows) {
    return;  // an impossible window leaves the old one in place
  }
  detail::State& s = S();
  s.windowLeft = left - 1;
  s.windowTop = top - 1;
  s.windowRight = right - 1;
  s.windowBottom = bottom - 1;
  MoveCursor(s.windowTop, s.windowLeft);
}

void ConsoleClear() {
  detail::State& s = S();
  if (OnTerminal()) {
    s.host->TerminalClear();
    return;
  }
  detail::ClearCells(s.windowLeft, s.windowTop, s.windowRight, s.windowBottom, Attribute());
  MoveCursor(s.windowTop, s.windowLeft);
}

void ConsoleTextColor(int colour) { S().consoleForeground = colour & 15; }
void ConsoleTextBackground(int colour) { S().consoleBackground = colour & 7; }

void ConsoleGotoXY(int x, int y) {
  const detail::State& s = S();
  const int row = s.windowTop + y - 1;
  const int column = s.windowLeft + x - 1;
  if (x < 1 || y < 1 || row > s.windowBottom || column > s.windowRight) return;
  MoveCursor(row, column);
}

int ConsoleWhereX() { return S().textColumn - S().windowLeft + 1; }
int ConsoleWhereY() { return S().textRow - S().windowTop + 1; }

void ConsoleWrite(std::string_view written) {
  if (OnTerminal()) {
    S().host->TerminalWrite(written, S().consoleForeground);
    return;
  }
  // UTF-8; a byte that is not is written as the code page 437 character it is.
  for (std::size_t at = 0; at < written.size(); ++at) {
    const auto byte = static_cast<std::uint8_t>(written[at]);
    const std::optional<text::Decoded> d =
        byte >= 0x80 ? text::DecodeAt(written, at) : std::nullopt;
    if (!d) {
      WriteCharacter(written[at]);
      continue;
    }
    WriteBeyondAscii(d->point);
    at += d->length - 1;
  }
}

void ConsoleLineEnd() { ConsoleWrite(OnTerminal() ? "\n" : "\r\n"); }

std::uint8_t ConsoleReadKey() {
  detail::State& s = S();
  if (s.pendingScan >= 0) {
    const auto scan = static_cast<std::uint8_t>(s.pendingScan);
    s.pendingScan = -1;
    return scan;
  }
  detail::Pump(s.host->Now());
  while (s.keys.empty()) detail::Pump(host::kForever);
  const std::uint64_t k = s.keys.front();
  s.keys.pop_front();
  ++s.keysTaken;
  s.lastLetter = static_cast<char32_t>(k >> 16);
  const auto character = static_cast<std::uint8_t>(k & 0xFF);
  if (character == 0) s.pendingScan = static_cast<int>((k >> 8) & 0xFF);
  return character;
}

void ConsoleFlushKeys() {
  detail::State& s = S();
  detail::Pump(s.host->Now());
  s.keys.clear();
  s.pendingScan = -1;
}

}  // namespace kit
