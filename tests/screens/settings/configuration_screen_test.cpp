#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "screens/menu/menu_fixture.h"
#include "services/program_state.h"
#include "settings/game_settings.h"

namespace {

using namespace menu_fixture;
using headless::ScreenDriver;

constexpr std::string_view kConfig = "CONFIG.PCX";
constexpr std::string_view kHelp1 = "CONFHLP1.PCX";
constexpr std::string_view kHelp2 = "CONFHLP2.PCX";
constexpr std::string_view kMenu = "MAINMENU.PCX";

struct ConfigZone {
  std::string name;
  Zone zone;
};

std::vector<ConfigZone> Zones() {
  std::vector<ConfigZone> zones;
  for (int n = 1; n <= 8; ++n)
    zones.push_back({"Level " + std::to_string(n), {20, 50, 10 + 20 * n, 20 + 20 * n}});
  for (int n = 1; n <= 8; ++n) {
    zones.push_back(
        {"List " + std::string(kWordLists[n - 1].id), {70, 110, 10 + 20 * n, 20 + 20 * n}});
  }
  zones.push_back({"Sound on", {130, 160, 30, 40}});
  zones.push_back({"Sound off", {130, 160, 50, 60}});
  zones.push_back({"Hints on", {180, 210, 30, 40}});
  zones.push_back({"Hints off", {180, 210, 50, 60}});
  zones.push_back({"Help", {230, 290, 30, 60}});
  zones.push_back({"Name", {130, 240, 90, 100}});
  zones.push_back({"Play", {130, 160, 130, 140}});
  zones.push_back({"Exit", {130, 160, 170, 180}});
  return zones;
}
const std::vector<ConfigZone> kZones = Zones();

Zone ZoneNamed(std::string_view name) {
  for (const ConfigZone& z : kZones) {
    if (z.name == name) return z.zone;
  }
  ADD_FAILURE() << "no zone " << name;
  return {};
}

// A point of the configuration screen in no zone.
constexpr int kGapX = 60, kGapY = 45;

// What the five setting lines show.
struct Lines {
  std::string level, words, sound, hints, name;
  bool operator==(const Lines&) const = default;
};
void PrintTo(const Lines& l, std::ostream* os) {
  *os << "{" << l.level << ", " << l.words << ", " << l.sound << ", " << l.hints << ", \"" << l.name
      << "\"}";
}
Lines StartLines(std::string words = "BASIC") { return {"5", words, "ON", "ON", ""}; }

class ConfigurationTest : public MenuTest {
 protected:
  // The program started and the configuration screen opened from the main menu, the
  // pointer then resting in no zone.
  void Open(std::vector<std::string> arguments = {}) {
    Start(std::move(arguments));
    EnterFromMenu();
  }
  void EnterFromMenu() {
    D().MovePointer(160, 70);
    Tap(80, 57);
    ASSERT_TRUE(Showing(kConfig));
    D().MovePointer(kGapX, kGapY);
    NewSounds();
  }
  void ClickZone(std::string_view name, int buttons = 1) {
    const Zone z = ZoneNamed(name);
    D().MovePointer(kGapX, kGapY);
    Tap(z.CentreX(), z.CentreY(), buttons);
  }

