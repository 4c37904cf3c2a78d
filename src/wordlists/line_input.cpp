#include "wordlists/line_input.h"

#include <cstdint>

#include "kit/kit.h"
#include "pc_keys.h"
#include "services/spoken_text.h"
#include "text/utf8.h"
#include "wordlists/not_saved_line.h"

namespace {

constexpr int kInputForeground = 14;  // yellow
constexpr int kInputBackground = 1;   // blue

void WaitForButtonsUp() {
  int x = 0, y = 0, buttons = 0;
  do {
    kit::MousePosition(x, y, buttons);
  } while (buttons != 0);
}

void ShowField(int column, int row, const std::string& text) {
  kit::ConsoleGotoXY(column, row);
  kit::ConsoleWrite(text);
}

}  // namespace

std::string LineInput(int column, int row, int maxLetters, int maxBytes) {
  kit::ConsoleFlushKeys();
  WaitForButtonsUp();
  kit::ConsoleTextColor(kInputForeground);
  kit::ConsoleTextBackground(kInputBackground);
  kit::SetTextCursorShape(0, 15);
  kit::SetTextCursor(1);
  kit::WantTyping(kit::Typing::kLine);

  std::string text;
  int letters = 0;
  for (;;) {
    int x = 0, y = 0, buttons = 0;
    kit::MousePosition(x, y, buttons);
    // Left works as Enter and right as Esc: both keep the text.
    if ((buttons & 3) != 0) {
      HideNotSaved();
      break;
    }
    if (!kit::KeyWaiting()) continue;
    const std::uint8_t key = kit::ConsoleReadKey();
    HideNotSaved();
    if (key == 0) {
      kit::ConsoleReadKey();  // the second code of an extended key: swallowed
      continue;
    }
    // Each letter is read back as it is typed, and a Backspace says what it took, so a
    // player who cannot see the field knows what it holds.
    if (key == pc_keys::kBackspace.character) {
      kit::Announce(SpokenRemoval(std::string_view(text).substr(text.size() -
                                                                text::LastCharacterLength(text))),
                    kit::Spoken::kTyped);
      if (!text.empty()) {
        text.resize(text.size() - text::LastCharacterLength(text));
        --letters;
        ShowField(column, row, std::string(static_cast<std::size_t>(maxLetters), ' '));
      }
    } else if ((key >= 32 && key <= 128) || kit::TypedLetter() != 0) {
      // A code from 128 up that no letter came with is the PC's own character.
      std::string typed;
      text::AppendUtf8(typed, kit::TypedCharacter(key));
      if (letters < maxLetters && static_cast<int>(text.size() + typed.size()) <= maxBytes) {
        text += typed;
        ++letters;
        kit::Announce(SpokenCharacter(typed), kit::Spoken::kTyped);
      }
    }
    ShowField(column, row, text);
    if (key == pc_keys::kEnter.character || key == pc_keys::kEsc.character) break;
  }

  // The cursor goes out of sight until the caller places it again.
  kit::SetTextCursor(0);
  kit::WantTyping(kit::Typing::kNone);
  return text;
}
