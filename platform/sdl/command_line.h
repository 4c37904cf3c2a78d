// The desktop program's command line. The game itself looks only at its first word ("n"
// or "N": sound off) and ignores every other; the program adds --help, --version, --speak
// and --no-speak, and refuses an option it does not know instead of handing it to the game unseen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdl {

struct CommandLine {
  enum class Action { kPlay, kHelp, kVersion, kUsageError };
  Action action = Action::kPlay;
  // The words for the game, in order (kPlay).
  std::vector<std::string_view> gameWords;
  // Whether the game speaks (kPlay): as the desktop's screen reader is set, or as
  // --speak or --no-speak asks (the last of them counts).
  enum class Speech { kAsDesktop, kOn, kOff };
  Speech speech = Speech::kAsDesktop;
  // What was wrong, for the player (kUsageError).
  std::string error;
};

// Reads the arguments after the program's name. An argument of two or more characters
// that starts with "-" is an option; "--" ends the options, and every argument after it
// goes to the game as it is.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The text of --help, and the short line that follows a usage error.
std::string HelpText();
std::string UsageLine();

}  // namespace sdl
