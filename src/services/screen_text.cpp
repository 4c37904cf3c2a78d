#include "services/screen_text.h"

#include <string>

#include "facts/game_files.h"
#include "kit/kit.h"
#include "text/latin_letters.h"
#include "text/utf8.h"
#include "translation/translation.h"

void DrawText(int x, int y, int colour, std::string_view text) {
  kit::SetColor(colour);
  kit::MoveTo(x, y);
  kit::DrawFontString(text, static_cast<int>(text.size()));
}

void DrawTranslatedText(int x, int y, int colour, std::string_view english) {
  const std::string_view shown = Tr(english);
  if (shown != english) {
    const int englishWidth = kit::FontStringWidth(english, static_cast<int>(english.size()));
    const int shownWidth = kit::FontStringWidth(shown, static_cast<int>(shown.size()));
    x += (englishWidth - shownWidth) / 2;
  }
  DrawText(x, y, colour, shown);
}

void DrawTextUpper(int x, int y, int colour, std::string_view text) {
  std::string upper;
  if (text::IsValidUtf8(text)) {
    for (const char32_t c : text::DecodeUtf8(text)) text::AppendUtf8(upper, text::ToCapital(c));
  } else {
    upper = text;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  DrawText(x, y, colour, upper);
}

void WriteTextAt(int column, int row, int foreground, int background, int blink,
                 std::string_view text) {
  kit::TextLocate(row, column);
  kit::TextAttributes(foreground, background, blink);
  kit::TextString(text, static_cast<int>(text.size()));
}

void DrawTextBorder(int colour) {
  constexpr std::string_view kShade = "\xB2";
  constexpr int kLastRow = 24;
  constexpr int kLastColumn = 79;
  kit::TextAttributes(colour, 0, 0);
  auto cell = [&](int row, int column) {
    kit::TextLocate(row, column);
    kit::TextString(kShade, 1);
  };
  for (int column = 0; column <= kLastColumn; ++column) cell(0, column);
  for (int column = 0; column <= kLastColumn; ++column) cell(kLastRow, column);
  for (int row = 1; row < kLastRow; ++row) cell(row, 0);
  for (int row = 1; row < kLastRow; ++row) cell(row, kLastColumn);
}

LoadedFont LoadFont(std::string_view itemName) {
  LoadedFont font;
  font.library = kit::OpenLibrary(game_files::kFontLibrary);
  const std::int32_t found = kit::FindLibraryEntry(itemName, font.library);
  // A missing item or library leaves the current font as it is: there is nothing to read.
  if (found <= 0) return font;
  font.size = static_cast<std::uint16_t>(found & 0xFFFF);
  font.block.assign(font.size, 0);
  kit::ReadBytes(font.block.data(), font.size, font.library);
  if (font.size > 0) kit::InstallFont(font.block);
  return font;
}

void ReleaseFont(LoadedFont& font) {
  font.block.clear();
  font.block.shrink_to_fit();
  font.size = 0;
  if (font.library != 0) kit::CloseFile(font.library);
  font.library = 0;
}
