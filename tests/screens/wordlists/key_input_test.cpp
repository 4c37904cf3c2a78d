// The editor's key reading and its line input, as the text screens use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "kit/kit.h"
#include "pc_keys.h"
#include "wordlists/key_class.h"
#include "wordlists/line_input.h"

namespace {

using namespace editor_fixture;
using pc_keys::Code;

struct ReadKey {
  bool extended;
  int code;
  int keyClass;
};

// Reads keys one after another and notes what ReadKeyClass gave for each.
void ReadKeysForever(std::vector<ReadKey>& read) {
  kit::SetVideoMode(kit::kTextMode);
  for (;;) {
    bool extended = false;
    std::uint8_t code = 0;
    ReadKeyClass(extended, code);
    read.push_back({extended, code, KeyClass});
  }
}

TEST_F(EditorTest, ReadKeyClassSortsKeysAndKeepsTheClassForUnlistedOnes) {
  struct Case {
    const char* name;
    Code key;
    int keyClass;  // KeyClass after the key
  };
  const Case cases[] = {
      {"F1", pc_keys::FunctionKey(1), 1},
      {"F10", pc_keys::FunctionKey(10), 10},
      {"Enter", pc_keys::kEnter, 11},
      {"Tab", pc_keys::kTab, 12},
      {"Shift+Tab", pc_keys::kShiftTab, 13},
      {"Backspace", pc_keys::kBackspace, 14},
      {"Up", pc_keys::kUp, 15},
      {"Down", pc_keys::kDown, 16},
      {"Right", pc_keys::kRight, 17},
      {"Left", pc_keys::kLeft, 18},
      {"Delete", pc_keys::kDelete, 19},
      {"Insert", pc_keys::kInsert, 20},
      {"Home", pc_keys::kHome, 21},
      {"Esc", pc_keys::kEsc, 22},
      {"End", pc_keys::kEnd, 23},
      {"a", pc_keys::Typed('a'), 24},
      {"/", pc_keys::Typed('/'), 24},
      {"-", pc_keys::Typed('-'), 25},
      {"7", pc_keys::Typed('7'), 25},
      {"Space", pc_keys::kSpace, 26},
      {"PgUp", pc_keys::kPageUp, 27},
      {"PgDn", pc_keys::kPageDown, 28},
      // Keys of no class: KeyClass stays at the PgDn before them.
      {"Ctrl+A", pc_keys::CtrlLetter('a'), 28},
      {"F11", pc_keys::FunctionKey(11), 28},
      {"Shift+F6", pc_keys::FunctionKey(6, pc_keys::Modifier::kShift), 28},
      {"Alt+X", pc_keys::AltLetter('x'), 28},
      {"character 255", Code{255, 0}, 28},
  };
  std::vector<ReadKey> read;
  auto d = Run([&read] { ReadKeysForever(read); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = read.size();
    d->Key(c.key);
    ASSERT_EQ(read.size(), before + 1);
    const bool extended = c.key.character == 0;
    EXPECT_EQ(read.back().extended, extended);
    EXPECT_EQ(read.back().code, extended ? c.key.scan : c.key.character);
    EXPECT_EQ(read.back().keyClass, c.keyClass);
  }
}

// Line input of a word field as the editor places it: window columns 2..78, rows 2..23,
// the cursor one cell left of the field.
struct LineRun {
  bool done = false;
  std::string text;
};

void InputWordField(LineRun& run, bool readKeyFirst) {
  kit::SetVideoMode(kit::kTextMode);
  kit::ConsoleWindow(2, 2, 78, 23);
  if (readKeyFirst) kit::ConsoleReadKey();
  kit::TextLocate(10, 24);
  run.text = LineInput(25, 10, 18, 25);
  run.done = true;
  // Whatever the console writes next comes in the input colours.
  kit::ConsoleWrite("!");
  for (;;) kit::ConsoleReadKey();
}

TEST_F(EditorTest, LineInputKeepsWhatWasTypedWhicheverWayTheFieldEnds) {
  using Step = std::function<void(headless::ScreenDriver&)>;
  auto type = [](std::string text) { return Step([text](auto& d) { d.Type(text); }); };
  auto key = [](Code code) { return Step([code](auto& d) { d.Key(code); }); };
  auto click = [](int buttons) { return Step([buttons](auto& d) { d.Click(160, 100, buttons); }); };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::string text;
  };
  const Case cases[] = {
      {"Enter", {type("cat"), key(pc_keys::kEnter)}, "cat"},
      {"the 18th character is the last",
       {type("abcdefghijklmnopqrstuv"), key(pc_keys::kEnter)},
       "abcdefghijklmnopqr"},
      {"Esc keeps the text", {type("cat"), key(pc_keys::kEsc)}, "cat"},
      {"Backspace takes the last character",
       {type("cart"), key(pc_keys::kBackspace), key(pc_keys::kBackspace), type("t"),
        key(pc_keys::kEnter)},
       "cat"},
      {"Backspace on an empty field does nothing",
       {key(pc_keys::kBackspace), type("a"), key(pc_keys::kEnter)},
       "a"},
      {"room again after Backspace at the limit",
       {type("abcdefghijklmnopqr"), type("s"), key(pc_keys::kBackspace), type("z"),
        key(pc_keys::kEnter)},
       "abcdefghijklmnopqz"},
      {"extended keys are swallowed",
       {type("a"), key(pc_keys::kLeft), key(pc_keys::FunctionKey(1)), key(pc_keys::kDelete),
        type("b"), key(pc_keys::kEnter)},
       "ab"},
      {"control codes are ignored",
       {type("a"), key(pc_keys::kTab), key(pc_keys::CtrlLetter('a')), type("b"),
        key(pc_keys::kEnter)},
       "ab"},
      {"codes up to 128 are taken, as the PC's characters in UTF-8, higher ones not",
       {key(Code{128, 0}), key(Code{129, 0}), key(Code{200, 0}), key(pc_keys::kEnter)},
       "\xC3\x87"},
      {"letters as the keyboard types them", {type("größe"), key(pc_keys::kEnter)}, "größe"},
      {"letters the PC never had", {type("łódź"), key(pc_keys::kEnter)}, "łódź"},
      {"Backspace takes a whole letter",
       {type("groß"), key(pc_keys::kBackspace), type("s"), key(pc_keys::kEnter)},
       "gros"},
      {"the field's 25 bytes hold 12 letters of two bytes",
       {type("ääääääääääääää"), key(pc_keys::kEnter)},
       "ääääääääääää"},
      {"a letter that no longer fits is left out, a shorter one still taken",
       {type("äääääääabcdefghijäx"), key(pc_keys::kEnter)},
       "äääääääabcdefghijx"},
      {"spaces and capitals as typed", {type("Big Cat"), key(pc_keys::kEnter)}, "Big Cat"},
      {"a left click ends the field like Enter", {type("ca"), click(1)}, "ca"},
      {"a right click ends the field like Esc", {type("ca"), click(2)}, "ca"},
      {"Enter at once gives an empty text", {key(pc_keys::kEnter)}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineRun run;
    auto d = Run([&run] { InputWordField(run, false); });
    for (const Step& step : c.steps) {
      ASSERT_FALSE(run.done);
      step(*d);
    }
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.text, c.text);
  }
}

TEST_F(EditorTest, LineInputEchoesInYellowOnBlueAndBlanksTheFieldOnBackspace) {
  LineRun run;
  auto d = Run([&run] { InputWordField(run, false); });
  const auto& frame = d->Host().LastTextFrame();
  ASSERT_TRUE(frame.has_value());
  // Before the first key the cursor stands where the caller put it.
  EXPECT_TRUE(frame->cursorVisible);
  EXPECT_EQ(frame->cursorRow, 10);
  EXPECT_EQ(frame->cursorColumn, 24);

  d->Type("abc");
  EXPECT_TRUE(ShowsText(*d, 10, 25, "abc", kYellow, kBlue));
  // The rest of the field has not been written yet.
  EXPECT_TRUE(ShowsText(*d, 10, 28, " ", 7, kBlack));
  EXPECT_EQ(d->Host().LastTextFrame()->cursorColumn, 28);
  EXPECT_TRUE(d->Host().LastTextFrame()->cursorVisible);

  d->Key(pc_keys::kBackspace);
  // The whole field of 18 cells is blanked in the input colours, the text written again.
  EXPECT_TRUE(ShowsText(*d, 10, 25, "ab" + std::string(16, ' '), kYellow, kBlue));
  EXPECT_TRUE(ShowsText(*d, 10, 43, " ", 7, kBlack));
  EXPECT_EQ(d->Host().LastTextFrame()->cursorColumn, 27);

  d->Key(pc_keys::kEnter);
  ASSERT_TRUE(run.done);
  EXPECT_FALSE(d->Host().LastTextFrame()->cursorVisible);
  // The console keeps the input colours: "!" follows the text.
  EXPECT_TRUE(ShowsText(*d, 10, 27, "!", kYellow, kBlue));
}

TEST_F(EditorTest, LineInputDropsWaitingKeysAndWaitsOutAHeldButton) {
  LineRun run;
  auto d = Run([&run] { InputWordField(run, true); });
  // The button goes down before the input starts and is still held when it does.
  d->Press(1);
  // Two keys arrive together: the first is read before the input, the second was waiting
  // when it started and is dropped.
  d->Host().QueueKey('x', pc_keys::ScanForCharacter('x'));
  d->Host().QueueKey('z', pc_keys::ScanForCharacter('z'));
  d->RunUntilIdle();
  EXPECT_FALSE(run.done);
  d->Release();
  d->Type("ab");
  EXPECT_FALSE(run.done);
  d->Press(1);
  ASSERT_TRUE(run.done);
  EXPECT_EQ(run.text, "ab");
}

}  // namespace
