// Browser key-down events -> PC key codes.
#include "dom_keys.h"

#include <gtest/gtest.h>

namespace web {
namespace {

using pc_keys::Code;

struct KeyCase {
  const char* what;
  DomKeyDown press;
  std::optional<Code> expected;
  char32_t letter = 0;  // a letter beyond ASCII comes as itself too
};

DomKeyDown Key(std::string_view key, std::string_view code = "") { return DomKeyDown{key, code}; }
DomKeyDown With(DomKeyDown press, bool shift, bool ctrl, bool alt, bool altGraph = false,
                bool caps = false) {
  press.shift = shift;
  press.ctrl = ctrl;
  press.alt = alt;
  press.altGraph = altGraph;
  press.capsLock = caps;
  return press;
}

TEST(DomKeys, Table) {
  const KeyCase cases[] = {
      {"Esc", Key("Escape", "Escape"), Code{27, 1}},
      {"Enter", Key("Enter", "Enter"), Code{13, 28}},
      {"keypad Enter", Key("Enter", "NumpadEnter"), Code{13, 28}},
      {"Ctrl+Enter", With(Key("Enter", "Enter"), false, true, false), Code{10, 28}},
      {"Backspace", Key("Backspace", "Backspace"), Code{8, 14}},
      {"Shift+Tab", With(Key("Tab", "Tab"), true, false, false), Code{0, 15}},
      {"F1", Key("F1", "F1"), Code{0, 59}},
      {"F4", Key("F4", "F4"), Code{0, 62}},
      {"Shift+F1", With(Key("F1", "F1"), true, false, false), Code{0, 84}},
      {"Up", Key("ArrowUp", "ArrowUp"), Code{0, 72}},
      {"Down", Key("ArrowDown", "ArrowDown"), Code{0, 80}},
      {"Left", Key("ArrowLeft", "ArrowLeft"), Code{0, 75}},
      {"keypad 8 with Num Lock off", Key("ArrowUp", "Numpad8"), Code{0, 72}},
      {"keypad 8 with Num Lock on", Key("8", "Numpad8"), Code{'8', 9}},
      {"Delete", Key("Delete", "Delete"), Code{0, 83}},
      {"PgDn", Key("PageDown", "PageDown"), Code{0, 81}},
      {"Space", Key(" ", "Space"), Code{32, 57}},
      {"a", Key("a", "KeyA"), Code{'a', 30}},
      {"Shift+a", With(Key("A", "KeyA"), true, false, false), Code{'A', 30}},
      {"Caps Lock on: the game applies its own",
       With(Key("A", "KeyA"), false, false, false, false, true), Code{'a', 30}},
      {"Caps Lock and Shift", With(Key("a", "KeyA"), true, false, false, false, true),
       Code{'A', 30}},
      {"a French keyboard's A key types q", Key("q", "KeyA"), Code{'q', 16}},
      {"é", Key("\xC3\xA9", "Digit2"), Code{0x82, 0}, U'é'},
      {"ł, which the PC has not", Key("\xC5\x82", "KeyL"), Code{0, 0}, U'ł'},
      {"Ctrl+A", With(Key("a", "KeyA"), false, true, false), Code{1, 30}},
      {"Ctrl+Z by the physical key", With(Key("w", "KeyZ"), false, true, false), Code{26, 44}},
      {"Alt+X", With(Key("x", "KeyX"), false, false, true), Code{0, 45}},
      {"Alt+1", With(Key("1", "Digit1"), false, false, true), Code{0, 120}},
      {"AltGr+Q types @", With(Key("@", "KeyQ"), false, true, true, true), Code{'@', 3}},
      {"Ctrl+digit types nothing", With(Key("5", "Digit5"), false, true, false), std::nullopt},
      {"Alt+F4 has a PC code", With(Key("F4", "F4"), false, false, true), Code{0, 107}},
      {"a modifier alone", With(Key("Shift", "ShiftLeft"), true, false, false), std::nullopt},
      {"a dead key", Key("Dead", "BracketLeft"), std::nullopt},
      {"a character the PC has not", Key("\xE2\x82\xAC", "KeyE"), std::nullopt},
      {"a key the PC has not", Key("AudioVolumeUp", "AudioVolumeUp"), std::nullopt},
      {"no key at all", Key("", ""), std::nullopt},
  };
  for (const KeyCase& c : cases) {
    const std::optional<host_common::TypedKey> typed = TranslateKeyDown(c.press);
    ASSERT_EQ(typed.has_value(), c.expected.has_value()) << c.what;
    if (!typed) continue;
    EXPECT_EQ(typed->code, *c.expected) << c.what;
    EXPECT_EQ(typed->letter, c.letter) << c.what;
  }
}

}  // namespace
}  // namespace web
