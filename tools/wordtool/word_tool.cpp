#include "word_tool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

#include "pending_file.h"
#include "word_rules.h"
#include "word_text.h"
#include "wordlists/word_list_file.h"

namespace fs = std::filesystem;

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

// Most faults a teacher's file is likely to hold at once; the rest are only counted.
constexpr int kMostProblemsShown = 50;

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return std::move(text).str();
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

// Opens a word list with the game's own routines and gives its entry count. The game
// opens lists for reading and writing, so a read-only file is one it cannot use.
std::optional<int> OpenExistingList(const std::string& path, std::ostream& err) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    err << "wordtool: cannot open " << path << ": " << std::strerror(errno) << "\n";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    err << "wordtool: " << path << " is not a word list file\n";
    return std::nullopt;
  }
  if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), R_OK | W_OK) != 0) {
    err << "wordtool: " << path
        << " is read-only; the game opens word lists for reading and writing and would "
           "treat it as missing (make it writable first, for example chmod u+w)\n";
    return std::nullopt;
  }
  const int count = OpenWordList(path);
  const auto strayBytes = st.st_size % kWordEntrySize;
  if (strayBytes != 0) {
    err << "wordtool: note: the last " << strayBytes << " bytes of " << path
        << " are not a whole entry; the game ignores them\n";
  }
  if (st.st_size / kWordEntrySize > std::numeric_limits<std::int16_t>::max()) {
    err << "wordtool: note: " << path << " holds more entries than the game counts ("
        << std::numeric_limits<std::int16_t>::max() << "); the rest are ignored\n";
  }
  return count;
}

// Reads entry n into the current entry, starting from a clean buffer so that a failed
// read cannot pass off the previous entry as this one.
const WordEntry& ReadEntry(int n) {
  CurrentEntry() = WordEntry{};
  ReadWordEntry(n);
  return CurrentEntry();
}

// Keeps the line structure of exported text intact: a control character inside a field
// would end the line or be taken for the TAB.
std::string Printable(std::string text, bool& changed) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      c = '?';
      changed = true;
    }
  }
  return text;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::ostream& err) {
  std::string error;
  auto pending = PendingFile::Create(path, error);
  if (!pending) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  {
    std::ofstream file(pending->TemporaryPath(), std::ios::binary | std::ios::trunc);
    file << text;
    file.flush();
    if (!file) {
      err << "wordtool: cannot write " << path << "\n";
      return false;
    }
  }
  if (!pending->Commit(error)) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  return true;
}

