// Start-up and shutdown played on the headless host: the failure messages with their
// colours, line ends and waits, the sound switch of the command line, and a normal quit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/screen_driver.h"
#include "pc_keys.h"
#include "services/kit/kit.h"
#include "services/program_state.h"
#include "shell/startup.h"
#include "support/fixture_libraries.h"
#include "support/work_dir.h"

namespace {

using headless::ScreenDriver;
using headless::TerminalOutput;

// The terminal's record as one string: [clear], [wait], and <c> before text written in
// text colour c whenever the colour changes.
std::string Transcript(const std::vector<TerminalOutput>& records) {
  std::string out;
  int colour = -1;
  for (const TerminalOutput& r : records) {
    switch (r.kind) {
      case TerminalOutput::Kind::kClear: out += "[clear]"; break;
      case TerminalOutput::Kind::kWaitKey: out += "[wait]"; break;
      case TerminalOutput::Kind::kWrite:
        if (r.colour != colour) out += "<" + std::to_string(r.colour) + ">";
        colour = r.colour;
        out += r.text;
        break;
    }
  }
  return out;
}

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() { WriteFixtureGameFiles(); }

  std::unique_ptr<ScreenDriver> Start(std::vector<std::string> arguments = {},
                                      ScreenDriver::Options options = {}) {
    arguments_ = std::move(arguments);
    return std::make_unique<ScreenDriver>(
        [this] {
          std::vector<std::string_view> views(arguments_.begin(), arguments_.end());
          return RunProgram(views);
        },
        options);
  }

  test_support::WorkDir dir_;
  std::vector<std::string> arguments_;
};

// ---- Required files ----

struct MissingCase {
  const char* name;
  std::vector<const char*> removed;
  const char* reported;
};

