#include "wordlists/not_saved_line.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/not_saved.h"
#include "kit/kit.h"
#include "kit/text_colours.h"
#include "services/screen_text.h"
#include "translation/translation.h"
#include "wordlists/editor_text.h"

namespace {

// Row 19 is free on both editor screens, right under the two instruction rows (17 and
// 18, empty by the time the question is asked), and starts where they start. Light red on
// black is the screens' own colour for a warning (the BackSpace note, "ESC to EXIT").
constexpr int kRow = 19;
constexpr int kColumn = 15;
// The window's last column is 77: the line is cut to fit rather than wrap.
constexpr std::size_t kWidest = 77 - kColumn + 1;

// The cells the line covers, as they were: put back exactly when it goes.
std::vector<std::uint16_t> covered;

}  // namespace

void ShowIfNotSaved(int writeResult, std::string_view fileName) {
  if (writeResult == 0) return;
  HideNotSaved();
  std::string line = FormatText(Tr("Not saved: %s"), {WhyNotSaved(writeResult, fileName)});
  if (line.size() > kWidest) line.resize(kWidest);
  for (std::size_t i = 0; i < line.size(); ++i) {
    covered.push_back(kit::TextCell(kRow, kColumn + static_cast<int>(i)));
  }
  WriteTextAt(kColumn, kRow, text_colour::kLightRed, text_colour::kBlack, 0, line);
  kit::Announce(line, kit::Spoken::kNews);
}

void HideNotSaved() {
  if (covered.empty()) return;
  // Taking the line away leaves the cursor where the field being typed has it.
  const int x = kit::ConsoleWhereX();
  const int y = kit::ConsoleWhereY();
  for (std::size_t i = 0; i < covered.size(); ++i) {
    const std::uint16_t cell = covered[i];
    const int attribute = cell >> 8;
    WriteTextAt(kColumn + static_cast<int>(i), kRow, attribute & 15, (attribute >> 4) & 7,
                attribute >> 7, std::string(1, static_cast<char>(cell & 0xFF)));
  }
  covered.clear();
  kit::ConsoleGotoXY(x, y);
}
