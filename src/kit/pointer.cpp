// The mouse pointer: position within limits, buttons, press counts and its image.
#include <algorithm>
#include <string_view>

#include "host.h"
#include "kit/kit_state.h"

namespace kit {
namespace detail {
namespace {

// The standard pointer: an arrow with a black outline and a white body, hot spot at its
// tip. 'X' black, '#' white, '.' the picture shows through.
constexpr std::string_view kArrow[16] = {
    "X...............", "XX..............", "X#X.............", "X##X............",
    "X###X...........", "X####X..........", "X#####X.........", "X######X........",
    "X#######X.......", "X####XXXXX......", "X##X##X.........", "X#X.X##X........",
    "XX..X##X........", "X....X##X.......", ".....X##X.......", "......XX........"};

void StandardImage(PointerState& p) {
  for (int row = 0; row < 16; ++row) {
    std::uint16_t screen = 0, cursor = 0;
    for (int column = 0; column < 16; ++column) {
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << (15 - column));
      const char c = kArrow[row][column];
      if (c == '.') screen |= bit;
      if (c == '#') cursor |= bit;
    }
    p.screenMask[row] = screen;
    p.cursorMask[row] = cursor;
  }
  p.hotX = 0;
  p.hotY = 0;
}

// The kit's position follows the host's pointer within the limits.
void Follow(PointerState& p) {
  const int x = std::clamp(p.hostX, p.minX, p.maxX);
  const int y = std::clamp(p.hostY, p.minY, p.maxY);
  if (x == p.x && y == p.y) return;
  p.x = x;
  p.y = y;
  if (p.visible) Changed();
}

}  // namespace

void ForgetPointer() {
  PointerState& p = S().pointer;
  p.visible = false;
  StandardImage(p);
  Changed();
}

void ResetPointer() {
  PointerState& p = S().pointer;
  const int buttons = p.buttons;  // what the hand holds down is not the driver's to forget
  p = PointerState{};
  p.buttons = buttons;
  StandardImage(p);
  Changed();
}

}  // namespace detail

using detail::S;

int MouseInit() {
  detail::State& s = S();
  detail::ResetPointer();
  if (!s.host->MouseAvailable()) return -1;
  s.host->WarpPointer(s.pointer.x, s.pointer.y);
  return 3;
}

void MouseVisible(int on) {
  detail::PointerState& p = S().pointer;
  if (p.visible == (on != 0)) return;
  p.visible = on != 0;
  detail::Changed();
}

void MousePosition(int& x, int& y, int& buttons) {
  detail::BeginRead(detail::ReadKind::kMousePosition);
  detail::EndRead(detail::ReadKind::kMousePosition);
  S().host->PointerRead();
  detail::PointerState& p = S().pointer;
  x = p.x;
  y = p.y;
  buttons = p.buttons | p.pressedSinceRead;
  p.pressedSinceRead = 0;
}

void MouseButtonPresses(int button, int& count, int& x, int& y) {
  detail::PointerState& p = S().pointer;
  if (button < 0 || button > 2) {
    detail::Pump(S().host->Now());
    count = 0;
    x = p.x;
    y = p.y;
    return;
  }
  const auto kind =
      static_cast<detail::ReadKind>(static_cast<int>(detail::ReadKind::kLeftPresses) + button);
  detail::BeginRead(kind);
  count = p.presses[button];
  p.presses[button] = 0;
  x = p.pressX[button];
  y = p.pressY[button];
  detail::EndRead(kind);
  S().host->PointerRead();
}

void MouseLimits(int minX, int maxX, int minY, int maxY) {
  detail::PointerState& p = S().pointer;
  p.minX = std::min(minX, maxX);
  p.maxX = std::max(minX, maxX);
  p.minY = std::min(minY, maxY);
  p.maxY = std::max(minY, maxY);
  detail::Follow(p);
}

void MouseMove(int x, int y) {
  detail::State& s = S();
  detail::PointerState& p = s.pointer;
  p.hostX = std::clamp(x, p.minX, p.maxX);
  p.hostY = std::clamp(y, p.minY, p.maxY);
  detail::Follow(p);
  s.host->WarpPointer(p.hostX, p.hostY);
}

void MousePointer(const std::uint16_t* screenMask, const std::uint16_t* cursorMask, int hotX,
                  int hotY) {
  if (screenMask == nullptr || cursorMask == nullptr) return;
  detail::PointerState& p = S().pointer;
  std::copy_n(screenMask, 16, p.screenMask.begin());
  std::copy_n(cursorMask, 16, p.cursorMask.begin());
  p.hotX = hotX;
  p.hotY = hotY;
  if (p.visible) detail::Changed();
}

void MouseFinish() {
  detail::PointerState& p = S().pointer;
  if (p.visible) detail::Changed();
  p.visible = false;
}

}  // namespace kit
