// The game on the desktop: the command line, the player's folder, speech if wanted, then
// the SDL host under the game.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "environment_language.h"
#include "game_folders.h"
#include "game_main.h"
#include "process_environment.h"
#include "screen_reader.h"
#include "sdl_host.h"

int main(int argc, char** argv) {
  // Every word the game says, from --help on, is in the player's language.
  host_common::ChooseLanguageFromEnvironment();
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const sdl::CommandLine line = sdl::ParseCommandLine(arguments);
  switch (line.action) {
    case sdl::CommandLine::Action::kHelp: std::fputs(sdl::HelpText().c_str(), stdout); return 0;
    case sdl::CommandLine::Action::kVersion:
      std::printf("wordgallows %s\n", GAME_VERSION);
      return 0;
    case sdl::CommandLine::Action::kUsageError:
      std::fprintf(stderr, "wordgallows: %s\n%s", line.error.c_str(), sdl::UsageLine().c_str());
      return 2;
    case sdl::CommandLine::Action::kPlay: break;
  }

  sdl::KeepDBusFromStartingABus();
  sdl::SdlHost host;
  const std::string problem =
      sdl::EnterPlayerFolder(sdl::ProgramFolder(argc > 0 ? argv[0] : nullptr));
  if (!problem.empty()) {
    host.TerminalWrite("wordgallows: " + problem + "\n", 12);
    host.FinishTerminal();
    return 1;
  }
  // Speech when the player asks for it, or else when the desktop's screen reader is on.
  using Speech = sdl::CommandLine::Speech;
  if (line.speech == Speech::kOn ||
      (line.speech == Speech::kAsDesktop && sdl::ScreenReaderEnabled())) {
    host.StartSpeech();
  }
  // The game sees the program's name and its own words, as it always has.
  std::vector<std::string> words(line.gameWords.begin(), line.gameWords.end());
  std::vector<char*> gameArgv = {argc > 0 ? argv[0] : nullptr};
  for (std::string& word : words) gameArgv.push_back(word.data());
  gameArgv.push_back(nullptr);
  const int code = GameMain(host, static_cast<int>(gameArgv.size()) - 1, gameArgv.data());
  host.FinishTerminal();
  return code;
}
