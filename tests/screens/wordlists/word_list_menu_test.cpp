// The word list menu: its zones, help pages, the missing-file message and the way back
// from each editor screen.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "fgi/fgi_writer.h"
#include "pc_keys.h"
#include "wordlists/word_list_menu.h"

namespace {

using namespace editor_fixture;
using pc_keys::Code;

const std::string kList = "MISC1.WRD";

struct Zone {
  const char* name;
  int y1, y2;
  int Middle() const { return (y1 + y2) / 2; }
};
constexpr Zone kAdd{"Add words", 60, 77};
constexpr Zone kErase{"Erase list", 85, 102};
constexpr Zone kFix{"Fix and edit", 110, 127};
constexpr Zone kHelp{"Help", 135, 152};
constexpr Zone kReturn{"Return", 160, 177};
// Between the buttons, in no zone.
constexpr int kGapY = 80;

class WordListMenuTest : public EditorTest {
 protected:
  std::unique_ptr<headless::ScreenDriver> Start() {
    return Run([] { WordListMenu(kList); });
  }
  static int Menu() { return fixture::PictureColour("WORDMENU.PCX"); }
  // The first glyph of the list name, drawn in black at (127, 37).
  static bool NameShown(const headless::ScreenDriver& d) {
    return d.Pixel(127, 37) == 0 && d.Pixel(127, 31) == 0 && d.Pixel(5, 5) == Menu();
  }
  static bool Framed(const headless::ScreenDriver& d, const Zone& z) {
    return d.Pixel(99, z.y1) == 1 && d.Pixel(100, z.y1 + 1) == 1 && d.Pixel(221, z.y2) == 1 &&
           d.Pixel(220, z.y2 - 1) == 1;
  }
  static bool TextMode() { return kit::GetVideoMode() == kit::kTextMode; }
};

TEST_F(WordListMenuTest, OpensWithTheNameAndFramesTheButtonUnderThePointer) {
  auto d = Start();
  EXPECT_TRUE(NameShown(*d));
  EXPECT_TRUE(d->Frame().pointerVisible);
  // The pointer starts at the centre, on Erase list.
  EXPECT_TRUE(Framed(*d, kErase));
  for (const Zone& zone : {kAdd, kErase, kFix, kHelp, kReturn}) {
    SCOPED_TRACE(zone.name);
    d->MovePointer(160, kGapY);
    EXPECT_EQ(d->Pixel(99, zone.y1), Menu());
    EXPECT_TRUE(NameShown(*d));
    // The pointer slides only up and down the middle of the buttons.
    d->MovePointer(10, zone.Middle());
    EXPECT_EQ(d->Frame().pointerX, 160);
    EXPECT_TRUE(Framed(*d, zone));
  }
  // Straight from one button to the next: the first frame stays, the second gets none.
  d->MovePointer(160, kGapY);
  d->MovePointer(160, kAdd.Middle());
  d->MovePointer(160, kErase.Middle());
  EXPECT_TRUE(Framed(*d, kAdd));
  EXPECT_EQ(d->Pixel(99, kErase.y1), Menu());
  EXPECT_TRUE(d->Tunes().empty());
}

TEST_F(WordListMenuTest, OnlyTheLeftButtonAloneActs) {
  auto d = Start();
  d->MovePointer(160, kAdd.Middle());
  for (int buttons : {2, 3, 4}) {
    d->Press(buttons);
    d->Release();
    EXPECT_FALSE(TextMode()) << buttons;
  }
  EXPECT_TRUE(d->Tunes().empty());
  // Held down while moving onto a button, the left button acts at once.
  d->MovePointer(160, kGapY);
  d->Press(1);
  d->MovePointer(160, kAdd.Middle());
  EXPECT_TRUE(TextMode());
}

TEST_F(WordListMenuTest, EscAndF1CountOnlyWhereTheirZoneIsReached) {
  struct Case {
    const char* name;
    int pointerY;
    Code key;
    bool leaves;
    bool help;
  };
  const Case cases[] = {
      {"Esc on Add words", kAdd.Middle(), pc_keys::kEsc, false, false},
      {"Esc on Fix and edit", kFix.Middle(), pc_keys::kEsc, false, false},
      {"Esc on Help", kHelp.Middle(), pc_keys::kEsc, false, false},
      {"Esc in a gap", kGapY, pc_keys::kEsc, true, false},
      {"Esc on Return", kReturn.Middle(), pc_keys::kEsc, true, false},
      {"F1 on Erase list", kErase.Middle(), pc_keys::FunctionKey(1), false, false},
      {"F1 in a gap", kGapY, pc_keys::FunctionKey(1), false, true},
      {"F1 on Return", kReturn.Middle(), pc_keys::FunctionKey(1), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = Start();
    d->MovePointer(160, c.pointerY);
    d->Key(c.key);
    EXPECT_EQ(d->Finished(), c.leaves);
    EXPECT_EQ(d->Pixel(5, 5) == fixture::PictureColour("EDITHLP1.PCX"), c.help);
    EXPECT_EQ(Clicks(*d), c.leaves || c.help ? 1 : 0);
    if (c.leaves) {
      EXPECT_FALSE(d->Frame().pointerVisible);
    }
  }
}

TEST_F(WordListMenuTest, HelpPagesTurnAndLeaveOnTheirKeysAndButtons) {
  using Step = std::function<void(headless::ScreenDriver&)>;
  auto key = [](Code code) { return Step([code](auto& d) { d.Key(code); }); };
  // The buttons are read as held states, pass by pass.
  auto hold = [](int buttons) { return Step([buttons](auto& d) { d.Press(buttons); }); };
  auto release = Step([](auto& d) { d.Release(); });
  const int page1 = fixture::PictureColour("EDITHLP1.PCX");
  const int page2 = fixture::PictureColour("EDITHLP2.PCX");
  constexpr int kLeft = 0;  // the menu is back
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> shown;  // picture after each step
    int clicks;              // heard in help, opening included
  };
  const Case cases[] = {
      {"arrows",
       {key(pc_keys::kUp), key(pc_keys::kDown), key(pc_keys::kUp), key(pc_keys::kDown),
        key(pc_keys::kDown)},
       {page1, page2, page1, page2, kLeft},
       5},
      {"the right button turns back and then does nothing",
       {hold(2), release, key(pc_keys::kDown), hold(2), release},
       {page1, page1, page2, page1, page1},
       3},
      // Moved off the Help button first, or the held button would open help again.
      {"the left button held turns to page 2 and leaves",
       {Step([](auto& d) { d.MovePointer(160, kGapY); }), hold(1), release},
       {page1, kLeft, kLeft},
       3},
      {"Esc on page 1", {key(pc_keys::kEsc)}, {kLeft}, 2},
      {"Esc on page 2", {key(pc_keys::kDown), key(pc_keys::kEsc)}, {page2, kLeft}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = Start();
    d->MovePointer(160, kHelp.Middle());
    d->Click(160, kHelp.Middle());
    ASSERT_EQ(d->Pixel(5, 5), page1);
    EXPECT_FALSE(d->Frame().pointerVisible);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i](*d);
      if (c.shown[i] == kLeft) {
        EXPECT_TRUE(NameShown(*d)) << "step " << i;
        EXPECT_TRUE(d->Frame().pointerVisible);
      } else {
        EXPECT_EQ(d->Pixel(5, 5), c.shown[i]) << "step " << i;
      }
    }
    EXPECT_EQ(Clicks(*d), c.clicks);
    EXPECT_FALSE(d->Finished());
  }
}

