#include "word_tool.h"

#include <optional>
#include <ostream>

#include "translation/translation.h"
#include "word_rules.h"

namespace {

// The text of --help, a paragraph at a time.
// TRANSLATORS: the command names, the option names and the capitalised file names
// (WORDS.txt, LIST.WRD) stay as they are; keep the explanations lined up.
constexpr std::string_view kUsageCommands = TrNoop(
    "wordtool: bring your own words into the game, and look after its word lists.\n"
    "\n"
    "  wordtool import WORDS.txt LIST.WRD    make a word list from a text file\n"
    "  wordtool import WORDS.kvtml LIST.WRD  ... or from a KVTML vocabulary file (KHangMan)\n"
    "  wordtool export LIST.WRD [WORDS.txt]  write a word list out as text\n"
    "                                        (to the screen when no WORDS.txt is given)\n"
    "  wordtool export LIST.WRD WORDS.kvtml  ... or as a KVTML vocabulary file\n"
    "  wordtool check LIST.WRD...            show the entries the game cannot play\n"
    "  wordtool --help                       show this text\n"
    "  wordtool --version                    show the version");
// TRANSLATORS: the option names (--lang, --fold ...) and the codes stay as they are.
constexpr std::string_view kUsageOptions = TrNoop(
    "Options of import:\n"
    "  --lang xx      the words' language (de, fr, es, pl, nl ...): how letters are\n"
    "                 written with a to z when they must be; German writes ae, oe, ue,\n"
    "                 ss. A KVTML file names its language; --lang overrides it\n"
    "  --fold         write every word and hint with the letters a to z and plain\n"
    "                 ASCII (Mädchen as maedchen with --lang de, café as cafe)\n"
    "  --no-fold      refuse words and hints with characters the game cannot show\n"
    "                 instead of writing them otherwise\n"
    "  --join         write words with a space or hyphen joined (\"u-boot\" as \"uboot\")\n"
    "                 instead of showing the space or hyphen\n"
    "  --strict       write the list only if every entry can be written as it stands\n"
    "  --report FILE  write the whole report to FILE; the screen shows its end\n"
    "  --any-name     write a list under a name the game does not read\n"
    "Options of export:\n"
    "  --lang xx      the language a KVTML file names (en when not given)");
// TRANSLATORS: "<TAB>" stands for the tab key; keep it.
constexpr std::string_view kUsageTextFile = TrNoop(
    "The text file is UTF-8 text with one word a line: the word, a TAB, then its hint,\n"
    "for example\n"
    "  giraffe<TAB>The animal with the longest neck\n"
    "Words keep their spelling: the letters of the Latin-script languages of Europe\n"
    "(ä, é, ñ, ł, ő, ș, ß ...) stay, and the board's plain letter uncovers them (e\n"
    "finds é, è, ê and ë; s finds ß; a or e finds æ). Spaces, hyphens and apostrophes\n"
    "are shown from the start. A word takes at most 25 bytes: 25 letters a to z, an\n"
    "accented letter counting two; capitals are made small. A hint shows at most 43\n"
    "bytes and should not give the word away; a word without a hint gets \"No hint was\n"
    "entered.\". Blank lines and lines starting with # are skipped.");
constexpr std::string_view kUsageImport = TrNoop(
    "Import writes a sign the game cannot show in ASCII (“ as \", – as -) and a rarer\n"
    "letter without its accent, shortens a hint that is too long at a word boundary\n"
    "with \"...\", and leaves out what still cannot be played: a word in another script\n"
    "(Cyrillic, Greek ...), a word with digits or signs, a word given twice. Every\n"
    "change is reported with its line, and the counts of entries kept, folded,\n"
    "shortened and refused add up to the entries of the file. An existing LIST.WRD is\n"
    "replaced only when the new list is complete. The game reads the lists BASIC.WRD,\n"
    "ADVCD.WRD and MISC1.WRD to MISC6.WRD from its folder (with the wordgallows\n"
    "command: ~/.local/share/wordgallows), so import writes only those names.");
constexpr std::string_view kUsageExitStatus = TrNoop(
    "Exit status: 0 all is well (import: the list was written); 1 nothing could be\n"
    "written, or check found entries the game cannot play; 2 the command was wrong or\n"
    "a file could not be read or written.");

std::string Usage() {
  std::string usage;
  for (const std::string_view paragraph :
       {kUsageCommands, kUsageOptions, kUsageTextFile, kUsageImport, kUsageExitStatus}) {
    if (!usage.empty()) usage += "\n\n";
    usage += Tr(paragraph);
  }
  return usage + "\n";
}

}  // namespace

int RunWordTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto usageError = [&](const std::string& message) {
    err << "wordtool: " << message << "\n" << Tr("(wordtool --help explains the commands)") << "\n";
    return kToolFailed;
  };
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h" || (&arg == &args[0] && arg == "help")) {
      out << Usage();
      return kToolDone;
    }
    if (arg == "--version") {
      out << "wordtool " << kToolVersion << "\n";
      return kToolDone;
    }
  }
  bool anyName = false;
  ImportOptions options;
  std::optional<std::string> reportFile;
  std::vector<std::string> operandsAndCommand;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option's value follows it, or comes after "=".
    auto value = [&](std::string_view name) -> std::optional<std::string> {
      if (arg.starts_with(std::string(name) + "=")) return arg.substr(name.size() + 1);
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (arg == "--any-name") {
      anyName = true;
    } else if (arg == "--fold") {
      options.foldAll = true;
    } else if (arg == "--no-fold") {
      options.fold = false;
    } else if (arg == "--join") {
      options.join = true;
    } else if (arg == "--strict") {
      options.strict = true;
    } else if (arg == "--lang" || arg.starts_with("--lang=")) {
      const auto given = value("--lang");
      if (!given)
        return usageError(std::string(Tr("--lang needs a language code, for example --lang de")));
      options.language = LanguageOf(*given);
      if (options.language.empty()) {
        return usageError(FormatText(
            Tr("%s is no language code; give two or three letters, for example --lang de"),
            {Quoted(*given)}));
      }
    } else if (arg == "--report" || arg.starts_with("--report=")) {
      reportFile = value("--report");
      if (!reportFile || reportFile->empty())
        return usageError(std::string(Tr("--report needs a file name: --report REPORT.txt")));
    } else if (arg.starts_with("--")) {
      return usageError(FormatText(Tr("unknown option %s"), {Quoted(arg)}));
    } else {
      operandsAndCommand.push_back(arg);
    }
  }
  if (operandsAndCommand.empty())
    return usageError(std::string(Tr("which command? import, export or check")));
  const std::vector<std::string>& words = operandsAndCommand;
  const std::string& command = words[0];
  const std::size_t operands = words.size() - 1;
  if (command == "import") {
    if (operands != 2)
      return usageError(
          std::string(Tr("import needs a text file and a word list: import WORDS.txt LIST.WRD")));
    if (!anyName && !IsGameListName(words[2])) {
      return usageError(FormatText(Tr("the game reads only the word lists %s; %s is none of them "
                                      "(--any-name writes it all the same)"),
                                   {GameListNames(), Quoted(words[2])}));
    }
    return ImportWords(words[1], words[2], options, out, err, reportFile);
  }
  if (command == "export") {
    if (operands < 1 || operands > 2)
      return usageError(std::string(Tr("export needs a word list: export LIST.WRD [WORDS.txt]")));
    return ExportWords(words[1], operands == 2 ? std::optional(words[2]) : std::nullopt, out, err,
                       options.language);
  }
  if (command == "check") {
    if (operands < 1) return usageError(std::string(Tr("check needs a word list: check LIST.WRD")));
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
  return usageError(FormatText(Tr("unknown command %s"), {Quoted(command)}));
}
