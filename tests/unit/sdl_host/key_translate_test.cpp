// SDL key events -> PC key codes.
#include "key_translate.h"

#include <gtest/gtest.h>

namespace sdl {
namespace {

struct KeyCase {
  const char* what;
  SDL_Keycode key;
  Uint16 mod;
  KeyAction action;
  pc_keys::Code code;
  bool swallow;
};

TEST(KeyTranslate, KeyDownTable) {
  using pc_keys::Code;
  const KeyCase cases[] = {
      {"Esc", SDLK_ESCAPE, KMOD_NONE, KeyAction::kKey, {27, 1}, true},
      {"Enter", SDLK_RETURN, KMOD_NONE, KeyAction::kKey, {13, 28}, true},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, KeyAction::kKey, {13, 28}, true},
      {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, KeyAction::kKey, {10, 28}, true},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, KeyAction::kKey, {8, 14}, true},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, KeyAction::kKey, {0, 15}, true},
      {"F1", SDLK_F1, KMOD_NONE, KeyAction::kKey, {0, 59}, true},
      {"F4", SDLK_F4, KMOD_NONE, KeyAction::kKey, {0, 62}, true},
      {"Shift+F1", SDLK_F1, KMOD_RSHIFT, KeyAction::kKey, {0, 84}, true},
      {"Up", SDLK_UP, KMOD_NONE, KeyAction::kKey, {0, 72}, true},
      {"Delete", SDLK_DELETE, KMOD_NONE, KeyAction::kKey, {0, 83}, true},
      {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, KeyAction::kKey, {0, 81}, true},
      {"keypad 8, Num Lock off", SDLK_KP_8, KMOD_NONE, KeyAction::kKey, {0, 72}, true},
      {"keypad 8, Num Lock on: text", SDLK_KP_8, KMOD_NUM, KeyAction::kNone, {}, false},
      {"Ctrl+A", SDLK_a, KMOD_LCTRL, KeyAction::kKey, {1, 30}, true},
      {"Ctrl+Z", SDLK_z, KMOD_RCTRL, KeyAction::kKey, {26, 44}, true},
      {"Alt+X", SDLK_x, KMOD_LALT, KeyAction::kKey, {0, 45}, true},
      {"Alt+1", SDLK_1, KMOD_LALT, KeyAction::kKey, {0, 120}, true},
      {"AltGr+Q types text", SDLK_q, KMOD_RALT, KeyAction::kNone, {}, false},
      {"AltGr (Ctrl+Alt on Windows) types text",
       SDLK_q,
       KMOD_LCTRL | KMOD_RALT,
       KeyAction::kNone,
       {},
       false},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, KeyAction::kToggleFullscreen, {}, true},
      // F12 is the host's, with any modifier: the game never sees it.
      {"F12", SDLK_F12, KMOD_NONE, KeyAction::kToggleSpeech, {}, true},
      {"Shift+F12", SDLK_F12, KMOD_LSHIFT, KeyAction::kToggleSpeech, {}, true},
      {"F11 goes to the game", SDLK_F11, KMOD_NONE, KeyAction::kKey, {0, 133}, true},
      {"plain letter: text follows", SDLK_a, KMOD_NONE, KeyAction::kNone, {}, false},
      {"Shift+letter: text follows", SDLK_a, KMOD_LSHIFT, KeyAction::kNone, {}, false},
      {"Ctrl+digit types nothing", SDLK_5, KMOD_LCTRL, KeyAction::kNone, {}, true},
      {"a modifier alone", SDLK_LSHIFT, KMOD_LSHIFT, KeyAction::kNone, {}, false},
  };
  for (const KeyCase& c : cases) {
    const KeyDownResult r = TranslateKeyDown(c.key, c.mod);
    EXPECT_EQ(r.action, c.action) << c.what;
    if (c.action == KeyAction::kKey) {
      EXPECT_EQ(r.code, c.code) << c.what;
    }
    EXPECT_EQ(r.swallowText, c.swallow) << c.what;
  }
}

struct TextCase {
  const char* utf8;
  bool caps;
  std::vector<host_common::TypedKey> expected;
};

TEST(KeyTranslate, TextTable) {
  const TextCase cases[] = {
      {"a", false, {{{'a', 30}}}},
      {"A", false, {{{'A', 30}}}},
      {"A", true, {{{'a', 30}}}},  // Caps Lock on: the game applies its own
      {"a", true, {{{'A', 30}}}},
      {"7", true, {{{'7', 8}}}},  // Caps Lock leaves other keys alone
      {"?", false, {{{'?', 53}}}},
      // Letters beyond ASCII come as letters, with their PC character where it has one.
      {"\xC3\xA9", false, {{{0x82, 0}, U'é'}}},
      {"\xC3\x89", true, {{{0x82, 0}, U'é'}}},  // Caps Lock swaps them back too
      {"\xC5\x82", false, {{{0, 0}, U'ł'}}},    // ł: no PC character
      {"\xC3\x9F", false, {{{0xE1, 0}, U'ß'}}},
      {"e\xCC\x81", false, {{{0x82, 0}, U'é'}}},  // e and a combining acute: one letter
      {"\xC2\xA3", false, {{{0x9C, 0}, U'£'}}},   // a sign the PC has
      {"\xE2\x82\xAC", false, {}},                // € has no PC character and is no letter
      {"\xD0\xB6", false, {}},                    // nor is ж a letter of the board
      {"\xFF"
       "b",
       false,
       {{{'b', 48}}}},      // a stray byte is skipped
      {"\xC3", false, {}},  // cut short
      {"ab", false, {{{'a', 30}}, {{'b', 48}}}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(host_common::TranslateText(c.utf8, c.caps), c.expected)
        << c.utf8 << " caps " << c.caps;
  }
}

}  // namespace
}  // namespace sdl
