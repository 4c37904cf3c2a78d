// The text console in its window, the text screen, and console output in the terminal.
#include <string>

#include "kit/kit_state.h"
#include "kit_fixture.h"

namespace {

std::string Row(int row, int from, int count) {
  std::string s;
  for (int c = from; c < from + count; ++c)
    s.push_back(static_cast<char>(kit::TextCell(row, c) & 0xFF));
  return s;
}

class Console : public HeadlessKitTest {
 protected:
  void SetUp() override {
    HeadlessKitTest::SetUp();
    kit::SetVideoMode(kit::kTextMode);
  }
};

TEST_F(Console, WritesWrapAtTheWindowEdgeAndScrollInsideIt) {
  kit::ConsoleWindow(11, 3, 15, 4);  // columns 10..14, rows 2..3 of the screen
  kit::ConsoleTextColor(14);
  kit::ConsoleTextBackground(1);
  kit::ConsoleClear();
  EXPECT_EQ(kit::TextCell(2, 10), ' ' | 0x1E << 8);
  EXPECT_EQ(kit::TextCell(2, 9), 0x0720);  // outside the window nothing changed

  kit::ConsoleWrite("abcdefg");
  EXPECT_EQ(Row(2, 10, 5), "abcde");
  EXPECT_EQ(Row(3, 10, 5), "fg   ");
  EXPECT_EQ(kit::ConsoleWhereX(), 3);
  EXPECT_EQ(kit::ConsoleWhereY(), 2);

  kit::ConsoleWrite("hijkl");  // fills the last line exactly: the window scrolls
  EXPECT_EQ(Row(2, 10, 5), "fghij");
  EXPECT_EQ(Row(3, 10, 5), "kl   ");
  EXPECT_EQ(kit::TextCell(3, 14), ' ' | 0x1E << 8);  // the new line is cleared in colour
  EXPECT_EQ(Row(2, 9, 1), " ");
  EXPECT_EQ(Row(4, 10, 5), "     ");

  kit::ConsoleLineEnd();
  kit::ConsoleLineEnd();
  EXPECT_EQ(Row(2, 10, 5), "     ");
  EXPECT_EQ(kit::ConsoleWhereX(), 1);
  EXPECT_EQ(kit::ConsoleWhereY(), 2);
}

TEST_F(Console, GotoXYIsRelativeToTheWindowAndIgnoresPlacesOutsideIt) {
  kit::ConsoleWindow(2, 2, 79, 24);
  kit::ConsoleGotoXY(3, 4);
  EXPECT_EQ(kit::ConsoleWhereX(), 3);
  EXPECT_EQ(kit::ConsoleWhereY(), 4);
  kit::ConsoleWrite("X");
  EXPECT_EQ(kit::TextCell(4, 3) & 0xFF, 'X');
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {79, 1}, {1, 24}}) {
    kit::ConsoleGotoXY(x, y);
    EXPECT_EQ(kit::ConsoleWhereX(), 4);
    EXPECT_EQ(kit::ConsoleWhereY(), 4);
  }
  kit::ConsoleWindow(5, 5, 4, 6);  // impossible: the old window stays
  kit::ConsoleGotoXY(78, 23);
  EXPECT_EQ(kit::ConsoleWhereX(), 78);
}

TEST_F(Console, ReadKeyGivesZeroThenTheScanForExtendedKeys) {
  host.QueueKey(0, 59);
  host.QueueKey('q', 16);
  EXPECT_EQ(kit::ConsoleReadKey(), 0);
  EXPECT_EQ(kit::ConsoleReadKey(), 59);
  EXPECT_EQ(kit::ConsoleReadKey(), 'q');
  host.QueueKey('a', 30);
  host.QueueKey(0, 72);
  kit::ConsoleFlushKeys();
  EXPECT_FALSE(kit::KeyWaiting());
}