  Lines Shown() const {
    return {TextAt(225, 120, 0, 1), TextAt(225, 130, 0, 5), TextAt(225, 140, 0, 3),
            TextAt(225, 150, 0, 3), TextAt(225, 160, 0, 13)};
  }
  // Seven characters: the fixture font is wider than the game's, so the eighth, a blank,
  // runs into the value at x 225.
  bool LabelsShown() const {
    return TextAt(183, 120, 0, 7) == "LEVEL =" && TextAt(183, 130, 0, 7) == "WORDS =" &&
           TextAt(183, 140, 0, 7) == "SOUND =" && TextAt(183, 150, 0, 7) == "HINTS =" &&
           TextAt(183, 160, 0, 7) == "NAME  =";
  }
  bool AtConfiguration() const { return !D().Finished() && Showing(kConfig) && LabelsShown(); }
  bool AtMenu() const { return !D().Finished() && ShowsCleanPicture(kMenu); }
  bool NamePromptShown() const {
    return Pixel(116, 65) == 2 && Pixel(115, 64) == 255 && TextAt(120, 71, 255, 9) == "PUT NAME.";
  }
};

void WriteAllLists() {
  for (const WordList& list : kWordLists) WriteListFile(std::string(list.wordFile));
}

TEST_F(ConfigurationTest, OpensOnItsPictureWithTheStartSettings) {
  WriteAllLists();
  Open();
  EXPECT_TRUE(LabelsShown());
  EXPECT_EQ(Shown(), StartLines());
  EXPECT_TRUE(NoFrame());
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(ConfigurationTest, ThePointerStaysWithinTheZonesArea) {
  WriteListFile("BASIC.WRD");
  Open();
  EXPECT_TRUE(PointerConfinedTo(20, 290, 30, 180));
}

TEST_F(ConfigurationTest, EachZoneFramesItsExactBoundsAndAGapBringsBackTheSettings) {
  WriteAllLists();
  Open();
  for (const ConfigZone& z : kZones) {
    SCOPED_TRACE(z.name);
    const Zone& b = z.zone;
    for (auto [x, y] : {std::pair{b.x1, b.CentreY()}, std::pair{b.x2, b.CentreY()},
                        std::pair{b.CentreX(), b.y1}, std::pair{b.CentreX(), b.y2}}) {
      D().MovePointer(x, y);
      EXPECT_TRUE(NoFrame()) << x << "," << y;
    }
    D().MovePointer(b.x1 + 1, b.y1 + 1);
    EXPECT_TRUE(FramedExactly(b));
    D().MovePointer(b.x2 - 1, b.y2 - 1);
    EXPECT_TRUE(FramedExactly(b));
    D().MovePointer(kGapX, kGapY);
    EXPECT_TRUE(NoFrame());
    EXPECT_TRUE(AtConfiguration());
    EXPECT_EQ(Shown(), StartLines());
  }
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(ConfigurationTest, TheRightButtonOrSeveralButtonsOnlyFrameTheZone) {
  WriteAllLists();
  Open();
  for (const ConfigZone& z : kZones) {
    for (int buttons : {2, 3}) {
      SCOPED_TRACE(z.name + " buttons " + std::to_string(buttons));
      ClickZone(z.name, buttons);
      EXPECT_TRUE(AtConfiguration());
      EXPECT_TRUE(FramedExactly(z.zone));
      EXPECT_EQ(Shown(), StartLines());
    }
  }
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(ConfigurationTest, EachSettingZoneChangesItsSettingAndItsLine) {
  struct Case {
    std::vector<std::string> clicks;
    Lines shown;
    std::vector<Sound> sounds;
  };
  std::vector<Case> cases;
  for (int n = 1; n <= 8; ++n) {
    Lines l = StartLines();
    l.level = std::to_string(n);
    cases.push_back({{"Level " + std::to_string(n)}, l, {Sound::kClick}});
  }
  for (const WordList& list : kWordLists) {
    const std::string id(list.id);
    cases.push_back({{"List " + id}, StartLines(id), {Sound::kClick}});
  }
  // The click sounds before sound changes: turning it on from off is silent.
  cases.push_back({{"Sound off"}, {"5", "BASIC", "OFF", "ON", ""}, {Sound::kClick}});
  cases.push_back({{"Sound off", "Sound on"}, StartLines(), {Sound::kClick}});
  cases.push_back({{"Sound on"}, StartLines(), {Sound::kClick}});
  cases.push_back({{"Sound off", "Level 2"}, {"2", "BASIC", "OFF", "ON", ""}, {Sound::kClick}});
  cases.push_back({{"Hints off"}, {"5", "BASIC", "ON", "OFF", ""}, {Sound::kClick}});
  cases.push_back({{"Hints off", "Hints on"}, StartLines(), {Sound::kClick, Sound::kClick}});
  cases.push_back({{"Level 8", "List MISC6", "Level 1"},
                   {"1", "MISC6", "ON", "ON", ""},
                   {Sound::kClick, Sound::kClick, Sound::kClick}});

  WriteAllLists();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.clicks));
    Open();
    for (const std::string& zone : c.clicks) ClickZone(zone);
    D().MovePointer(kGapX, kGapY);
    EXPECT_TRUE(AtConfiguration());
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(NewSounds(), c.sounds);
    const GameSettings& s = CurrentSettings();
    EXPECT_EQ(std::to_string(s.level), c.shown.level);
    EXPECT_EQ(s.wordList, c.shown.words);
    EXPECT_EQ(SoundOn, c.shown.sound == "ON" ? 1 : 0);
    EXPECT_EQ(s.hintsOn, c.shown.hints == "ON" ? 1 : 0);
    Stop();
  }
}

TEST_F(ConfigurationTest, HoldingTheButtonOnASettingRepeatsItEveryPass) {
  WriteListFile("BASIC.WRD");
  Open();
  const Zone level3 = ZoneNamed("Level 3");
  D().MovePointer(level3.CentreX(), level3.CentreY());
  D().Host().QueueButton(0, true);
  // Each pass reads twice; ten passes with the button down act ten times.
  for (int read = 0; read < 20; ++read) D().Step();
  EXPECT_GE(NewSounds().size(), 9u);
  D().Host().QueueButton(0, false);
  D().RunUntilIdle();
  EXPECT_TRUE(NewSounds().size() <= 1u);
  EXPECT_EQ(Shown().level, "3");
}

TEST_F(ConfigurationTest, AListWithoutAFileBuzzesEvenWithSoundOffAndIsNotTaken) {
  WriteListFile("BASIC.WRD");
  WriteListFile("MISC2.WRD");
  for (bool soundOff : {false, true}) {
    SCOPED_TRACE(soundOff ? "sound off" : "sound on");
    Open();
    Lines expected = StartLines();
    if (soundOff) {
      ClickZone("Sound off");
      expected.sound = "OFF";
      NewSounds();
    }
    ClickZone("List MISC3");
    EXPECT_EQ(NewSounds(), std::vector{Sound::kBuzz});
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(CurrentSettings().wordList, "BASIC");
    EXPECT_EQ(SoundOn, soundOff ? 0 : 1);
    Stop();
  }
}

TEST_F(ConfigurationTest, AListIsProbedWhenItIsChosen) {
  WriteListFile("BASIC.WRD");
  Open();
  WriteListFile("MISC2.WRD");  // made after the screen opened: taken
  ClickZone("List MISC2");
  EXPECT_EQ(Shown(), StartLines("MISC2"));
  std::filesystem::remove("BASIC.WRD");  // gone after the screen opened: refused
  ClickZone("List BASIC");
  EXPECT_EQ(Shown(), StartLines("MISC2"));
}

TEST_F(ConfigurationTest, TheStartListIsTheFirstListWhoseFileIsThere) {
  struct Case {
    std::vector<std::string> files;
    std::string expected;
  };
  const Case cases[] = {
      {{"MISC4"}, "MISC4"},
      {{"MISC6", "ADVCD"}, "ADVCD"},
      {{"MISC6"}, "MISC6"},
      {{"MISC1", "BASIC", "MISC5"}, "BASIC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    for (const WordList& list : kWordLists) std::filesystem::remove(list.wordFile);
    for (const std::string& id : c.files) WriteListFile(id + ".WRD");
    Open();
    EXPECT_EQ(Shown(), StartLines(c.expected));
    EXPECT_EQ(CurrentSettings().wordList, c.expected);
    Stop();
  }
}

TEST_F(ConfigurationTest, AListFileThatCannotBeWrittenDoesNotCount) {
  WriteListFile("BASIC.WRD");
  WriteListFile("MISC3.WRD");
  std::filesystem::permissions("BASIC.WRD", std::filesystem::perms::owner_read);
  Open();
  EXPECT_EQ(Shown(), StartLines("MISC3"));
}

TEST_F(ConfigurationTest, EveryVisitStartsFromTheStartSettings) {
  WriteAllLists();
  Open();
  for (const char* zone : {"Level 8", "List MISC1", "Sound off", "Hints off"}) ClickZone(zone);
  ClickZone("Name");
  D().Type("zed");
  D().Key(pc_keys::kEnter);
  D().MovePointer(kGapX, kGapY);
  ASSERT_EQ(Shown(), (Lines{"8", "MISC1", "OFF", "OFF", "ZED"}));
  ClickZone("Exit");
  ASSERT_TRUE(Showing(kMenu));
  EnterFromMenu();
  EXPECT_EQ(Shown(), StartLines());
  EXPECT_EQ(SoundOn, 1);
  EXPECT_EQ(CurrentSettings().playerName, "");
  EXPECT_EQ(CurrentSettings().startRequested, 0);
}

TEST_F(ConfigurationTest, NameEntry) {
  using Input = std::function<void()>;
  auto type = [this](std::string text) { return Input([this, text] { D().Type(text); }); };
  auto key = [this](pc_keys::Code code) { return Input([this, code] { D().Key(code); }); };
  const Input enter = key(pc_keys::kEnter);
  const Input clickAside = [this] { Tap(kGapX, kGapY); };
  const Input rightClickAside = [this] { Tap(kGapX, kGapY, 2); };
  const Input clickOnName = [this] { Tap(150, 95); };
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    std::string expected;
  };
  const Case cases[] = {
      {"letters in capitals", {type("abc"), enter}, "ABC"},
      {"only letters change", {type("a1-z.Q"), enter}, "A1-Z.Q"},
      {"Left clears", {type("abc"), key(pc_keys::kLeft), type("de"), enter}, "DE"},
      {"Delete clears", {type("abc"), key(pc_keys::kDelete), type("f"), enter}, "F"},
      {"Backspace clears", {type("abc"), key(pc_keys::kBackspace), enter}, ""},
      {"thirteen letters end it", {type("abcdefghijklmno")}, "ABCDEFGHIJKLM"},
      {"a click ends it", {type("ab"), clickAside}, "AB"},
      {"a right click ends it", {type("ab"), rightClickAside}, "AB"},
      {"Esc is a character",
       {type("a"), key(pc_keys::kEsc), type("b"), enter},
       "A\x1b"
       "B"},
      {"blanks are characters", {type("a b"), enter}, "A B"},
      {"letters beyond a to z in capitals, in UTF-8", {type("Zoë"), enter}, "ZO\xC3\x8B"},
      {"letters the PC never had", {type("łucja ß"), enter}, "\xC5\x81UCJA \xE1\xBA\x9E"},
      {"a PC character without its letter, in UTF-8",
       {key(pc_keys::Code{0x82, 0}), enter},
       "\xC3\x89"},
      {"a second entry starts empty", {type("abc"), enter, clickOnName, type("x"), enter}, "X"},
  };
  WriteListFile("BASIC.WRD");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    ClickZone("Name");
    EXPECT_TRUE(NamePromptShown());
    EXPECT_TRUE(PointerAt(140, 110));
    for (const Input& input : c.inputs) input();
    EXPECT_EQ(CurrentSettings().playerName, c.expected);
    // The pointer stands in no zone, so the next pass draws the settings again, with the
    // new name.
    EXPECT_TRUE(AtConfiguration());
    EXPECT_FALSE(NamePromptShown());
    // The fixture font draws ASCII only: a name with Esc or letters beyond it is not read
    // back from the screen.
    const bool readable = std::all_of(c.expected.begin(), c.expected.end(), [](char ch) {
      return ch != '\x1b' && static_cast<unsigned char>(ch) < 0x80;
    });
    if (readable) {
      EXPECT_EQ(Shown().name, c.expected);
    }
    // Keys go to the screen again: Esc closes it.
    D().Key(pc_keys::kEsc);
    EXPECT_TRUE(AtMenu());
    Stop();
  }
}

