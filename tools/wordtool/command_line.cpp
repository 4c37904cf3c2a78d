#include "word_tool.h"

#include <ostream>

#include "word_rules.h"

namespace {

constexpr std::string_view kUsage =
    R"(wordtool: bring your own words into the game, and look after its word lists.

  wordtool import WORDS.txt LIST.WRD    make a word list from a text file
  wordtool export LIST.WRD [WORDS.txt]  write a word list out as text
                                        (to the screen when no WORDS.txt is given)
  wordtool check LIST.WRD...            show the entries the game cannot play
  wordtool --help                       show this text

The text file has one word a line: the word, a TAB, then its hint, for example
  giraffe<TAB>The animal with the longest neck
A word may use only the lower-case letters a to z, at most 18 of them. A hint may
hold at most 43 characters of plain text and should not give the word away; an
empty hint becomes "No hint was entered.". Blank lines and lines starting with #
are skipped.

Import checks the whole text first and writes nothing unless every line is right;
an existing LIST.WRD is then replaced. The game reads the lists BASIC.WRD,
ADVCD.WRD and MISC1.WRD to MISC6.WRD from its folder (with the launcher:
~/.local/share/wordgallows).

Exit status: 0 all is well; 1 some words need fixing (nothing was written); 2 the
command was wrong or a file could not be read or written.
)";

}  // namespace

int RunWordTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto usageError = [&](const std::string& message) {
    err << "wordtool: " << message << "\n(wordtool --help explains the commands)\n";
    return kToolFailed;
  };
  if (args.empty()) return usageError("which command? import, export or check");
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h" || (&arg == &args[0] && arg == "help")) {
      out << kUsage;
      return kToolDone;
    }
  }
  const std::string& command = args[0];
  const std::size_t operands = args.size() - 1;
  if (command == "import") {
    if (operands != 2) return usageError("import needs a text file and a word list: import WORDS.txt LIST.WRD");
    return ImportWords(args[1], args[2], out, err);
  }
  if (command == "export") {
    if (operands < 1 || operands > 2) return usageError("export needs a word list: export LIST.WRD [WORDS.txt]");
    return ExportWords(args[1], operands == 2 ? std::optional(args[2]) : std::nullopt, out, err);
  }
  if (command == "check") {
    if (operands < 1) return usageError("check needs a word list: check LIST.WRD");
    int status = kToolDone;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const int result = CheckWords(args[i], out, err);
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