TEST_F(Console, TextStringContinuesOnTheNextRowAndScrollsAtTheEnd) {
  kit::TextAttributes(15, 4, 1);
  kit::TextLocate(0, 78);
  kit::TextString("abcdef", 3);  // only three of them
  EXPECT_EQ(kit::TextCell(0, 78), 'a' | 0xCF << 8);
  EXPECT_EQ(kit::TextCell(1, 0) & 0xFF, 'c');
  EXPECT_EQ(kit::TextCell(1, 1) & 0xFF, ' ');
  kit::TextString("abc", 99);  // n past the text's end writes the text
  EXPECT_EQ(kit::TextCell(1, 3) & 0xFF, 'c');

  kit::TextLocate(24, 79);
  kit::TextString("yz", 2);
  EXPECT_EQ(kit::TextCell(23, 79) & 0xFF, 'y');
  EXPECT_EQ(kit::TextCell(24, 0) & 0xFF, 'z');
  EXPECT_EQ(kit::TextCell(0, 0) & 0xFF, 'c');  // row 1 moved up to row 0
}

using Terminal = HeadlessKitTest;

TEST_F(Terminal, ConsoleOutputGoesToTheTerminalInItsColour) {
  kit::ConsoleClear();
  kit::ConsoleLineEnd();
  kit::ConsoleTextColor(12);
  kit::ConsoleWrite("X does not exist.");
  kit::ConsoleTextColor(15);
  kit::ConsoleWrite("Press");
  using Kind = headless::TerminalOutput::Kind;
  const auto& t = host.Terminal();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].kind, Kind::kClear);
  EXPECT_EQ(t[1].text, "\n");
  EXPECT_EQ(t[2].text, "X does not exist.");
  EXPECT_EQ(t[2].colour, 12);
  EXPECT_EQ(t[3].colour, 15);
  EXPECT_EQ(host.TerminalText(), "\nX does not exist.Press");
  EXPECT_EQ(host.PresentCount(), 0);  // nothing is presented in the terminal mode
}

TEST_F(Terminal, ResetTextScreenClearsTheTerminalOnlyInTheTerminalMode) {
  kit::SetVideoMode(kit::kTextMode);
  kit::TextString("abc", 3);
  kit::ResetTextScreen();
  EXPECT_EQ(kit::TextCell(0, 0), 0x0720);
  EXPECT_TRUE(host.Terminal().empty());
  kit::SetVideoMode(kit::kTerminalMode);
  kit::ResetTextScreen();
  ASSERT_EQ(host.Terminal().size(), 1u);
}

}  // namespace

namespace {

// Text is UTF-8: a letter of code page 437 is its byte; a letter the code page lacks keeps
// its plain letter in the cell's byte and itself beside it (host::Frame::letters); a byte
// that is not UTF-8 is the PC's character, as before.
TEST_F(Console, LettersBeyondCodePage437AreCarriedBesideTheCells) {
  kit::ConsoleGotoXY(1, 1);
  kit::ConsoleWrite(
      "\xC5\x82\xC3\xB3"
      "d\xC5\xBA \xC5\x81\x82");  // łódź Ł and a PC é
  EXPECT_EQ(Row(0, 0, 7),
            "l\xA2"
            "dz L\x82");
  const auto& letters = kit::detail::S().letters;
  const std::u16string expected = {u'ł', 0, 0, u'ź', 0, u'Ł', 0};
  EXPECT_EQ(std::u16string(letters.begin(), letters.begin() + 7), expected);

  // Scrolling carries them along; clearing takes them away.
  kit::ConsoleWindow(1, 1, 80, 2);
  kit::ConsoleGotoXY(1, 2);
  kit::ConsoleWrite("\r\n");
  EXPECT_EQ(letters[0], 0);
  kit::ConsoleWindow(1, 1, 80, 25);
  kit::ConsoleGotoXY(1, 3);
  kit::ConsoleWrite("\xC5\x82");
  kit::ConsoleClear();
  EXPECT_EQ(letters[2 * 80], 0);
}

}  // namespace
