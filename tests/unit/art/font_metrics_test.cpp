// The fonts as the kit draws them: the fixed texts land where the fixed zones expect them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art_files.h"
#include "support/fixture_kit.h"

namespace art_test {
namespace {

struct Ink {
  int left = 1000, right = -1, top = 1000, bottom = -1;
};

class FontMetrics : public fixture::DrawingKitTest {
 protected:
  void Use(const std::string& font) { kit::InstallFont(FindItem("FONTLIB.FGI", font).bytes); }

  // The ink of text drawn at (x, y) on a black page.
  Ink InkOf(const std::string& text, int x, int y) {
    Fill(0);
    kit::SetColor(1);
    kit::MoveTo(x, y);
    kit::DrawFontString(text, static_cast<int>(text.size()));
    Ink ink;
    for (int row = 0; row < 200; ++row)
      for (int col = 0; col < 320; ++col)
        if (Pixel(col, row)) {
          ink.left = std::min(ink.left, col);
          ink.right = std::max(ink.right, col);
          ink.top = std::min(ink.top, row);
          ink.bottom = std::max(ink.bottom, row);
        }
    return ink;
  }
  // The ink of character `index` of text drawn from x.
  Ink InkOfCharacter(const std::string& text, int index, int x, int y) {
    const int before = kit::FontStringWidth(text, index);
    return InkOf(text.substr(index, 1), x + before, y);
  }
};

TEST_F(FontMetrics, LeaveQuestionPutsYAndNOverTheirAnswerAreas) {
  Use("BLOCK05.FGF");
  const std::string question = "LEAVE Y / N ?";
  struct Case {
    int x, yFrom, yTo, nFrom, nTo, boxLeft, boxRight;  // inclusive ink limits
  };
  const Case cases[] = {{128, 159, 172, 174, 195, 123, 196},   // main menu quit box
                        {145, 176, 189, 191, 212, 140, 213}};  // play screen leave question
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x));
    Ink y = InkOfCharacter(question, 6, c.x, 105), n = InkOfCharacter(question, 10, c.x, 105);
    EXPECT_GE(y.left, c.yFrom);
    EXPECT_LE(y.right, c.yTo);
    EXPECT_GE(n.left, c.nFrom);
    EXPECT_LE(n.right, c.nTo);
    Ink all = InkOf(question, c.x, 105);
    EXPECT_GE(all.left, c.boxLeft);
    EXPECT_LE(all.right, c.boxRight);
    EXPECT_GE(all.top, 96);
    EXPECT_LE(all.bottom, 110);
  }
}

TEST_F(FontMetrics, SettingsLabelsEndBeforeTheValuesAndThePromptFitsItsBar) {
  Use("BLOCK05.FGF");
  for (const char* label : {"LEVEL = ", "WORDS = ", "SOUND = ", "HINTS = ", "NAME  = "}) {
    SCOPED_TRACE(label);
    EXPECT_LE(kit::FontStringWidth(label, 8), 42);
  }
  EXPECT_LE(InkOf("PUT NAME.  ENTER OR CLICK WHEN DONE.", 120, 71).right, 310);
  // The longest name value: 13 of the widest capitals from x 225.
  EXPECT_LE(InkOf("WWWWWWWWWWWWW", 225, 160).right, 311);
}

TEST_F(FontMetrics, BlockCapitalsFitTheBoardAndTheWordPlaces) {
  Use("BLOCK05.FGF");
  for (char c = 'A'; c <= 'Z'; ++c) {
    SCOPED_TRACE(std::string(1, c));
    Ink ink = InkOf(std::string(1, c), 100, 148);
    EXPECT_EQ(ink.top, 144);  // five rows, standing on the cursor's row
    EXPECT_EQ(ink.bottom, 148);
    EXPECT_LE(ink.right - ink.left + 1, 6);  // room between name letters 7 apart
  }
  // Strike marks drawn 2 rows apart from y 146 fill the gaps between the rows of a
  // letter (rows 2 and 4 of the cell, and the row under it), so even an E, whose bars
  // stand on rows 1, 3 and 5, is plainly struck out.
  EXPECT_EQ(InkOf("-", 10, 146).top, 145);
  EXPECT_EQ(InkOf("-", 10, 146).bottom, 145);
  EXPECT_GE(InkOf("-", 10, 146).right - 10 + 1, 5);
  // Blanks drawn at y 62 lie under the letters drawn at y 60.
  Ink blank = InkOf("_", 137, 62);
  EXPECT_GT(blank.top, 60);
  EXPECT_LE(blank.bottom, 64);
  EXPECT_LE(blank.right - blank.left + 1, 9);  // places are 10 apart
  // Counters up to three digits stay inside the cleared box.
  EXPECT_LE(InkOf("888", 295, 28).right, 315);
  EXPECT_LE(InkOf("-88", 295, 28).right, 315);
}

