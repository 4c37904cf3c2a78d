#include "frame_image.h"

#include "console_font.h"

namespace host_common {
namespace {

constexpr std::array<std::uint32_t, 16> kTextColours = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

}  // namespace

std::uint32_t TextColour(int colour) { return kTextColours[colour & 15]; }

Rgb TextRgb(int colour) {
  const std::uint32_t c = TextColour(colour);
  return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
          static_cast<std::uint8_t>(c)};
}

void ComposeIndices(const host::Frame& frame, std::span<std::uint8_t> out) {
  constexpr long kPage = static_cast<long>(kGraphicsWidth) * kGraphicsHeight;
  if (out.size() < static_cast<std::size_t>(kPage)) return;
  // Page 0 read from the pan offset on, as one run of memory; whatever lies past the
  // page shows colour 0.
  const long start = static_cast<long>(frame.panY) * kGraphicsWidth + frame.panX;
  for (long i = 0; i < kPage; ++i) {
    const long offset = start + i;
    out[i] = offset >= 0 && offset < kPage ? frame.pixels[offset] : 0;
  }

  if (!frame.pointerVisible) return;
  const int left = frame.pointerX - frame.hotX;
  const int top = frame.pointerY - frame.hotY;
  for (int r = 0; r < 16; ++r) {
    const int y = top + r;
    if (y < 0 || y >= kGraphicsHeight) continue;
    for (int c = 0; c < 16; ++c) {
      const int x = left + c;
      if (x < 0 || x >= kGraphicsWidth) continue;
      const int bit = 15 - c;
      std::uint8_t& p = out[y * kGraphicsWidth + x];
      if (!((frame.screenMask[r] >> bit) & 1)) p = 0;
      if ((frame.cursorMask[r] >> bit) & 1) p ^= 0xFF;
    }
  }
}

std::array<std::uint32_t, 256> PaletteColours(const host::Frame& frame) {
  std::array<std::uint32_t, 256> colours;
  for (int i = 0; i < 256; ++i) {
    const std::uint8_t* rgb = frame.palette + i * 3;
    colours[i] = 0xFF000000u | (std::uint32_t{Widen6(rgb[0])} << 16) |
                 (std::uint32_t{Widen6(rgb[1])} << 8) | Widen6(rgb[2]);
  }
  return colours;
}

void ComposeGraphics(const host::Frame& frame, std::span<std::uint32_t> out) {
  std::array<std::uint8_t, kGraphicsWidth * kGraphicsHeight> shown;
  ComposeIndices(frame, shown);
  const std::array<std::uint32_t, 256> colours = PaletteColours(frame);
  for (std::size_t i = 0; i < shown.size() && i < out.size(); ++i) out[i] = colours[shown[i]];
}

void ComposeTextCell(const host::Frame& frame, int row, int column, bool blinkOn, bool cursorOn,
                     const std::array<std::uint32_t, 16>& colours, std::span<std::uint32_t> out) {
  if (out.size() < static_cast<std::size_t>(kTextWidth) * kTextHeight) return;
  const std::uint16_t cell = frame.cells[row * host::kTextColumns + column];
  const std::uint8_t character = cell & 0xFF;
  const std::uint8_t attribute = cell >> 8;
  const bool blinks = attribute & 0x80;
  const std::uint32_t background = colours[(attribute >> 4) & 7];
  const std::uint32_t foreground = blinks && !blinkOn ? background : colours[attribute & 15];
  const bool cursorHere =
      frame.cursorVisible && cursorOn && row == frame.cursorRow && column == frame.cursorColumn;
  const char16_t letter = frame.letters ? frame.letters[row * host::kTextColumns + column] : 0;
  const std::uint8_t* glyph = letter != 0 ? ConsoleLetterGlyph(letter) : nullptr;
  if (glyph == nullptr) glyph = kConsoleFont8x16[character];
  for (int line = 0; line < kCellHeight; ++line) {
    std::uint32_t* p = &out[(row * kCellHeight + line) * kTextWidth + column * kCellWidth];
    // The hardware cursor fills its scan lines in the cell's foreground colour, whatever
    // the blink phase of the character.
    if (cursorHere && line >= frame.cursorStart && line <= frame.cursorEnd) {
      for (int i = 0; i < kCellWidth; ++i) p[i] = colours[attribute & 15];
      continue;
    }
    const std::uint8_t bits = glyph[line];
    for (int i = 0; i < kCellWidth; ++i) p[i] = (bits >> (7 - i)) & 1 ? foreground : background;
  }
}

void ComposeTextCell(const host::Frame& frame, int row, int column, bool blinkOn, bool cursorOn,
                     std::span<std::uint32_t> out) {
  ComposeTextCell(frame, row, column, blinkOn, cursorOn, kTextColours, out);
}

void ComposeText(const host::Frame& frame, bool blinkOn, bool cursorOn,
                 std::span<std::uint32_t> out) {
  for (int row = 0; row < host::kTextRows; ++row) {
    for (int column = 0; column < host::kTextColumns; ++column) {
      ComposeTextCell(frame, row, column, blinkOn, cursorOn, kTextColours, out);
    }
  }
}

}  // namespace host_common
