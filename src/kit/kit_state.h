// The kit's one state, shared by the kit's own source files only. Screens and services
// use kit.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "host.h"
#include "kit.h"

namespace kit::detail {

inline constexpr int kWidth = host::kScreenWidth;
inline constexpr int kHeight = host::kScreenHeight;
inline constexpr int kPageSize = kWidth * kHeight;
// The keyboard buffer holds this many keys; keys that arrive when it is full are lost.
inline constexpr std::size_t kKeyBufferSize = 16;
// A blank text cell: a space in light grey on black.
inline constexpr std::uint16_t kBlankCell = 0x0720;

using PageBytes = std::array<std::uint8_t, kPageSize>;

struct PointerState {
  bool visible = false;
  int x = 160;
  int y = 100;
  int buttons = 0;
  // Where the host last put the real pointer; the kit's position is this clamped to the
  // limits.
  int hostX = 160, hostY = 100;
  int minX = 0, maxX = kWidth - 1, minY = 0, maxY = kHeight - 1;
  int hotX = 0, hotY = 0;
  std::array<std::uint16_t, 16> screenMask{};
  std::array<std::uint16_t, 16> cursorMask{};
  // Buttons pressed since the last MousePosition: a tap whose press and release arrive
  // between two reads is still seen down once.
  int pressedSinceRead = 0;
  std::array<int, 3> presses{};
  std::array<int, 3> pressX{}, pressY{};
};

// Everything an input read can observe. Two equal signatures in a row mean a screen's
// polling loop went a whole pass without new input and without drawing anything.
struct ReadSignature {
  bool valid = false;
  std::uint64_t changes = 0;
  int x = 0, y = 0, buttons = 0;
  std::size_t keys = 0;
  std::uint64_t keysTaken = 0;  // a pass that took a key has something to act on
  int presses = 0;              // presses not yet collected by MouseButtonPresses
  friend bool operator==(const ReadSignature&, const ReadSignature&) = default;
};

// Each button's press count is its own kind of read: a loop that asks for the left and
// then the right button has not gone round when it asks for the right one.
enum class ReadKind {
  kPollKey,
  kMousePosition,
  kKeyWaiting,
  kLeftPresses,
  kRightPresses,
  kMiddlePresses
};
inline constexpr int kReadKinds = 6;

struct State {
  host::Host* host = nullptr;
  std::uint64_t keysTaken = 0;  // keys taken out of the buffer since Attach
  int videoMode = kTerminalMode;

  std::array<PageBytes, kPageCount> pages{};
  Palette palette{};
  int colour = 0;
  int cursorX = 0;
  int cursorY = 0;
  int hiddenPage = 1;
  int panX = 0;
  int panY = 0;

  // Current font: a private copy of the installed item.
  std::vector<std::uint8_t> font;
  int fontBaseLine = 0;
  int fontsInstalled = 0;
  bool underline = false;

  // Text screen.
  std::array<std::uint16_t, host::kTextColumns * host::kTextRows> cells{};
  std::array<char16_t, host::kTextColumns * host::kTextRows> letters{};  // host::Frame::letters
  int textRow = 0, textColumn = 0;
  bool textWrapPending = false;  // the bottom-right cell was written last
  std::uint8_t textAttribute = 0x07;
  bool textCursorVisible = false;
  int textCursorStart = 14, textCursorEnd = 15;
  // Console window, 0-based inclusive screen cells, and the console's colours.
  int windowLeft = 0, windowTop = 0, windowRight = 79, windowBottom = 24;
  int consoleForeground = 7, consoleBackground = 0;
  int pendingScan = -1;  // second code of an extended key read by ConsoleReadKey

  PointerState pointer;
  // character | scan << 8 | letter << 16: letter the character typed as text beyond
  // ASCII, 0 for every other key.
  std::deque<std::uint64_t> keys;
  char32_t lastLetter = 0;  // the letter of the key taken last
  bool capsLock = false;

  // What each kind of input read saw last time (see BeginRead).
  std::array<ReadSignature, kReadKinds> lastRead{};

  host::Micros epoch = 0;        // Now() at Attach: tick 0
  host::Micros musicEndsAt = 0;  // music plays until then

  // Change tracking: what is shown changed since the last Present, and a counter that
  // the idle detection of the input reads compares.
  bool displayDirty = true;
  std::uint64_t changeCount = 0;
};

State& S();

// The attached host's files; null while no host is attached.
inline host::FileStore* Files() {
  host::Host* host = S().host;
  return host ? &host->Files() : nullptr;
}

// Marks the shown picture as changed (page 0, palette, pan, pointer, text screen).
inline void Changed() {
  State& s = S();
  s.displayDirty = true;
  ++s.changeCount;
}

// Writes one pixel of a page, clipped; counts a change only when page 0 really changes.
inline void Plot(int page, int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  State& s = S();
  std::uint8_t& p = s.pages[page][y * kWidth + x];
  if (p == colour) return;
  p = colour;
  if (page == 0) Changed();
}

// Shows the picture if it changed since it was last shown, then gathers host input;
// `until` as host::Host::Poll.
void Pump(host::Micros until);
// Hands the picture to the host if it changed.
void Present();

// An input read of the given kind: BeginRead gathers pending input; when the read has
// nothing to hand out (no waiting key for PollKey, no counted press for the button) and
// the state is exactly as the previous read of this kind left it, the program has nothing
// to do until input arrives, so it sleeps in the host first. EndRead, after the read has taken what
// it takes (a key, press counts), remembers the state it leaves.
void BeginRead(ReadKind kind);
void EndRead(ReadKind kind);

// Pumps until the host clock reaches deadline.
void WaitUntil(host::Micros deadline);

// Text screen helpers shared by the text mode and the console.
void ClearCells(int left, int top, int right, int bottom, std::uint8_t attribute);
void ScrollUp(int left, int top, int right, int bottom, std::uint8_t attribute);
void PutCell(int row, int column, std::uint8_t character, std::uint8_t attribute,
             char16_t letter = 0);

// Resets the pointer to its start state (standard arrow, hidden, whole screen, centre).
void ResetPointer();
// Hides the pointer and gives it the standard image again (a mode change does this).
void ForgetPointer();

}  // namespace kit::detail