TEST_F(ConfigurationTest, TypedLettersAppearOneByOneAfterThePrompt) {
  WriteListFile("BASIC.WRD");
  Open();
  ClickZone("Name");
  D().Type("ab");
  EXPECT_EQ(GlyphAt(135, 97, 1), 'A');
  EXPECT_EQ(GlyphAt(142, 97, 1), 'B');
  EXPECT_NE(GlyphAt(149, 97, 1), 'C');
  // Erasing brings back the screen as it was when the entry began.
  D().Key(pc_keys::kBackspace);
  EXPECT_NE(GlyphAt(135, 97, 1), 'A');
  EXPECT_NE(Pixel(137, 92), 1);
  EXPECT_TRUE(NamePromptShown());
  D().Type("c");
  EXPECT_EQ(GlyphAt(135, 97, 1), 'C');
}

TEST_F(ConfigurationTest, EachLetterOfTheNameIsReadBackAndAnEraseSaysWhatItTook) {
  WriteListFile("BASIC.WRD");
  Open();
  ClickZone("Name");
  const std::size_t before = D().Host().Announcements().size();
  D().Type("a b");
  D().Key(pc_keys::kBackspace);
  D().Key(pc_keys::kBackspace);
  const auto& all = D().Host().Announcements();
  const std::vector<std::string> heard(all.begin() + static_cast<std::ptrdiff_t>(before),
                                       all.end());
  const std::vector<std::string> expected = {"A", "space", "B", "A, space, B removed.",
                                             "Nothing to remove."};
  EXPECT_EQ(heard, expected);
}

