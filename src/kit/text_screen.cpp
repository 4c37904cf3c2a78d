// The 80x25 text screen: cells of character and attribute, and its cursor.
#include <algorithm>

#include "host.h"
#include "kit/kit_state.h"

namespace kit {
namespace detail {

namespace {
constexpr int kColumns = host::kTextColumns;
constexpr int kRows = host::kTextRows;

std::uint16_t Cell(std::uint8_t character, std::uint8_t attribute) {
  return static_cast<std::uint16_t>(character | attribute << 8);
}
}  // namespace

void PutCell(int row, int column, std::uint8_t character, std::uint8_t attribute, char16_t letter) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
  std::uint16_t& cell = S().cells[row * kColumns + column];
  char16_t& cellLetter = S().letters[row * kColumns + column];
  const std::uint16_t value = Cell(character, attribute);
  if (cell == value && cellLetter == letter) return;
  cell = value;
  cellLetter = letter;
  Changed();
}

void ClearCells(int left, int top, int right, int bottom, std::uint8_t attribute) {
  for (int row = std::max(top, 0); row <= std::min(bottom, kRows - 1); ++row) {
    for (int column = std::max(left, 0); column <= std::min(right, kColumns - 1); ++column) {
      PutCell(row, column, ' ', attribute);
    }
  }
}

void ScrollUp(int left, int top, int right, int bottom, std::uint8_t attribute) {
  left = std::max(left, 0);
  right = std::min(right, kColumns - 1);
  top = std::max(top, 0);
  bottom = std::min(bottom, kRows - 1);
  auto& cells = S().cells;
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const std::uint16_t below = cells[(row + 1) * kColumns + column];
      PutCell(row, column, static_cast<std::uint8_t>(below & 0xFF),
              static_cast<std::uint8_t>(below >> 8), S().letters[(row + 1) * kColumns + column]);
    }
  }
  ClearCells(left, bottom, right, bottom, attribute);
}

}  // namespace detail

using detail::S;

void TextLocate(int row, int column) {
  detail::State& s = S();
  const int r = std::clamp(row, 0, host::kTextRows - 1);
  const int c = std::clamp(column, 0, host::kTextColumns - 1);
  s.textWrapPending = false;
  if (r == s.textRow && c == s.textColumn) return;
  s.textRow = r;
  s.textColumn = c;
  detail::Changed();
}

void TextAttributes(int foreground, int background, int blink) {
  S().textAttribute =
      static_cast<std::uint8_t>((foreground & 15) | (background & 7) << 4 | (blink ? 0x80 : 0));
}

void TextString(std::string_view text, int n) {
  detail::State& s = S();
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(std::max(n, 0)));
  for (std::size_t i = 0; i < count; ++i) {
    if (s.textWrapPending) {
      // The last cell was written: only the next character moves the screen up a line,
      // so a frame drawn cell by cell can fill the bottom-right corner.
      detail::ScrollUp(0, 0, host::kTextColumns - 1, host::kTextRows - 1, 0x07);
      s.textWrapPending = false;
      s.textColumn = 0;
    }
    detail::PutCell(s.textRow, s.textColumn, static_cast<std::uint8_t>(text[i]), s.textAttribute);
    if (++s.textColumn < host::kTextColumns) continue;
    if (s.textRow < host::kTextRows - 1) {
      s.textColumn = 0;
      ++s.textRow;
    } else {
      s.textColumn = host::kTextColumns - 1;
      s.textWrapPending = true;
    }
  }
  if (count > 0) detail::Changed();  // the cursor moved
}

void SetTextCursor(int on) {
  detail::State& s = S();
  if (s.textCursorVisible == (on != 0)) return;
  s.textCursorVisible = on != 0;
  detail::Changed();
}

void SetTextCursorShape(int start, int end) {
  detail::State& s = S();
  s.textCursorStart = std::clamp(start, 0, 15);
  s.textCursorEnd = std::clamp(end, 0, 15);
  detail::Changed();
}

std::uint16_t TextCell(int row, int column) {
  if (row < 0 || row >= host::kTextRows || column < 0 || column >= host::kTextColumns) return 0;
  return S().cells[row * host::kTextColumns + column];
}

}  // namespace kit
