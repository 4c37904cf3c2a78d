// The PC key codes that hosts translate to and tests type with.
#include <gtest/gtest.h>

#include "pc_keys.h"

namespace {

using pc_keys::Code;
using pc_keys::Modifier;

TEST(PcKeys, NamedKeysWithTheirModifiers) {
  struct Case {
    const char* name;
    Modifier modifier;
    Code code;
  };
  const Case cases[] = {
      {"Esc", Modifier::kNone, {27, 1}},       {"Enter", Modifier::kNone, {13, 28}},
      {"Backspace", Modifier::kNone, {8, 14}}, {"Tab", Modifier::kShift, {0, 15}},
      {"F1", Modifier::kNone, {0, 59}},        {"F10", Modifier::kNone, {0, 68}},
      {"F1", Modifier::kShift, {0, 84}},       {"F10", Modifier::kShift, {0, 93}},
      {"F1", Modifier::kCtrl, {0, 94}},        {"F10", Modifier::kCtrl, {0, 103}},
      {"F1", Modifier::kAlt, {0, 104}},        {"F10", Modifier::kAlt, {0, 113}},
      {"F11", Modifier::kNone, {0, 133}},      {"F12", Modifier::kNone, {0, 134}},
      {"F11", Modifier::kShift, {0, 135}},     {"F12", Modifier::kShift, {0, 136}},
      {"Home", Modifier::kNone, {0, 71}},      {"Up", Modifier::kNone, {0, 72}},
      {"PageUp", Modifier::kNone, {0, 73}},    {"Left", Modifier::kNone, {0, 75}},
      {"Right", Modifier::kNone, {0, 77}},     {"End", Modifier::kNone, {0, 79}},
      {"Down", Modifier::kNone, {0, 80}},      {"PageDown", Modifier::kNone, {0, 81}},
      {"Insert", Modifier::kNone, {0, 82}},    {"Delete", Modifier::kNone, {0, 83}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto code = pc_keys::Named(c.name, c.modifier);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->character, c.code.character);
    EXPECT_EQ(code->scan, c.code.scan);
  }
  EXPECT_FALSE(pc_keys::Named("F13").has_value());
}

TEST(PcKeys, TypedCharactersAndControlLetters) {
  EXPECT_EQ(pc_keys::Typed('q'), (Code{'q', 16}));
  EXPECT_EQ(pc_keys::Typed('Q'), (Code{'Q', 16}));
  EXPECT_EQ(pc_keys::Typed('1'), (Code{'1', 2}));
  EXPECT_EQ(pc_keys::Typed('0'), (Code{'0', 11}));
  EXPECT_EQ(pc_keys::Typed(' '), (Code{' ', 57}));
  EXPECT_EQ(pc_keys::Typed('?'), (Code{'?', 53}));
  EXPECT_EQ(pc_keys::CtrlLetter('a'), (Code{1, 30}));
  EXPECT_EQ(pc_keys::CtrlLetter('Z'), (Code{26, 44}));
  EXPECT_EQ(pc_keys::AltLetter('x'), (Code{0, 45}));
  EXPECT_EQ(pc_keys::AltDigit('1'), (Code{0, 120}));
  EXPECT_EQ(pc_keys::AltDigit('0'), (Code{0, 129}));
}

}  // namespace