TEST_F(ConfigurationTest, AButtonStillHeldAfterTheClickOnNameEndsTheEntryEmpty) {
  WriteListFile("BASIC.WRD");
  Open();
  const Zone name = ZoneNamed("Name");
  D().MovePointer(name.CentreX(), name.CentreY());
  D().Press(1);
  D().Type("abc");  // reaches the screen, not the name
  D().Release();
  EXPECT_EQ(CurrentSettings().playerName, "");
  D().MovePointer(kGapX, kGapY);
  EXPECT_EQ(Shown(), StartLines());
}

TEST_F(ConfigurationTest, F1OpensHelpOnlyOutsideTheSettingZones) {
  struct Case {
    std::string zone;  // empty: no zone
    bool opensHelp;
  };
  const Case cases[] = {
      {"Level 1", false},   {"Level 8", false}, {"List ADVCD", false}, {"Sound on", false},
      {"Hints off", false}, {"Help", true},     {"Name", true},        {"Play", true},
      {"Exit", true},       {"", true},
  };
  WriteAllLists();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone.empty() ? "no zone" : c.zone);
    Open();
    if (!c.zone.empty()) {
      const Zone z = ZoneNamed(c.zone);
      D().MovePointer(z.CentreX(), z.CentreY());
    }
    D().Extended(kF1);
    if (c.opensHelp) {
      EXPECT_TRUE(ShowsCleanPicture(kHelp1));
      EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
    } else {
      EXPECT_TRUE(AtConfiguration());
      EXPECT_TRUE(NewSounds().empty());
    }
    Stop();
  }
}

