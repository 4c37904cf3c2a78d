// The kit's one state, attaching to a host, and the pump that moves input in and
// pictures out.
#include <algorithm>

#include "kit/kit_state.h"
#include "kit/library.h"
#include "text/code_page_437.h"
#include "text/latin_letters.h"

namespace kit::detail {
namespace {

State state;

// Receives the host's input events inside Poll.
class Sink final : public host::InputSink {
 public:
  void Key(std::uint8_t character, std::uint8_t scan) override {
    State& s = S();
    if (s.capsLock) {
      if (character >= 'a' && character <= 'z') {
        character = static_cast<std::uint8_t>(character - 'a' + 'A');
      } else if (character >= 'A' && character <= 'Z') {
        character = static_cast<std::uint8_t>(character - 'A' + 'a');
      }
    }
    if (s.keys.size() >= kKeyBufferSize) return;  // a full buffer loses the key
    s.keys.push_back(static_cast<std::uint16_t>(character | scan << 8));
  }

  // A letter beyond ASCII is one key: its code page 437 character where the PC had one,
  // so screens that read characters see what a PC would have given them, else a blank
  // square no screen takes for anything.
  void Letter(char32_t point) override {
    State& s = S();
    if (s.capsLock)
      point = text::ToCapital(point) != point ? text::ToCapital(point) : text::ToSmall(point);
    if (s.keys.size() >= kKeyBufferSize) return;
    const std::uint8_t character = text::ToCodePage437(point).value_or(kLetterWithoutCharacter);
    s.keys.push_back(character | static_cast<std::uint64_t>(point) << 16);
  }

  void PointerAt(int x, int y) override {
    PointerState& p = S().pointer;
    p.hostX = x;
    p.hostY = y;
    const int nx = std::clamp(x, p.minX, std::max(p.minX, p.maxX));
    const int ny = std::clamp(y, p.minY, std::max(p.minY, p.maxY));
    if (nx == p.x && ny == p.y) return;
    p.x = nx;
    p.y = ny;
    if (p.visible) Changed();
  }

  void Button(int button, bool down) override {
    if (button < 0 || button > 2) return;
    PointerState& p = S().pointer;
    const int bit = 1 << button;
    if (down && !(p.buttons & bit)) {
      ++p.presses[button];
      p.pressedSinceRead |= bit;
      p.pressX[button] = p.x;
      p.pressY[button] = p.y;
    }
    p.buttons = down ? (p.buttons | bit) : (p.buttons & ~bit);
  }
};

Sink sink;

host::Frame BuildFrame(State& s) {
  host::Frame f;
  if (s.videoMode == kTextMode) {
    f.mode = host::Frame::Mode::kText;
    f.cells = s.cells.data();
    f.letters = s.letters.data();
    f.cursorRow = s.textRow;
    f.cursorColumn = s.textColumn;
    f.cursorVisible = s.textCursorVisible;
    f.cursorStart = s.textCursorStart;
    f.cursorEnd = s.textCursorEnd;
    return f;
  }
  f.mode = host::Frame::Mode::kGraphics;
  f.pixels = s.pages[0].data();
  f.palette = s.palette.data();
  f.panX = s.panX;
  f.panY = s.panY;
  const PointerState& p = s.pointer;
  f.pointerVisible = p.visible;
  f.pointerX = p.x;
  f.pointerY = p.y;
  f.hotX = p.hotX;
  f.hotY = p.hotY;
  std::copy(p.screenMask.begin(), p.screenMask.end(), f.screenMask);
  std::copy(p.cursorMask.begin(), p.cursorMask.end(), f.cursorMask);
  return f;
}

ReadSignature Signature(const State& s) {
  const PointerState& p = s.pointer;
  return {true,      s.changeCount, p.x,         p.y,
          p.buttons, s.keys.size(), s.keysTaken, p.presses[0] + p.presses[1] + p.presses[2]};
}

}  // namespace

State& S() { return state; }

void Present() {
  State& s = S();
  if (!s.displayDirty) return;
  s.displayDirty = false;
  // The terminal is the host's own business; only the two screen modes are presented.
  if (s.videoMode != kGraphicsMode && s.videoMode != kTextMode) return;
  s.host->Present(BuildFrame(s));
}

void Pump(host::Micros until) {
  // What is drawn is shown before the program waits, so a picture drawn before a tick
  // wait or an input wait is on the screen during that wait; input that changes the
  // picture (the pointer) is shown at the next pump, which follows at once.
  Present();
  S().host->Poll(until, sink);
}

void BeginRead(ReadKind kind) {
  State& s = S();
  Pump(s.host->Now());
  // A read that has something to hand out (a waiting key, counted presses) answers.
  const PointerState& p = s.pointer;
  switch (kind) {
    case ReadKind::kPollKey:
      if (!s.keys.empty()) return;
      break;
    case ReadKind::kLeftPresses:
    case ReadKind::kRightPresses:
    case ReadKind::kMiddlePresses:
      if (p.presses[static_cast<int>(kind) - static_cast<int>(ReadKind::kLeftPresses)] > 0) return;
      break;
    default: break;
  }
  if (Signature(s) == s.lastRead[static_cast<int>(kind)]) {
    // A whole pass went by with nothing new: sleep until the player does something.
    Pump(host::kForever);
  }
}

void EndRead(ReadKind kind) {
  State& s = S();
  s.lastRead[static_cast<int>(kind)] = Signature(s);
}

void WaitUntil(host::Micros deadline) {
  State& s = S();
  while (s.host->Now() < deadline) Pump(deadline);
}

}  // namespace kit::detail

namespace kit {

void Attach(host::Host& host) {
  detail::CloseAllLibraries();
  detail::State& s = detail::S();
  s = detail::State{};
  s.host = &host;
  s.epoch = host.Now();
  s.cells.fill(detail::kBlankCell);
  s.letters.fill(0);
  detail::ResetPointer();
}

void PresentNow() { detail::Present(); }

void Detach() {
  detail::CloseAllLibraries();
  detail::S() = detail::State{};
}

}  // namespace kit
