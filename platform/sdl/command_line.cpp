#include "command_line.h"

#include "translation/translation.h"

namespace sdl {
namespace {

// An argument as it may be shown on a terminal: no byte of it can steer the terminal.
std::string Printable(std::string_view text) {
  std::string shown;
  for (const char c : text) shown += (c >= ' ' && c <= '~') ? c : '?';
  return shown;
}

// A command line that ends at this argument: no game is played.
CommandLine Ending(CommandLine::Action action, std::string error = {}) {
  CommandLine line;
  line.action = action;
  line.error = std::move(error);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  bool options = true;
  for (const std::string_view argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      if (argument == "--help" || argument == "-h") return Ending(CommandLine::Action::kHelp);
      if (argument == "--version") return Ending(CommandLine::Action::kVersion);
      if (argument == "--speak") {
        line.speech = CommandLine::Speech::kOn;
        continue;
      }
      if (argument == "--no-speak") {
        line.speech = CommandLine::Speech::kOff;
        continue;
      }
      return Ending(CommandLine::Action::kUsageError,
                    FormatText(Tr("unknown option %s"), {Printable(argument)}));
    } else {
      line.gameWords.push_back(argument);
    }
  }
  return line;
}

std::string UsageLine() {
  return std::string(
      Tr("Usage: wordgallows [--speak | --no-speak] [--] [n]    (wordgallows --help for more)\n"));
}

std::string HelpText() {
  return std::string(
      Tr("Usage: wordgallows [--speak | --no-speak] [--] [n]\n"
         "       wordgallows --help | --version\n"
         "\n"
         "Word Gallows: guess the word letter by letter before the rope comes down.\n"
         "\n"
         "  n             start with sound off (N too); other words are ignored\n"
         "  --speak       say every screen, button, guess and result through\n"
         "                speech-dispatcher\n"
         "  --no-speak    stay silent even when the desktop's screen reader is on\n"
         "  -h, --help    show this help and exit\n"
         "  --version     show the version and exit\n"
         "  --            end of the options: what follows goes to the game as it is\n"
         "\n"
         "Without either speech option the game speaks when the desktop's screen reader\n"
         "is on. F12 turns speech on and off at any time. Every screen can be played\n"
         "from the keyboard: the arrows and Tab move between buttons, Enter presses one,\n"
         "letters are typed, F1 gives help and Esc leaves.\n"
         "\n"
         "Your word lists and score tables live in your own game folder,\n"
         "$XDG_DATA_HOME/wordgallows (~/.local/share/wordgallows when XDG_DATA_HOME is\n"
         "not set). On every start the game's image libraries there are brought up to\n"
         "date; a starter word list is handed out once, and lists you have edited or\n"
         "erased, and the score tables, are never touched. The installed game files are\n"
         "found from the program's own place, so an unpacked archive runs where it is.\n"
         "\n"
         "Exit status: 0 after a normal quit, 1 when the game cannot start, 2 for a\n"
         "wrong command line.\n"));
}

}  // namespace sdl