TEST_F(ConfigurationTest, EscClosesHelpFirstAndTheScreenAfter) {
  WriteListFile("BASIC.WRD");
  Open();
  ClickZone("Level 2");
  D().MovePointer(kGapX, kGapY);
  D().Extended(kF1);
  ASSERT_TRUE(ShowsCleanPicture(kHelp1));
  D().Key(pc_keys::kEsc);
  EXPECT_TRUE(AtConfiguration());
  EXPECT_EQ(Shown().level, "2");
  EXPECT_TRUE(D().Frame().pointerVisible);
  D().Key(pc_keys::kEsc);
  EXPECT_TRUE(AtMenu());
  EXPECT_EQ(CurrentSettings().startRequested, 0);
}

TEST_F(ConfigurationTest, HelpPagesTurnBothWays) {
  enum class Input { kLeft, kRight, kDown, kUp, kEsc };
  struct Case {
    std::vector<Input> inputs;
    std::string_view shown;  // kConfig: back on the screen
  };
  const Case cases[] = {
      {{}, kHelp1},
      {{Input::kLeft}, kHelp2},
      {{Input::kDown}, kHelp2},
      {{Input::kRight}, kHelp1},
      {{Input::kUp}, kHelp1},
      {{Input::kEsc}, kConfig},
      {{Input::kLeft, Input::kRight}, kHelp1},
      {{Input::kLeft, Input::kUp}, kHelp1},
      {{Input::kLeft, Input::kLeft}, kConfig},
      {{Input::kDown, Input::kDown}, kConfig},
      {{Input::kLeft, Input::kEsc}, kConfig},
  };
  WriteListFile("BASIC.WRD");
  const Zone help = ZoneNamed("Help");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.inputs.size()) + " inputs ending on " +
                 std::string(c.shown));
    Open();
    ClickZone("Help");
    for (Input input : c.inputs) {
      switch (input) {
        case Input::kLeft: Tap(help.CentreX(), help.CentreY(), 1); break;
        case Input::kRight: Tap(help.CentreX(), help.CentreY(), 2); break;
        case Input::kDown: D().Key(pc_keys::kDown); break;
        case Input::kUp: D().Key(pc_keys::kUp); break;
        case Input::kEsc: D().Key(pc_keys::kEsc); break;
      }
    }
    if (c.shown == kConfig) {
      EXPECT_TRUE(AtConfiguration());
      EXPECT_EQ(Shown(), StartLines());
    } else {
      EXPECT_TRUE(ShowsCleanPicture(c.shown));
    }
    Stop();
  }
}

// The kit shows a picture in no time, so a click is usually still held when the next
// picture is up: it must not fall through to that picture.
TEST_F(ConfigurationTest, AButtonStillHeldFromTheClickBeforeDoesNotActOnTheNextPicture) {
  WriteAllLists();
  // Without the guard the press would go round the pictures for ever: stop early.
  ScreenDriver::Options options;
  options.maxBusy = 60'000'000;
  Start({}, options);
  // The menu's Configuration zone lies over the ADVCD list zone of this screen.
  D().MovePointer(80, 57);
  D().Press(1);
  ASSERT_TRUE(Showing(kConfig));
  D().Release();
  D().MovePointer(kGapX, kGapY);
  EXPECT_EQ(Shown(), StartLines());

  const Zone help = ZoneNamed("Help");
  D().MovePointer(help.CentreX(), help.CentreY());
  D().Press(1);
  EXPECT_TRUE(ShowsCleanPicture(kHelp1));
  D().Release();
  D().Press(1);
  EXPECT_TRUE(ShowsCleanPicture(kHelp2));
  D().Release();
  D().Press(1);
  EXPECT_TRUE(AtConfiguration());
  D().Release();
  EXPECT_TRUE(AtConfiguration());
}