TEST_F(FontMetrics, FixedGraphicsTextsStayOnTheScreen) {
  Use("BLOCK05.FGF");
  EXPECT_LE(InkOf("PRESS ANY KEY TO CONTINUE . . .", 83, 180).right, 319);
  struct Line {
    int x;
    const char* text;
  };
  const Line notice[] = {{90, "THERE ARE NO WORD FILES ."},
                         {88, "YOU MUST CREATE AT LEAST"},
                         {86, "1 BEFORE THE GAME CAN PLAY ."},
                         {88, "PRESS ANY KEY TO GO BACK . . ."}};
  for (const Line& line : notice) EXPECT_LT(InkOf(line.text, line.x, 100).right, 298) << line.text;
  // The longest hint, 43 capitals, centred the way the hint screen centres it.
  const std::string hint(43, 'W');
  const int width = kit::FontStringWidth(hint, 43);
  Ink centred = InkOf(hint, 160 - (width / 2 + 4), 80);
  EXPECT_GE(centred.left, 0);
  EXPECT_LE(centred.right, 319);
}

TEST_F(FontMetrics, MissingFileMessageFitsInEitherBookFont) {
  // The word list menu writes it in whichever book font is current.
  for (const char* font : {"CLASIC08.FGF", "TRADIT08.FGF"}) {
    SCOPED_TRACE(font);
    Use(font);
    EXPECT_LE(InkOf("MISC6.WRD", 120, 20).right, 319);
    EXPECT_LE(InkOf("Word file does NOT exist yet.", 68, 100).right, 319);
    EXPECT_LE(InkOf("Press any key to return. . .", 72, 130).right, 319);
  }
}

TEST_F(FontMetrics, EraseQuestionPutsYAndNOverTheirAnswerAreas) {
  Use("TRADIT08.FGF");
  const std::string question = "Are you sure Y / N";
  Ink y = InkOfCharacter(question, 13, 110, 140), n = InkOfCharacter(question, 17, 110, 140);
  EXPECT_GT(y.left, 188);
  EXPECT_LT(y.right, 198);
  EXPECT_GT(n.left, 202);
  EXPECT_LT(n.right, 214);
  EXPECT_LT(InkOf("Deleting", 105, 140).right, 160);
  Ink whole = InkOf(question, 110, 140);  // inside the black box the game clears
  EXPECT_GE(whole.top, 132);
  EXPECT_LE(whole.bottom, 143);
  EXPECT_LE(whole.right, 218);
}

TEST_F(FontMetrics, ScoreValuesOfTwentyCapitalsFitRightOfTheCaptions) {
  Use("SIMPLE09.FGF");
  int widest = 0;
  for (char c = 'A'; c <= 'Z'; ++c)
    widest = std::max(widest, kit::FontStringWidth(std::string(1, c), 1));
  EXPECT_LE(150 + 20 * widest, 320);
}

TEST_F(FontMetrics, CapitalsOfEveryFontStandOnTheCursorRow) {
  for (const char* font : {"BLOCK05.FGF", "SIMPLE09.FGF", "TRADIT08.FGF", "CLASIC08.FGF"}) {
    SCOPED_TRACE(font);
    Use(font);
    EXPECT_EQ(InkOf("AHMX", 40, 100).bottom, 100);
    // The word list name, drawn at (127, 37) with either book font, stays on its strip.
    if (std::string(font) != "BLOCK05.FGF" && std::string(font) != "SIMPLE09.FGF") {
      Ink name = InkOf("MISC4.WRD", 127, 37);
      EXPECT_GE(name.top, 29);
      EXPECT_LE(name.bottom, 39);
      EXPECT_LE(name.right, 215);
    }
  }
}

}  // namespace
}  // namespace art_test
