#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/menu/menu_fixture.h"
#include "shell/main_menu_layout.h"

namespace {

using namespace menu_fixture;
using headless::ScreenDriver;

constexpr std::string_view kMenu = "MAINMENU.PCX";
constexpr std::string_view kHelp1 = "MAINHLP1.PCX";
constexpr std::string_view kHelp2 = "MAINHLP2.PCX";

struct MenuZone {
  const char* name;
  Zone zone;
};

// The zones where the picture draws its buttons (the tour's pictures pin both down).
constexpr Zone Of(const HotZone& z) { return {z.x1, z.x2, z.y1, z.y2}; }
using namespace main_menu_layout;
const MenuZone kZones[] = {
    {"Configuration", Of(kConfigurationButton)},
    {"BASIC", Of(ListButton(0))},
    {"ADVCD", Of(ListButton(1))},
    {"MISC1", Of(ListButton(2))},
    {"MISC2", Of(ListButton(3))},
    {"MISC3", Of(ListButton(4))},
    {"MISC4", Of(ListButton(5))},
    {"MISC5", Of(ListButton(6))},
    {"MISC6", Of(ListButton(7))},
    {"Leave", Of(kLeaveButton)},
    {"Help", Of(kHelpButton)},
};
const Zone kConfigurationZone = kZones[0].zone;
const Zone kLeaveZone = kZones[9].zone;
const Zone kHelpZone = kZones[10].zone;

// A point in the gaps between the zones.
constexpr int kGapX = 160, kGapY = 70;

class MainMenuTest : public MenuTest {
 protected:
  bool QuitDialogShown() const {
    return Pixel(124, 96) == 4 && Pixel(122, 94) == 3 && Pixel(121, 93) == 2 &&
           Pixel(120, 92) == 1 && TextAt(128, 105, 255, 13) == "LEAVE Y / N ?";
  }
  // The main menu, waiting, with neither dialog nor help.
  bool AtMenu() const {
    return !D().Finished() && Showing(kMenu) && Pixel(150, 100) == Colour(kMenu);
  }
  void OpenQuitDialog() {
    D().MovePointer(kGapX, kGapY);
    D().Key(pc_keys::kEsc);
    ASSERT_TRUE(QuitDialogShown());
  }
  bool EndedNormally() const { return D().Finished() && D().ExitCode() == 0; }
};

TEST_F(MainMenuTest, EachZoneFramesItsExactBoundsAndAGapBringsBackTheCleanPicture) {
  Start();
  ASSERT_TRUE(ShowsCleanPicture(kMenu));
  for (const MenuZone& z : kZones) {
    SCOPED_TRACE(z.name);
    const Zone& b = z.zone;
    // The bounds themselves lie outside the zone.
    for (auto [x, y] : {std::pair{b.x1, b.CentreY()}, std::pair{b.x2, b.CentreY()},
                        std::pair{b.CentreX(), b.y1}, std::pair{b.CentreX(), b.y2}}) {
      D().MovePointer(x, y);
      EXPECT_TRUE(ShowsCleanPicture(kMenu)) << x << "," << y;
    }
    D().MovePointer(b.x1 + 1, b.y1 + 1);
    EXPECT_TRUE(FramedExactly(b));
    D().MovePointer(b.x2 - 1, b.y2 - 1);
    EXPECT_TRUE(FramedExactly(b));
    D().MovePointer(kGapX, kGapY);
    EXPECT_TRUE(ShowsCleanPicture(kMenu));
  }
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(MainMenuTest, TheRightButtonOrSeveralButtonsOnlyFrameTheZone) {
  Start();
  for (const MenuZone& z : kZones) {
    for (int buttons : {2, 3, 4, 5}) {
      SCOPED_TRACE(std::string(z.name) + " buttons " + std::to_string(buttons));
      D().MovePointer(kGapX, kGapY);
      D().Click(z.zone.CentreX(), z.zone.CentreY(), buttons);
      EXPECT_TRUE(AtMenu());
      EXPECT_TRUE(FramedExactly(z.zone));
    }
  }
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(MainMenuTest, TheLeftButtonOpensWhatEachZoneOffers) {
  WriteListFile("BASIC.WRD");
  Start();
  const std::vector<std::string> lists = {"BASIC", "ADVCD", "MISC1", "MISC2",
                                          "MISC3", "MISC4", "MISC5", "MISC6"};
  D().Click(kConfigurationZone.CentreX(), kConfigurationZone.CentreY());
  EXPECT_TRUE(Showing("CONFIG.PCX"));
  EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
  D().Key(pc_keys::kEsc);
  EXPECT_TRUE(Showing(kMenu));
  EXPECT_TRUE(FramedExactly(kConfigurationZone));  // the pointer still rests on it

  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(lists[i]);
    const Zone& zone = kZones[i + 1].zone;
    D().MovePointer(kGapX, kGapY);
    D().Click(zone.CentreX(), zone.CentreY());
    EXPECT_TRUE(Showing("WORDMENU.PCX"));
    EXPECT_EQ(TextAt(127, 37, 0, 9), lists[i] + ".WRD");
    EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
    // The word list menu's Return zone, by a press held until the menu is back.
    D().MovePointer(160, 168);
    D().Press(1);
    D().Release();
    EXPECT_TRUE(Showing(kMenu));
    NewSounds();
  }

  D().MovePointer(kGapX, kGapY);
  D().Click(kHelpZone.CentreX(), kHelpZone.CentreY());
  EXPECT_TRUE(ShowsCleanPicture(kHelp1));
  D().Key(pc_keys::kEsc);
  EXPECT_TRUE(Showing(kMenu));

  D().MovePointer(kGapX, kGapY);
  D().Click(kLeaveZone.CentreX(), kLeaveZone.CentreY());
  EXPECT_TRUE(QuitDialogShown());
  EXPECT_FALSE(D().Finished());
}

TEST_F(MainMenuTest, HoldingTheLeftButtonWhileMovingOntoAZoneActsAtOnce) {
  Start();
  D().MovePointer(kGapX, kGapY);
  D().Press(1);
  EXPECT_TRUE(AtMenu());
  D().MovePointer(kLeaveZone.CentreX(), kLeaveZone.CentreY());
  EXPECT_TRUE(QuitDialogShown());
  D().Release();
  EXPECT_TRUE(QuitDialogShown());
}

// Which zone takes a pass decides which keys count: a key of a later zone is lost.
TEST_F(MainMenuTest, KeysCountOnlyWhereTheirZoneTakesThePass) {
  enum class Outcome { kNothing, kQuitDialog, kHelp, kProgramEnds };
  struct Case {
    const char* name;
    int x, y;
    pc_keys::Code key;
    Outcome outcome;
  };
  const pc_keys::Code f1{0, kF1};
  const Case cases[] = {
      {"Esc on Configuration", 80, 57, pc_keys::kEsc, Outcome::kNothing},
      {"Esc on BASIC", 80, 82, pc_keys::kEsc, Outcome::kNothing},
      {"Esc on MISC6", 240, 132, pc_keys::kEsc, Outcome::kNothing},
      {"F1 on Configuration", 80, 57, f1, Outcome::kNothing},
      {"F1 on MISC2", 80, 157, f1, Outcome::kNothing},
      {"F1 on Leave", 240, 157, f1, Outcome::kNothing},
      {"Esc on Help", 160, 182, pc_keys::kEsc, Outcome::kQuitDialog},
      {"Esc outside every zone", kGapX, kGapY, pc_keys::kEsc, Outcome::kQuitDialog},
      {"Esc on Leave", 240, 157, pc_keys::kEsc, Outcome::kQuitDialog},
      {"F1 outside every zone", kGapX, kGapY, f1, Outcome::kHelp},
      {"F1 on Help", 160, 182, f1, Outcome::kHelp},
      {"y outside every zone", kGapX, kGapY, pc_keys::Typed('y'), Outcome::kProgramEnds},
      {"y on BASIC", 80, 82, pc_keys::Typed('y'), Outcome::kProgramEnds},
      {"capital Y", kGapX, kGapY, pc_keys::Typed('Y'), Outcome::kNothing},
      {"n", kGapX, kGapY, pc_keys::Typed('n'), Outcome::kNothing},
      {"Enter", kGapX, kGapY, pc_keys::kEnter, Outcome::kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    D().MovePointer(c.x, c.y);
    D().Key(c.key);
    switch (c.outcome) {
      case Outcome::kNothing: EXPECT_TRUE(AtMenu()); break;
      case Outcome::kQuitDialog: EXPECT_TRUE(QuitDialogShown()); break;
      case Outcome::kHelp: EXPECT_TRUE(ShowsCleanPicture(kHelp1)); break;
      case Outcome::kProgramEnds: EXPECT_TRUE(EndedNormally()); break;
    }
    Stop();
  }
}

TEST_F(MainMenuTest, EscOutsideEveryZoneFramesTheLeaveZoneUnderTheDialog) {
  Start();
  OpenQuitDialog();
  // The frame's left and lower edges stand clear of the dialog box.
  for (int y = kLeaveZone.y1; y <= kLeaveZone.y2; ++y) EXPECT_EQ(Pixel(180, y), 1) << y;
  for (int x = 200; x <= kLeaveZone.x2; ++x) EXPECT_EQ(Pixel(x, 165), 1) << x;
}

TEST_F(MainMenuTest, TheQuitDialogConfinesThePointerToTheLineBetweenTheAnswers) {
  Start();
  OpenQuitDialog();
  EXPECT_TRUE(PointerAt(158, 103));
  EXPECT_TRUE(PointerConfinedTo(158, 182, 103, 103));
}

TEST_F(MainMenuTest, TheQuitDialogAnswers) {
  enum class Outcome { kQuits, kBackToMenu, kStillAsking };
  struct Case {
    const char* name;
    std::function<void(ScreenDriver&)> answer;
    Outcome outcome;
  };
  const Case cases[] = {
      {"y", [](ScreenDriver& d) { d.Type("y"); }, Outcome::kQuits},
      {"Esc", [](ScreenDriver& d) { d.Key(pc_keys::kEsc); }, Outcome::kQuits},
      {"n", [](ScreenDriver& d) { d.Type("n"); }, Outcome::kBackToMenu},
      {"capital Y", [](ScreenDriver& d) { d.Type("Y"); }, Outcome::kStillAsking},
      {"capital N", [](ScreenDriver& d) { d.Type("N"); }, Outcome::kStillAsking},
      {"Enter", [](ScreenDriver& d) { d.Key(pc_keys::kEnter); }, Outcome::kStillAsking},
      {"click on yes", [](ScreenDriver& d) { d.Click(165, 103); }, Outcome::kQuits},
      {"click on yes's last pixel", [](ScreenDriver& d) { d.Click(172, 103); }, Outcome::kQuits},
      {"click on no", [](ScreenDriver& d) { d.Click(178, 103); }, Outcome::kBackToMenu},
      {"click far right lands on no", [](ScreenDriver& d) { d.Click(319, 0); },
       Outcome::kBackToMenu},
      {"click where the pointer starts", [](ScreenDriver& d) { d.Click(158, 103); },
       Outcome::kStillAsking},
      {"click between the answers", [](ScreenDriver& d) { d.Click(173, 103); },
       Outcome::kStillAsking},
      {"right click on yes", [](ScreenDriver& d) { d.Click(165, 103, 2); }, Outcome::kStillAsking},
      {"right click on no", [](ScreenDriver& d) { d.Click(178, 103, 2); }, Outcome::kStillAsking},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    OpenQuitDialog();
    NewSounds();
    c.answer(D());
    switch (c.outcome) {
      case Outcome::kQuits:
        EXPECT_TRUE(EndedNormally());
        EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
        break;
      case Outcome::kBackToMenu:
        // The pointer stands at (160, 60), in no zone, so the clean picture is back.
        EXPECT_TRUE(ShowsCleanPicture(kMenu));
        EXPECT_TRUE(PointerAt(160, 60));
        EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
        // The menu's own limits hold again.
        EXPECT_TRUE(PointerConfinedTo(20, 300, 50, 192));
        break;
      case Outcome::kStillAsking:
        EXPECT_FALSE(D().Finished());
        EXPECT_TRUE(QuitDialogShown());
        EXPECT_TRUE(NewSounds().empty());
        break;
    }
    Stop();
  }
}

TEST_F(MainMenuTest, AnsweringNoByMouseWaitsFiveTicksLongerThanByKey) {
  auto timeOfNo = [this](const std::function<void(ScreenDriver&)>& answer) {
    Start();
    OpenQuitDialog();
    const host::Micros before = D().Now();
    answer(D());
    EXPECT_TRUE(ShowsCleanPicture(kMenu));
    const host::Micros spent = D().Now() - before;
    Stop();
    return spent;
  };
  const host::Micros byKey = timeOfNo([](ScreenDriver& d) { d.Type("n"); });
  const host::Micros byMouse = timeOfNo([](ScreenDriver& d) { d.Click(178, 103); });
  const host::Micros tick = 1'000'000LL * 65536 / 1193182;
  EXPECT_GE(byMouse - byKey, 4 * tick);
  EXPECT_LE(byMouse - byKey, 6 * tick);
}

TEST_F(MainMenuTest, HelpPagesTurnBothWays) {
  enum class Input { kLeft, kRight, kDown, kUp, kEsc };
  struct Case {
    std::vector<Input> inputs;
    std::string_view shown;
  };
  const Case cases[] = {
      {{}, kHelp1},
      {{Input::kLeft}, kHelp2},
      {{Input::kDown}, kHelp2},
      {{Input::kRight}, kHelp1},
      {{Input::kUp}, kHelp1},
      {{Input::kEsc}, kMenu},
      {{Input::kLeft, Input::kRight}, kHelp1},
      {{Input::kLeft, Input::kUp}, kHelp1},
      {{Input::kDown, Input::kUp, Input::kDown}, kHelp2},
      {{Input::kLeft, Input::kLeft}, kMenu},
      {{Input::kLeft, Input::kDown}, kMenu},
      {{Input::kDown, Input::kEsc}, kMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.inputs.size()) + " inputs ending on " +
                 std::string(c.shown));
    Start();
    D().Click(kHelpZone.CentreX(), kHelpZone.CentreY());
    for (Input input : c.inputs) {
      switch (input) {
        case Input::kLeft: D().Click(160, 182, 1); break;
        case Input::kRight: D().Click(160, 182, 2); break;
        case Input::kDown: D().Key(pc_keys::kDown); break;
        case Input::kUp: D().Key(pc_keys::kUp); break;
        case Input::kEsc: D().Key(pc_keys::kEsc); break;
      }
    }
    if (c.shown == kMenu) {
      EXPECT_TRUE(AtMenu());
    } else {
      EXPECT_TRUE(ShowsCleanPicture(c.shown));
    }
    Stop();
  }
}

TEST_F(MainMenuTest, ThePointerStaysHiddenWhileHelpIsShown) {
  Start();
  EXPECT_TRUE(D().Frame().pointerVisible);
  D().MovePointer(kHelpZone.CentreX(), kHelpZone.CentreY());
  D().Extended(kF1);
  EXPECT_FALSE(D().Frame().pointerVisible);
  D().Key(pc_keys::kDown);
  EXPECT_FALSE(D().Frame().pointerVisible);
  D().Key(pc_keys::kEsc);
  EXPECT_TRUE(D().Frame().pointerVisible);
}

TEST_F(MainMenuTest, AfterHelpTheHelpZoneGetsNoFrameUntilThePointerHasLeftEveryZone) {
  Start();
  D().Click(kHelpZone.CentreX(), kHelpZone.CentreY());
  D().Key(pc_keys::kEsc);
  EXPECT_TRUE(ShowsCleanPicture(kMenu));
  D().MovePointer(kHelpZone.CentreX() + 10, kHelpZone.CentreY());
  EXPECT_TRUE(ShowsCleanPicture(kMenu));
  D().MovePointer(kGapX, kGapY);
  D().MovePointer(kHelpZone.CentreX(), kHelpZone.CentreY());
  EXPECT_TRUE(FramedExactly(kHelpZone));
}

// The kit shows a picture in no time, so a click is usually still held when the next
// picture is up: it must not fall through to that picture.
TEST_F(MainMenuTest, AButtonStillHeldFromTheClickBeforeDoesNotActOnTheNextPicture) {
  // Without the guard the press would go round the pictures for ever: stop early.
  ScreenDriver::Options options;
  options.maxBusy = 60'000'000;
  Start({}, options);
  D().MovePointer(kHelpZone.CentreX(), kHelpZone.CentreY());
  D().Press(1);
  EXPECT_TRUE(ShowsCleanPicture(kHelp1));
  D().Release();
  EXPECT_TRUE(ShowsCleanPicture(kHelp1));
  D().Press(1);
  EXPECT_TRUE(ShowsCleanPicture(kHelp2));
  D().Release();
  D().Press(1);
  EXPECT_TRUE(AtMenu());  // help left, and not opened again by the same press
  D().Release();
  EXPECT_TRUE(AtMenu());

  // Closing the configuration screen with its Exit zone, which lies over the menu's
  // Help zone.
  WriteListFile("BASIC.WRD");
  D().MovePointer(kGapX, kGapY);
  D().Click(kConfigurationZone.CentreX(), kConfigurationZone.CentreY());
  ASSERT_TRUE(Showing("CONFIG.PCX"));
  D().MovePointer(145, 175);
  D().Press(1);
  EXPECT_TRUE(AtMenu());
  D().Release();
  EXPECT_TRUE(AtMenu());
  EXPECT_TRUE(FramedExactly(kHelpZone));
  D().Click(145, 175);
  EXPECT_TRUE(ShowsCleanPicture(kHelp1));
}

TEST_F(MainMenuTest, TheSoundOffArgumentSilencesTheMenuUntilTheConfigurationScreenOpens) {
  for (const char* argument : {"N", "n"}) {
    SCOPED_TRACE(argument);
    WriteListFile("BASIC.WRD");
    Start({argument});
    soundsSeen_ = 0;
    D().Click(kHelpZone.CentreX(), kHelpZone.CentreY());
    D().Key(pc_keys::kEsc);
    D().MovePointer(kGapX, kGapY);
    D().Click(kConfigurationZone.CentreX(), kConfigurationZone.CentreY());
    EXPECT_TRUE(NewSounds().empty());
    // Level 3: the configuration screen has turned sound on.
    D().Click(35, 75);
    EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
    D().Key(pc_keys::kEsc);
    D().MovePointer(kGapX, kGapY);
    D().Click(kHelpZone.CentreX(), kHelpZone.CentreY());
    EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
    Stop();
  }
}

}  // namespace

namespace {

// A player who cannot see the frame hears each zone the pointer comes to, once, whatever
// the frame does; a gap says nothing.
TEST_F(MainMenuTest, EachZoneIsSaidOnceWhenThePointerComesToIt) {
  Start();
  const auto& heard = D().Host().Announcements();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().rfind("Main menu", 0), 0u) << heard.back();
  const std::size_t opening = heard.size();