class MissingFileTest : public StartupTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFileTest, NamesTheFirstMissingFileInRedAndEndsAtOnce) {
  for (const char* name : GetParam().removed) std::filesystem::remove(name);
  auto d = Start();
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 1);
  EXPECT_EQ(Transcript(d->Host().Terminal()),
            std::string("[clear]<7>\n<12>") + GetParam().reported +
                " does not exist.  This program needs this file to run.\n\n");
  // Still in the mode it started in: no graphics were ever shown.
  EXPECT_EQ(kit::GetVideoMode(), kit::kTerminalMode);
  EXPECT_EQ(d->Host().PresentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    InListOrder, MissingFileTest,
    ::testing::Values(MissingCase{"Animate", {"ANIMATE.FGI"}, "ANIMATE.FGI"},
                      MissingCase{"Pcxlib", {"PCXLIB.FGI"}, "PCXLIB.FGI"},
                      MissingCase{"Fontlib", {"FONTLIB.FGI"}, "FONTLIB.FGI"},
                      MissingCase{"FilesExe", {"FILES.EXE"}, "FILES.EXE"},
                      MissingCase{"PcxlibAndFilesExe", {"FILES.EXE", "PCXLIB.FGI"}, "PCXLIB.FGI"},
                      MissingCase{"AllButPcxlib", {"ANIMATE.FGI", "FONTLIB.FGI", "FILES.EXE"},
                                  "ANIMATE.FGI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ReadOnlyRequiredFileCountsAsMissing) {
  std::filesystem::permissions("FONTLIB.FGI", std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
  auto d = Start();
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 1);
  EXPECT_NE(d->Terminal().find("FONTLIB.FGI does not exist."), std::string::npos);
}

// ---- The sound switch of the command line ----

struct SoundCase {
  const char* name;
  std::vector<std::string> arguments;
  int soundOn;
};

class SoundArgumentTest : public StartupTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundArgumentTest, OnlyAFirstArgumentOfNTurnsSoundOff) {
  auto d = Start(GetParam().arguments);
  ASSERT_FALSE(d->Finished());
  EXPECT_EQ(SoundOn, GetParam().soundOn);
  // Leaving through the quit question clicks, and the click is heard only with sound on.
  d->Key(pc_keys::kEsc);
  d->Key(pc_keys::Typed('y'));
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 0);
  EXPECT_EQ(d->Tunes().empty(), GetParam().soundOn == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SoundArgumentTest,
    ::testing::Values(SoundCase{"None", {}, 1}, SoundCase{"LowerN", {"n"}, 0},
                      SoundCase{"UpperN", {"N"}, 0}, SoundCase{"NThenMore", {"n", "x"}, 0},
                      SoundCase{"No", {"no"}, 1}, SoundCase{"DashN", {"-n"}, 1},
                      SoundCase{"NN", {"nn"}, 1}, SoundCase{"Empty", {""}, 1},
                      SoundCase{"NSecond", {"x", "n"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A normal run ----

TEST_F(StartupTest, ShowsTheMainMenuAndShutsDownCleanly) {
  auto d = Start();
  ASSERT_FALSE(d->Finished());
  EXPECT_EQ(kit::GetVideoMode(), kit::kGraphicsMode);
  EXPECT_EQ(d->Pixel(160, 100), fixture::PictureColour("MAINMENU.PCX"));
  EXPECT_EQ(DefaultPalette, kit::VgaDefaultPalette());
  EXPECT_EQ(MenuPalette, fixture::FixturePalette());
  EXPECT_NE(ScreenLibrary, 0);

  d->Key(pc_keys::kEsc);
  d->Key(pc_keys::Typed('y'));
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 0);
  // Back in the start mode with the text screen cleared, and nothing said.
  EXPECT_EQ(kit::GetVideoMode(), kit::kTerminalMode);
  EXPECT_EQ(Transcript(d->Host().Terminal()), "[clear]");
}

// ---- Missing hardware ----

TEST_F(StartupTest, NoDisplayAsksForVgaWaitsForAKeyAndEnds) {
  ScreenDriver::Options options;
  options.displayAvailable = false;
  auto d = Start({}, options);
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 1);
  EXPECT_EQ(Transcript(d->Host().Terminal()),
            "<7>This program requires 320x200 VGA. Press any key...\n[wait][clear]");
  EXPECT_EQ(kit::GetVideoMode(), kit::kTerminalMode);
  EXPECT_EQ(d->Host().PresentCount(), 0);
}

TEST_F(StartupTest, NoMouseLeavesGraphicsExplainsAndWaitsForAKey) {
  ScreenDriver::Options options;
  options.mouseAvailable = false;
  auto d = Start({}, options);
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 1);
  EXPECT_EQ(Transcript(d->Host().Terminal()),
            "<12>\nThis program requires a MOUSE, there is no mouse loaded.\n\n"
            "Check the CONFIG.SYS to see if the MOUSE DRIVER is loaded.\n\n"
            "<15>                Press any key to EXIT...\n[wait][clear]");
  EXPECT_EQ(kit::GetVideoMode(), kit::kTerminalMode);
}

// ---- A screen library that passes the file check but cannot be opened ----

// PCXLIB.FGI as a named pipe that this test holds open for writing: the file check opens
// it for reading and writing without trouble, but the library cannot take its size, so
// opening it as a library fails. Works the same for every user, administrators included.
class UnopenableLibraryTest : public StartupTest {
 protected:
  UnopenableLibraryTest() {
    std::filesystem::remove("PCXLIB.FGI");
    if (mkfifo("PCXLIB.FGI", 0666) != 0) ADD_FAILURE() << "cannot make a named pipe";
    writer_ = open("PCXLIB.FGI", O_RDWR | O_NONBLOCK);
  }
  ~UnopenableLibraryTest() override {
    if (writer_ >= 0) close(writer_);
  }
  int writer_ = -1;
};

constexpr const char* kLibraryMessage =
    "<12>You are missing a file named PCXLIB.FGI !\n\n"
    "This is required to print the screens.\n\n"
    "<15>     Press any key to EXIT...\n";

TEST_F(UnopenableLibraryTest, ReportsTheLibraryInTextModeAndWaits) {
  auto d = Start();
  ASSERT_FALSE(d->Finished());
  EXPECT_EQ(kit::GetVideoMode(), kit::kTerminalMode);
  EXPECT_EQ(Transcript(d->Host().Terminal()), kLibraryMessage);
  d->Key(pc_keys::Typed('x'));
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 1);
  EXPECT_EQ(Transcript(d->Host().Terminal()), std::string(kLibraryMessage) + "[clear]");
}

struct WaitStep {
  const char* name;
  enum Kind { kKey, kButtons } kind;
  pc_keys::Code key;
  int buttons;
  bool ends;
};

class LibraryWaitTest : public UnopenableLibraryTest,
                        public ::testing::WithParamInterface<WaitStep> {};

TEST_P(LibraryWaitTest, EndsOnATypingKeyOrTheLeftOrRightButtonAlone) {
  auto d = Start();
  ASSERT_FALSE(d->Finished());
  const WaitStep& step = GetParam();
  if (step.kind == WaitStep::kKey) {
    d->Key(step.key);
  } else {
    d->Press(step.buttons);
  }
  EXPECT_EQ(d->Finished(), step.ends);
  if (d->Finished()) {
    EXPECT_EQ(d->ExitCode(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LibraryWaitTest,
    ::testing::Values(WaitStep{"Enter", WaitStep::kKey, pc_keys::kEnter, 0, true},
                      WaitStep{"Esc", WaitStep::kKey, pc_keys::kEsc, 0, true},
                      WaitStep{"Letter", WaitStep::kKey, pc_keys::Typed('q'), 0, true},
                      WaitStep{"F1", WaitStep::kKey, pc_keys::FunctionKey(1), 0, false},
                      WaitStep{"Down", WaitStep::kKey, pc_keys::kDown, 0, false},
                      WaitStep{"Left", WaitStep::kButtons, {}, 1, true},
                      WaitStep{"Right", WaitStep::kButtons, {}, 2, true},
                      WaitStep{"Middle", WaitStep::kButtons, {}, 4, false},
                      WaitStep{"LeftAndRight", WaitStep::kButtons, {}, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