TEST_F(ConfigurationTest, PlayStartsTheGameWithTheSettingsAndEndsAtTheMainMenu) {
  struct Case {
    std::vector<std::string> clicks;
    std::string typedName;
    std::string shownName, list, level;
    bool hintsOff;
  };
  const Case cases[] = {
      {{}, "", "DIMTWIT", "BASIC", "5", false},
      {{"Level 3", "List MISC1", "Hints off"}, "ann", "ANN", "MISC1", "3", true},
  };
  WriteListFile("BASIC.WRD");
  WriteListFile("MISC1.WRD");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownName);
    Open();
    for (const std::string& zone : c.clicks) ClickZone(zone);
    if (!c.typedName.empty()) {
      ClickZone("Name");
      D().Type(c.typedName);
      D().Key(pc_keys::kEnter);
    }
    ClickZone("Play");
    ASSERT_TRUE(Showing("PLAY.PCX"));
    const int nameX = 154 - 2 * static_cast<int>(c.shownName.size());
    EXPECT_EQ(TextAt(nameX, 10, 249, static_cast<int>(c.shownName.size())), c.shownName);
    EXPECT_EQ(TextAt(66, 193, 255, 5), c.list);
    EXPECT_EQ(TextAt(174, 28, 255, 1), c.level);
    EXPECT_EQ(TextAt(68, 19, 255, 3) == "OFF", c.hintsOff);
    // Leave the game at once and close its score table.
    D().Key(pc_keys::kEsc);
    D().Type("y");
    D().Key(pc_keys::kEnter);
    EXPECT_TRUE(Showing(kMenu));
    EXPECT_FALSE(D().Finished());
    Stop();
  }
}

TEST_F(ConfigurationTest, ExitClosesTheScreenWithoutAGame) {
  WriteListFile("BASIC.WRD");
  Open();
  ClickZone("Exit");
  EXPECT_TRUE(Showing(kMenu));
  EXPECT_EQ(CurrentSettings().startRequested, 0);
  EXPECT_EQ(NewSounds(), std::vector{Sound::kClick});
}

TEST_F(ConfigurationTest, WithoutAnyListFileTheNoticeShakesAndWaitsForAKey) {
  ScreenDriver::Options options;
  options.recordAllFrames = true;
  Start({"N"}, options);
  D().MovePointer(160, 70);
  const std::size_t framesBefore = D().Host().Frames().size();
  Tap(80, 57);
  EXPECT_EQ(Pixel(20, 20), 130);
  EXPECT_EQ(Pixel(21, 21), 125);
  EXPECT_EQ(Pixel(22, 22), 69);
  EXPECT_EQ(Pixel(300, 180), 130);
  EXPECT_EQ(TextAt(90, 55, 5, 25), "THERE ARE NO WORD FILES .");
  EXPECT_EQ(TextAt(88, 85, 5, 24), "YOU MUST CREATE AT LEAST");
  EXPECT_EQ(TextAt(86, 115, 5, 28), "1 BEFORE THE GAME CAN PLAY .");
  EXPECT_EQ(TextAt(88, 145, 255, 30), "PRESS ANY KEY TO GO BACK . . .");

  int shaken = 0;
  bool wasShaken = false;
  const auto& frames = D().Host().Frames();
  for (std::size_t i = framesBefore; i < frames.size(); ++i) {
    const bool down = frames[i].panY == 4;
    if (down && !wasShaken) ++shaken;
    wasShaken = down;
  }
  EXPECT_EQ(shaken, 10);
  EXPECT_EQ(D().Frame().panY, 0);

  // Only a key ends it; the settings were not touched, so sound stays off.
  Tap(80, 57);
  Tap(200, 100, 2);
  EXPECT_EQ(TextAt(90, 55, 5, 25), "THERE ARE NO WORD FILES .");
  D().Type("q");
  EXPECT_TRUE(Showing(kMenu));
  EXPECT_EQ(SoundOn, 0);
  EXPECT_TRUE(D().Tunes().empty());
}

}  // namespace
