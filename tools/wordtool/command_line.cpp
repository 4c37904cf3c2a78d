#include "word_tool.h"

#include <ostream>

#include "word_rules.h"

namespace {

constexpr std::string_view kUsage =
    R"(wordtool: bring your own words into the game, and look after its word lists.

  wordtool import WORDS.txt LIST.WRD    make a word list from a text file
  wordtool import WORDS.kvtml LIST.WRD  ... or from a KVTML vocabulary file (KHangMan)
  wordtool export LIST.WRD [WORDS.txt]  write a word list out as text
                                        (to the screen when no WORDS.txt is given)
  wordtool check LIST.WRD...            show the entries the game cannot play
  wordtool --help                       show this text
  wordtool --version                    show the version

  --any-name   let import write a list under a name the game does not read

The text file is UTF-8 text with one word a line: the word, a TAB, then its hint,
for example
  giraffe<TAB>The animal with the longest neck
A word may use only the letters a to z, at most 18 of them; capitals are made
small. A hint may hold at most 43 characters of plain text and should not give
the word away; a word without a hint gets "No hint was entered.". Blank lines and
lines starting with # are skipped.

Import checks the whole text first and writes nothing unless every line is right;
an existing LIST.WRD is then replaced. From a KVTML file the words the game cannot
play are reported and left out. The game reads the lists BASIC.WRD, ADVCD.WRD and
MISC1.WRD to MISC6.WRD from its folder (with the wordgallows command:
~/.local/share/wordgallows), so import writes only those names.

Exit status: 0 all is well; 1 some words need fixing (nothing was written), or
check found entries the game cannot play; 2 the command was wrong or a file could
not be read or written.
)";

}  // namespace

int RunWordTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto usageError = [&](const std::string& message) {
    err << "wordtool: " << message << "\n(wordtool --help explains the commands)\n";
    return kToolFailed;
  };
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h" || (&arg == &args[0] && arg == "help")) {
      out << kUsage;
      return kToolDone;
    }
    if (arg == "--version") {
      out << "wordtool " << kToolVersion << "\n";
      return kToolDone;
    }
  }
  bool anyName = false;
  std::vector<std::string> operandsAndCommand;
  for (const std::string& arg : args) {
    if (arg == "--any-name") {
      anyName = true;
    } else if (arg.starts_with("--")) {
      return usageError("unknown option " + Quoted(arg));
    } else {
      operandsAndCommand.push_back(arg);
    }
  }
  if (operandsAndCommand.empty()) return usageError("which command? import, export or check");
  const std::vector<std::string>& words = operandsAndCommand;
  const std::string& command = words[0];
  const std::size_t operands = words.size() - 1;
  if (command == "import") {
    if (operands != 2) return usageError("import needs a text file and a word list: import WORDS.txt LIST.WRD");
    if (!anyName && !IsGameListName(words[2])) {
      return usageError("the game reads only the word lists " + GameListNames() + "; " +
                        Quoted(words[2]) + " is none of them (--any-name writes it all the same)");
    }
    return ImportWords(words[1], words[2], out, err);
  }
  if (command == "export") {
    if (operands < 1 || operands > 2) return usageError("export needs a word list: export LIST.WRD [WORDS.txt]");
    return ExportWords(words[1], operands == 2 ? std::optional(words[2]) : std::nullopt, out, err);
  }
  if (command == "check") {
    if (operands < 1) return usageError("check needs a word list: check LIST.WRD");
    int status = kToolDone;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const int result = CheckWords(words[i], out, err);
      if (result == kToolFailed || status == kToolFailed) {
        status = kToolFailed;
      } else if (result == kToolProblemsFound) {
        status = kToolProblemsFound;
      }
    }
    return status;
  }
  return usageError("unknown command " + Quoted(command));
}