  const Zone& config = kConfigurationZone;
  D().MovePointer(config.x1 + 1, config.y1 + 1);
  D().MovePointer(config.x2 - 1, config.y2 - 1);  // still the same zone
  D().MovePointer(kGapX, kGapY);
  D().MovePointer(config.CentreX(), config.CentreY());
  // Straight from one zone into the next: the first frame stays, the new zone is said.
  const Zone& basic = kZones[1].zone;
  D().MovePointer(basic.CentreX(), basic.CentreY());
  const std::vector<std::string> said(heard.begin() + static_cast<std::ptrdiff_t>(opening),
                                      heard.end());
  EXPECT_EQ(said, (std::vector<std::string>{"Configuration: set up and play a game",
                                            "Configuration: set up and play a game",
                                            "Edit word list BASIC"}));
  // The language of what is said was given first; the menu opening is a new screen, and
  // the zones are the focus moving.
  EXPECT_EQ(D().Host().TextsLanguage(), "en");
  const auto& kinds = D().Host().AnnouncementKinds();
  ASSERT_EQ(kinds.size(), heard.size());
  EXPECT_EQ(kinds[opening - 1], host::Host::Spoken::kScreen);
  for (std::size_t i = opening; i < kinds.size(); ++i)
    EXPECT_EQ(kinds[i], host::Host::Spoken::kFocus);
}

}  // namespace