bool WriteWordList(const std::string& path, const std::vector<TextEntry>& entries,
                   std::ostream& err) {
  std::string error;
  auto pending = PendingFile::Create(path, error);
  if (!pending) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  const std::string& temporary = pending->TemporaryPath();
  OpenWordListForAppending(temporary);
  for (std::size_t n = 0; n < entries.size(); ++n) {
    // A clean buffer for every entry keeps the bytes behind each text zero, so the same
    // words always make the same file.
    CurrentEntry() = WordEntry{};
    SetEntryWord(CurrentEntry(), entries[n].word);
    SetEntryHint(CurrentEntry(), entries[n].hint);
    WriteWordEntry(static_cast<int>(n));
  }
  CloseWordList();
  // The game's file routines report no errors, so check that everything arrived.
  std::error_code ec;
  const auto size = fs::file_size(temporary, ec);
  if (ec || size != entries.size() * kWordEntrySize) {
    err << "wordtool: cannot write " << path << " (is the disk full?)\n";
    return false;
  }
  if (!pending->Commit(error)) {
    err << "wordtool: " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int ImportWords(const std::string& in, const std::string& out, std::ostream& report,
                std::ostream& err) {
  std::string error;
  const auto text = ReadWholeFile(in, error);
  if (!text) {
    err << "wordtool: " << error << "\n";
    return kToolFailed;
  }
  if (SameFile(in, out)) {
    err << "wordtool: " << out << " is the text file itself; name a different word list\n";
    return kToolFailed;
  }
  const ParsedWordText parsed = ParseWordText(*text);
  int shown = 0;
  for (const TextProblem& problem : parsed.problems) {
    if (++shown > kMostProblemsShown) break;
    err << in << ":" << problem.line << ": " << (problem.warning ? "warning: " : "")
        << problem.message << "\n";
  }
  if (shown > kMostProblemsShown) {
    err << in << ": ... and " << parsed.problems.size() - kMostProblemsShown
        << " more problems\n";
  }
  int errors = parsed.ErrorCount();
  if (errors == 0 && parsed.entries.empty()) {
    err << in << ": no words found (blank lines and lines starting with # are skipped)\n";
    ++errors;
  }
  if (parsed.entries.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    err << in << ": " << parsed.entries.size() << " words; a list holds at most "
        << std::numeric_limits<std::int16_t>::max() << "\n";
    ++errors;
  }
  if (errors > 0) {
    err << in << ": " << errors << (errors == 1 ? " line needs" : " lines need")
        << " fixing; nothing was written";
    if (fs::exists(out)) err << " and " << out << " is unchanged";
    err << "\n";
    return kToolProblemsFound;
  }
  if (!WriteWordList(out, parsed.entries, err)) return kToolFailed;
  report << out << ": " << parsed.entries.size()
         << (parsed.entries.size() == 1 ? " word" : " words") << " from " << in << "\n";
  return kToolDone;
}

int ExportWords(const std::string& in, const std::optional<std::string>& out,
                std::ostream& report, std::ostream& err) {
  if (out && SameFile(in, *out)) {
    err << "wordtool: " << *out << " is the word list itself; name a different text file\n";
    return kToolFailed;
  }
  const auto count = OpenExistingList(in, err);
  if (!count) return kToolFailed;

  std::ostringstream text;
  text << "# Exported from " << fs::path(in).filename().string() << ": " << *count
       << (*count == 1 ? " entry" : " entries") << ".\n"
       << "# Each line: the word, a TAB, then its hint.\n";
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    bool changed = false;
    const std::string word = Printable(EntryWord(entry), changed);
    const std::string hint = Printable(EntryHint(entry), changed);
    const int shownNumber = n + 1;  // the editor numbers entries from 1
    if (changed) {
      err << in << ": entry " << shownNumber
          << ": control characters were written as \"?\"\n";
    }
    if (word.empty() || word == kBlankWord) {
      // Kept as a comment: the entry is out of play, and importing it would fail.
      text << "# entry " << shownNumber << " is blank and never played; its hint: " << hint
           << "\n";
      continue;
    }
    if (auto fault = WordFault(word)) {
      err << in << ": entry " << shownNumber << ": " << *fault
          << "; fix it before importing the list again\n";
    }
    text << word << "\t" << hint << "\n";
  }
  CloseWordList();

  if (!out) {
    report << text.str();
    return kToolDone;
  }
  if (!WriteTextFile(*out, text.str(), err)) return kToolFailed;
  report << *out << ": " << *count << (*count == 1 ? " entry" : " entries") << " from "
         << in << "\n";
  return kToolDone;
}

int CheckWords(const std::string& in, std::ostream& report, std::ostream& err) {
  const auto count = OpenExistingList(in, err);
  if (!count) return kToolFailed;

  int unplayable = 0;
  for (int n = 0; n < *count; ++n) {
    const WordEntry& entry = ReadEntry(n);
    std::vector<std::string> faults;
    if (entry.wordLength > kWordCapacity) {
      faults.push_back("the word's length byte says " + std::to_string(entry.wordLength) +
                       ", more than the " + std::to_string(kWordCapacity) +
                       " letters the field holds");
    } else if (auto fault = WordFault(EntryWord(entry))) {
      faults.push_back(std::move(*fault));
    }
    if (entry.hintLength > kHintCapacity) {
      faults.push_back("the hint's length byte says " + std::to_string(entry.hintLength) +
                       "; at most " + std::to_string(kHintCapacity) + " characters fit");
    }
    if (faults.empty()) continue;
    ++unplayable;
    for (const std::string& fault : faults) {
      report << in << ": entry " << n + 1 << ": " << fault << "\n";
    }
  }
  CloseWordList();

  if (*count == 0) {
    report << in << ": no entries; the game has no word to draw\n";
    return kToolProblemsFound;
  }
  report << in << ": " << *count << (*count == 1 ? " entry" : " entries");
  if (unplayable == 0) {
    report << ", all can be won\n";
    return kToolDone;
  }
  report << ", " << unplayable << " cannot be won\n";
  return kToolProblemsFound;
}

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
