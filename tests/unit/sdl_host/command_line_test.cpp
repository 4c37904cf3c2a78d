// The desktop program's command line: the game's own words pass as before, the program's
// options are its own, and an unknown option is refused.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdl {
namespace {

using Action = CommandLine::Action;

TEST(ParseCommandLine, TellsOptionsFromTheGamesWords) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::vector<std::string_view> words;
  };
  const Case cases[] = {
      {{}, Action::kPlay, {}},
      {{"n"}, Action::kPlay, {"n"}},
      {{"N", "extra", "words"}, Action::kPlay, {"N", "extra", "words"}},
      {{"nn"}, Action::kPlay, {"nn"}},
      {{"-"}, Action::kPlay, {"-"}},  // a lone dash is a word, not an option
      {{"--", "-n", "--help"}, Action::kPlay, {"-n", "--help"}},
      {{"--help"}, Action::kHelp, {}},
      {{"n", "-h"}, Action::kHelp, {}},
      {{"--version"}, Action::kVersion, {}},
      {{"--bogus"}, Action::kUsageError, {}},
      {{"-n"}, Action::kUsageError, {}},
      {{"n", "--help=x"}, Action::kUsageError, {}},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (std::string_view a : c.arguments) shown += std::string(a) + " ";
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown;
    if (c.action == Action::kPlay) {
      EXPECT_EQ(line.gameWords, c.words) << shown;
    }
  }
}

TEST(ParseCommandLine, SpeechOptionsTheLastCountsAndNeverReachTheGame) {
  using Speech = CommandLine::Speech;
  struct Case {
    std::vector<std::string_view> arguments;
    Speech speech;
    std::vector<std::string_view> words;
  };
  const Case cases[] = {
      {{}, Speech::kAsDesktop, {}},
      {{"--speak"}, Speech::kOn, {}},
      {{"--no-speak", "n"}, Speech::kOff, {"n"}},
      {{"--speak", "--no-speak"}, Speech::kOff, {}},
      {{"--no-speak", "n", "--speak"}, Speech::kOn, {"n"}},
      {{"--", "--speak"}, Speech::kAsDesktop, {"--speak"}},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (std::string_view a : c.arguments) shown += std::string(a) + " ";
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, Action::kPlay) << shown;
    EXPECT_EQ(line.speech, c.speech) << shown;
    EXPECT_EQ(line.gameWords, c.words) << shown;
  }
  EXPECT_EQ(ParseCommandLine({"--speak=yes"}).action, Action::kUsageError);
}

TEST(ParseCommandLine, NamesTheUnknownOptionInPrintableCharactersOnly) {
  EXPECT_EQ(ParseCommandLine({"--bogus"}).error, "unknown option --bogus");
  EXPECT_EQ(ParseCommandLine({"-\x1b[2J"}).error, "unknown option -?[2J");
}

TEST(HelpText, DescribesTheInstalledCommand) {
  const std::string help = HelpText();
  EXPECT_EQ(help.rfind("Usage: wordgallows", 0), 0u);
  EXPECT_EQ(help.find("build/"), std::string::npos);
  EXPECT_EQ(help.find("launcher"), std::string::npos);
  EXPECT_EQ(UsageLine().back(), '\n');
  // A player who needs speech learns from the help how to have it and how to toggle it.
  EXPECT_NE(help.find("--speak"), std::string::npos);
  EXPECT_NE(help.find("F12"), std::string::npos);
}

}  // namespace
}  // namespace sdl