TEST_F(WordListMenuTest, MissingFileMessageEndsOnAKeyThatTheMenuThenReads) {
  using Step = std::function<void(headless::ScreenDriver&)>;
  struct Case {
    const char* name;
    Zone zone;
    Step end;
    bool menuLeft;
  };
  const Step escInGap = [](auto& d) {
    d.MovePointer(160, kGapY);
    d.Key(pc_keys::kEsc);
  };
  // The pointer still rests on the button that was clicked: Esc is not the button's key.
  const Step escOnButton = [](auto& d) { d.Key(pc_keys::kEsc); };
  const Step letter = [](auto& d) { d.Type("x"); };
  const Step click = [](auto& d) { d.Click(160, kGapY); };
  const Case cases[] = {
      {"Erase list, Esc", kErase, escInGap, true},
      {"Fix and edit, Esc", kFix, escInGap, true},
      {"Fix and edit, Esc on the button", kFix, escOnButton, false},
      {"Erase list, a letter", kErase, letter, false},
      {"Fix and edit, a click", kFix, click, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = Start();
    d->Click(160, c.zone.Middle());
    EXPECT_FALSE(TextMode());
    // The page is erased and the message written in white.
    EXPECT_EQ(d->Pixel(5, 5), 0);
    EXPECT_EQ(d->Pixel(120, 20), 15);
    EXPECT_EQ(d->Pixel(68, 100), 15);
    EXPECT_EQ(d->Pixel(72, 130), 15);
    c.end(*d);
    EXPECT_EQ(d->Finished(), c.menuLeft);
    if (!c.menuLeft) {
      EXPECT_TRUE(NameShown(*d));
    }
  }
}

TEST_F(WordListMenuTest, AddWordsHandsBackTheMenuWithThePointerFree) {
  auto d = Start();
  d->Click(160, kAdd.Middle());
  ASSERT_TRUE(TextMode());
  EXPECT_TRUE(ShowsText(*d, 3, 36, kList, kWhite));
  d->Key(pc_keys::kEnter);
  d->Key(pc_keys::kEnter);
  d->Type("n");
  ASSERT_FALSE(TextMode());
  EXPECT_TRUE(NameShown(*d));
  EXPECT_EQ(ReadEntries(kList), (std::vector<Entry>{{"blank", "No hint was entered."}}));
  // The mouse was set up afresh: the pointer goes anywhere until the menu is shown again.
  d->MovePointer(30, 20);
  EXPECT_EQ(d->Frame().pointerX, 30);
  EXPECT_EQ(d->Frame().pointerY, 20);
}

TEST_F(WordListMenuTest, FixAndEditHandsBackTheMenuWithThePointerHeld) {
  WriteEntries(kList, {{"kiwi", "a bird"}});
  auto d = Start();
  d->Click(160, kFix.Middle());
  ASSERT_TRUE(TextMode());
  EXPECT_TRUE(ShowsText(*d, 6, 4, "# 1    kiwi = a bird", kYellow));
  d->Key(pc_keys::kEsc);
  ASSERT_FALSE(TextMode());
  EXPECT_TRUE(NameShown(*d));
  d->MovePointer(30, 20);
  EXPECT_EQ(d->Frame().pointerX, 160);
  EXPECT_EQ(d->Frame().pointerY, 65);
  EXPECT_FALSE(d->Finished());
}

TEST_F(WordListMenuTest, AfterAnEraseTheListIsGone) {
  WriteEntries(kList, {{"kiwi", "a bird"}});
  auto d = Start();
  d->Click(160, kErase.Middle());
  ASSERT_EQ(d->Pixel(5, 5), fixture::PictureColour("ERASE.PCX"));
  d->Click(160, 67);
  d->Type("y");
  EXPECT_FALSE(FileThere(kList));
  EXPECT_TRUE(NameShown(*d));
  // Erase and Fix and edit now give the missing-file message.
  d->MovePointer(160, kGapY);
  d->Click(160, kFix.Middle());
  EXPECT_EQ(d->Pixel(68, 100), 15);
  d->MovePointer(160, kGapY);
  d->Key(pc_keys::kEsc);
  EXPECT_TRUE(d->Finished());
}

TEST_F(WordListMenuTest, AfterTheEraseScreenTheNameIsDrawnInItsFont) {
  // The erase screen's font advances 9 pixels a character, the menu's 6: the second
  // character of the name starts at x = 136 instead of 133.
  std::vector<std::uint8_t> wide = fixture::FixtureFont();
  for (int i = 2; i < 98; ++i) wide[i] = 9;
  fgi::WriteLibrary("FONTLIB.FGI", {{"CLASIC08.FGF", fgi::kRawItem, 0, fixture::FixtureFont()},
                                    {"TRADIT08.FGF", fgi::kRawItem, 0, wide}});
  WriteEntries(kList, {{"kiwi", "a bird"}});
  auto d = Start();
  EXPECT_EQ(d->Pixel(133, 37), 0);
  d->Click(160, kErase.Middle());
  d->Click(160, 100);  // the erase screen's Return
  ASSERT_TRUE(NameShown(*d));
  EXPECT_EQ(d->Pixel(133, 37), Menu());
  EXPECT_EQ(d->Pixel(136, 37), 0);
  // So is the missing-file message once the list is gone.
  std::filesystem::remove(kList);
  d->MovePointer(160, kGapY);
  d->Click(160, kFix.Middle());
  EXPECT_EQ(d->Pixel(120, 20), 15);
  EXPECT_EQ(d->Pixel(126, 20), 0);
  EXPECT_EQ(d->Pixel(129, 20), 15);
}

}  // namespace
