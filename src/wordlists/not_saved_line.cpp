#include "wordlists/not_saved_line.h"

#include <string>

#include "data/not_saved.h"
#include "services/kit/kit.h"
#include "services/screen_text.h"
#include "wordlists/editor_text.h"

namespace {

// Row 19 is free on both editor screens, right under the two instruction rows (17 and
// 18, empty by the time the question is asked), and starts where they start. Light red on
// black is the screens' own colour for a warning (the BackSpace note, "ESC to EXIT").
constexpr int kRow = 19;
constexpr int kColumn = 15;
// The window's last column is 77: the line is cut to fit rather than wrap.
constexpr std::size_t kWidest = 77 - kColumn + 1;

std::size_t shownLength = 0;

}  // namespace

void ShowIfNotSaved(int writeResult, std::string_view fileName) {
  if (writeResult == 0) return;
  HideNotSaved();
  std::string line = "Not saved: " + WhyNotSaved(writeResult, fileName);
  if (line.size() > kWidest) line.resize(kWidest);
  WriteTextAt(kColumn, kRow, kLightRed, kBlack, 0, line);
  shownLength = line.size();
}

void HideNotSaved() {
  if (shownLength == 0) return;
  // Taking the line away leaves the cursor where the field being typed has it.
  const int x = kit::ConsoleWhereX();
  const int y = kit::ConsoleWhereY();
  ClearCells(kColumn, kRow, static_cast<int>(shownLength));
  shownLength = 0;
  kit::ConsoleGotoXY(x, y);
}
