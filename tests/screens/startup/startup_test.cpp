// Start-up and shutdown played on the headless host: the failure messages with their
// colours, line ends and waits, the sound switch of the command line, and a normal quit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "headless_driver/screen_driver.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"
#include "pc_keys.h"
#include "posix_files.h"
#include "services/program_state.h"
#include "shell/startup.h"
#include "support/faulty_files.h"
#include "support/fixture_libraries.h"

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

TEST_F(StartupTest, NoDisplayAddsTheSystemsReasonOnALineOfItsOwn) {
  ScreenDriver::Options options;
  options.displayAvailable = false;
  options.displayProblem = "No display could be opened: no X server";
  auto d = Start({}, options);
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 1);
  EXPECT_EQ(Transcript(d->Host().Terminal()),
            "<7>This program requires 320x200 VGA. Press any key...\n"
            "No display could be opened: no X server\n[wait][clear]");
}

INSTANTIATE_TEST_SUITE_P(
    InListOrder, MissingFileTest,
    ::testing::Values(
        MissingCase{"Animate", {"ANIMATE.FGI"}, "ANIMATE.FGI"},
        MissingCase{"Pcxlib", {"PCXLIB.FGI"}, "PCXLIB.FGI"},
        MissingCase{"Fontlib", {"FONTLIB.FGI"}, "FONTLIB.FGI"},
        MissingCase{"FilesExe", {"FILES.EXE"}, "FILES.EXE"},
        MissingCase{"PcxlibAndFilesExe", {"FILES.EXE", "PCXLIB.FGI"}, "PCXLIB.FGI"},
        MissingCase{"AllButPcxlib", {"ANIMATE.FGI", "FONTLIB.FGI", "FILES.EXE"}, "ANIMATE.FGI"}),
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

INSTANTIATE_TEST_SUITE_P(Arguments, SoundArgumentTest,
                         ::testing::Values(SoundCase{"None", {}, 1}, SoundCase{"LowerN", {"n"}, 0},
                                           SoundCase{"UpperN", {"N"}, 0},
                                           SoundCase{"NThenMore", {"n", "x"}, 0},
                                           SoundCase{"No", {"no"}, 1},
                                           SoundCase{"DashN", {"-n"}, 1},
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

// ---- What is no regular file ----

// A pipe would hold a blocking open for ever; a folder, a device or a link that leads
// nowhere is no file either. Each, in place of any required file, is reported as missing.
struct OddFileCase {
  const char* name;
  const char* file;
  const char* kind;
};

class OddFileTest : public StartupTest, public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFileTest, IsReportedAsMissingWithoutHanging) {
  const std::string file = GetParam().file;
  const std::string kind = GetParam().kind;
  std::filesystem::remove(file);
  if (kind == "pipe") {
    ASSERT_EQ(mkfifo(file.c_str(), 0666), 0);
  } else if (kind == "folder") {
    std::filesystem::create_directory(file);
  } else if (kind == "device") {
    std::filesystem::create_symlink("/dev/null", file);
  } else {
    std::filesystem::create_symlink("NOWHERE", file);
  }
  auto run = std::async(std::launch::async, [this] {
    auto d = Start();
    return std::make_pair(d->Finished() ? d->ExitCode() : -1, d->Terminal());
  });
  if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Lets a stuck open go before the test reports.
    const int writer = open(file.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    FAIL() << "start-up hangs on a " << kind << " as " << file;
  }
  const auto [exitCode, terminal] = run.get();
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(terminal, "\n" + file + " does not exist.  This program needs this file to run.\n\n");
}

std::vector<OddFileCase> OddFileCases() {
  std::vector<OddFileCase> cases;
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* file : {"ANIMATE.FGI", "PCXLIB.FGI", "FONTLIB.FGI", "FILES.EXE"}) {
      for (const char* kind : {"pipe", "folder", "device", "deadlink"}) {
        std::string name = std::string(file) + "_" + kind;
        std::replace(name.begin(), name.end(), '.', '_');
        n.push_back(name);
      }
    }
    return n;
  }();
  int i = 0;
  for (const char* file : {"ANIMATE.FGI", "PCXLIB.FGI", "FONTLIB.FGI", "FILES.EXE"}) {
    for (const char* kind : {"pipe", "folder", "device", "deadlink"}) {
      cases.push_back({names[static_cast<std::size_t>(i++)].c_str(), file, kind});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRequiredFile, OddFileTest, ::testing::ValuesIn(OddFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A damaged library ----

struct DamageCase {
  const char* name;
  const char* library;
  // Turns a sound library's bytes into a damaged one.
  std::vector<std::uint8_t> (*damage)(std::vector<std::uint8_t>);
  const char* what;
};

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The offset field of the first block's end slot.
std::size_t FirstEndSlotField(const std::vector<std::uint8_t>& b) {
  std::size_t slot = 0;
  while (slot < 33 && b[slot * 24] != 0xFF) ++slot;
  return slot * 24 + 12;
}

std::vector<std::uint8_t> Emptied(std::vector<std::uint8_t>) { return {}; }
std::vector<std::uint8_t> CutInItsDirectory(std::vector<std::uint8_t> b) {
  b.resize(FirstEndSlotField(b) - 12);  // just before the end slot
  return b;
}
std::vector<std::uint8_t> Looping(std::vector<std::uint8_t> b) {
  // The end slot leads on to a block inside the file that leads back to itself.
  const std::uint32_t next = 400;
  Put32(b, FirstEndSlotField(b), next);
  std::fill(b.begin() + next, b.begin() + next + 24, 0);
  b[next] = 0xFF;
  Put32(b, next + 12, next);
  return b;
}
std::vector<std::uint8_t> CutInAnItem(std::vector<std::uint8_t> b) {
  b.pop_back();
  return b;
}

// The first block's slot that names `name`, as a byte offset.
std::size_t SlotOf(const std::vector<std::uint8_t>& b, std::string_view name) {
  for (std::size_t slot = 0; slot < 33 && b[slot * 24] != 0xFF; ++slot) {
    if (std::string_view(reinterpret_cast<const char*>(&b[slot * 24]), name.size()) == name)
      return slot * 24;
  }
  ADD_FAILURE() << name << " is not in the first block";
  return 0;
}
// Where that slot's item starts.
std::size_t ItemAt(const std::vector<std::uint8_t>& b, std::string_view name) {
  const std::size_t slot = SlotOf(b, name);
  return b[slot + 12] | b[slot + 13] << 8 | b[slot + 14] << 16 |
         static_cast<std::size_t>(b[slot + 15]) << 24;
}
std::vector<std::uint8_t> NoRoomInBlock05(std::vector<std::uint8_t> b) {
  b[ItemAt(b, "BLOCK05.FGF")] = 0;  // a slot size of 0
  return b;
}
std::vector<std::uint8_t> WideLetterInTradit08(std::vector<std::uint8_t> b) {
  b[ItemAt(b, "TRADIT08.FGF") + 2 + ('W' - 32)] = 255;  // "W" 255 pixels wide
  return b;
}
std::vector<std::uint8_t> Simple09Renamed(std::vector<std::uint8_t> b) {
  b[SlotOf(b, "SIMPLE09.FGF") + 7] = '8';  // now SIMPLE08.FGF
  return b;
}

class DamagedLibraryTest : public StartupTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedLibraryTest, StopsStartUpNamingTheFileAndTheFault) {
  const std::string library = GetParam().library;
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(library, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  bytes = GetParam().damage(std::move(bytes));
  std::ofstream(library, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  auto d = Start();
  ASSERT_TRUE(d->Finished());
  EXPECT_EQ(d->ExitCode(), 1);
  EXPECT_EQ(Transcript(d->Host().Terminal()),
            "[clear]<7>\n<12>" + library + " is damaged: " + GetParam().what + "\n\n");
  EXPECT_EQ(kit::GetVideoMode(), kit::kTerminalMode);
  EXPECT_EQ(d->Host().PresentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachLibrary, DamagedLibraryTest,
    ::testing::Values(
        DamageCase{"EmptyPcxlib", "PCXLIB.FGI", Emptied, "it is empty."},
        DamageCase{"CutPcxlibDirectory", "PCXLIB.FGI", CutInItsDirectory,
                   "its directory runs past the end of the file."},
        DamageCase{"LoopingPcxlib", "PCXLIB.FGI", Looping, "its directory runs round in a loop."},
        DamageCase{"CutPcxlibItem", "PCXLIB.FGI", CutInAnItem,
                   "its item EDITHLP2.PCX runs past the end of the file."},
        DamageCase{"EmptyAnimate", "ANIMATE.FGI", Emptied, "it is empty."},
        DamageCase{"LoopingAnimate", "ANIMATE.FGI", Looping, "its directory runs round in a loop."},
        DamageCase{"CutFontlibDirectory", "FONTLIB.FGI", CutInItsDirectory,
                   "its directory runs past the end of the file."},
        DamageCase{"CutFontlibItem", "FONTLIB.FGI", CutInAnItem,
                   "its item CLASIC08.FGF runs past the end of the file."},
        DamageCase{"FontWithoutRoom", "FONTLIB.FGI", NoRoomInBlock05,
                   "its item BLOCK05.FGF has no room for its characters."},
        DamageCase{"FontWithAWideLetter", "FONTLIB.FGI", WideLetterInTradit08,
                   "its item TRADIT08.FGF has a character larger than its header allows."},
        DamageCase{"FontMissing", "FONTLIB.FGI", Simple09Renamed, "it has no item SIMPLE09.FGF."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A screen library that passes the checks but cannot be opened ----

// PCXLIB.FGI goes away between the checks and its opening as the screen library (the
// store fails every open of it for reading after the first, which the check makes).
class UnopenableLibraryTest : public StartupTest {
 protected:
  UnopenableLibraryTest() { files_.FailReadOpens("PCXLIB.FGI", 2); }

  std::unique_ptr<ScreenDriver> Start() {
    ScreenDriver::Options options;
    options.files = &files_;
    return StartupTest::Start({}, options);
  }

  host_common::PosixFiles real_{false};
  test_support::FaultyFiles files_{real_};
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
