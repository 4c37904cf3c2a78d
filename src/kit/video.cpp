// Video modes: the terminal the program starts from, the 80x25 text screen and the
// 320x200 graphics mode with four pages.
#include "host.h"
#include "kit/kit_state.h"

namespace kit {

using detail::S;

int GetVideoMode() { return S().videoMode; }

void SetVideoMode(int mode) {
  if (mode != kTerminalMode && mode != kTextMode && mode != kGraphicsMode) return;
  detail::State& s = S();
  s.videoMode = mode;
  s.cursorX = 0;
  s.cursorY = 0;
  s.colour = 0;
  for (auto& page : s.pages) page.fill(0);
  s.panX = 0;
  s.panY = 0;
  detail::ForgetPointer();
  if (mode == kGraphicsMode) s.palette = VgaDefaultPalette();
  if (mode == kTextMode) {
    s.cells.fill(detail::kBlankCell);
    s.letters.fill(0);
    s.textRow = 0;
    s.textColumn = 0;
    s.textAttribute = 0x07;
    s.textCursorVisible = true;
    s.windowLeft = 0;
    s.windowTop = 0;
    s.windowRight = host::kTextColumns - 1;
    s.windowBottom = host::kTextRows - 1;
  }
  detail::Changed();
}

int BestMode(int width, int height, int pages) {
  if (width > host::kScreenWidth || height > host::kScreenHeight || pages > kPageCount) {
    return -1;
  }
  return S().host->DisplayAvailable() ? kGraphicsMode : -1;
}

std::string DisplayProblem() { return S().host->DisplayProblem(); }

// Only the 25-row text screen exists.
void SetTextRows(int) {}

void ResetTextScreen() {
  detail::State& s = S();
  s.cells.fill(detail::kBlankCell);
  s.letters.fill(0);
  s.textRow = 0;
  s.textColumn = 0;
  if (s.videoMode == kTerminalMode) s.host->TerminalClear();
  detail::Changed();
}

}  // namespace kit
