#include "word_tool.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <sstream>

#include "kvtml_words.h"
#include "list_files.h"
#include "word_text.h"

namespace fs = std::filesystem;

namespace {

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "words.kvtml:12 (entry 5): " or "words.txt:3: "
std::string Where(const std::string& in, const TextProblem& problem) {
  std::string where = in + ":" + std::to_string(problem.line);
  if (problem.entry > 0) where += " (entry " + std::to_string(problem.entry) + ")";
  return where + ": ";
}

// The one script every refused entry was written in, when no entry was kept for any
// other reason: then one line says it all.
std::string OnlyForeignScript(const ParsedWordText& parsed) {
  if (!parsed.entries.empty() || parsed.refusedForScript.size() != 1) return {};
  const auto& [script, count] = *parsed.refusedForScript.begin();
  return count == parsed.Total() ? script : std::string{};
}

// The report of an import: what became of every entry that was not taken as it stood,
// then the counts.
void WriteReport(const std::string& in, const ParsedWordText& parsed, bool kvtml,
                 std::ostream& report) {
  if (!OnlyForeignScript(parsed).empty()) return;  // said in the one closing line
  for (const TextProblem& problem : parsed.problems) {
    report << Where(in, problem) << (problem.warning ? "" : "error: ") << problem.message << "\n";
  }
  if (parsed.foldedUmlautsWithoutLanguage) {
    report << in << ": the file names no language, so \xC3\xA4, \xC3\xB6 and \xC3\xBC"
           << " were written as a, o and u; for German words give --lang de (ae, oe, ue)\n";
  }
  const char* unit = kvtml ? "entry" : "line";
  const char* units = kvtml ? "entries" : "lines";
  report << in << ": " << Count(parsed.Total(), unit, units) << ": " << parsed.kept
         << " kept as they were, " << parsed.folded << " folded to plain letters, "
         << parsed.shortened << " with the hint shortened, " << parsed.refused << " refused\n";
}

}  // namespace

int ImportWords(const std::string& in, const std::string& out, const ImportOptions& options,
                std::ostream& report, std::ostream& err,
                const std::optional<std::string>& reportFile) {
  std::string error;
  const auto text = ReadWholeFile(in, error);
  if (!text) {
    err << "wordtool: " << error << "\n";
    return kToolFailed;
  }
  for (const std::string* other : {&out, reportFile ? &*reportFile : nullptr}) {
    if (other && SameFile(in, *other)) {
      err << "wordtool: " << *other << " is the file being imported; name a different one\n";
      return kToolFailed;
    }
  }
  if (reportFile && (*reportFile == out || SameFile(out, *reportFile))) {
    err << "wordtool: the report and the word list cannot both be " << out << "\n";
    return kToolFailed;
  }
  ParsedWordText parsed;
  const bool kvtml = LooksLikeKvtml(in, *text);
  if (kvtml) {
    auto words = ParseKvtml(*text, options, error);
    if (!words) {
      err << "wordtool: " << in << ": " << error << "\n";
      return kToolFailed;
    }
    parsed = std::move(*words);
  } else {
    parsed = ParseWordText(*text, options);
  }

  std::ostringstream full;
  WriteReport(in, parsed, kvtml, full);
  std::ostringstream ending;
  const bool unchanged = fs::exists(out);
  const std::string nothing =
      "nothing was written" + (unchanged ? " and " + out + " is unchanged" : std::string{});
  int status = kToolDone;
  if (const int errors = parsed.ErrorCount(); errors > 0) {
    ending << in << ": "
           << Count(errors, kvtml ? "entry needs" : "line needs",
                    kvtml ? "entries need" : "lines need")
           << " fixing; " << nothing << "\n";
    status = kToolProblemsFound;
  } else if (parsed.Total() == 0) {
    ending << in << ": no words found"
           << (kvtml ? " (the file has no entries)"
                     : " (blank lines and lines starting with # are skipped)")
           << "; " << nothing << "\n";
    status = kToolProblemsFound;
  } else if (const std::string script = OnlyForeignScript(parsed); !script.empty()) {
    ending << in << ": " << (parsed.Total() == 1 ? "its word is" : "all its words are")
           << " written in " << script << " script, which the board cannot show (it has only"
           << " the letters a to z); " << nothing << "\n";
    status = kToolProblemsFound;
  } else if (parsed.entries.empty()) {
    ending << in << ": no word could be kept; " << nothing << "\n";
    status = kToolProblemsFound;
  } else if (parsed.entries.size() >
             static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    ending << in << ": " << parsed.entries.size() << " words; a list holds at most "
           << std::numeric_limits<std::int16_t>::max() << "; " << nothing << "\n";
    status = kToolProblemsFound;
  } else if (!WriteWordList(out, parsed.entries, err)) {
    ending << in << ": " << nothing << "\n";
    status = kToolFailed;
  } else {
    ending << out << ": "
           << Count(static_cast<int>(parsed.entries.size()), "word was", "words were")
           << " written";
    if (parsed.wordsLowered > 0) {
      ending << "; "
             << Count(parsed.wordsLowered, "word had capitals, written",
                      "words had capitals, written")
             << " in small letters as the board shows them";
    }
    ending << "\n";
  }
  full << ending.str();
  if (!reportFile) {
    report << full.str();
    return status;
  }
  if (!WriteTextFile(*reportFile, full.str(), err)) {
    // The list may be written already; the teacher still gets the report, here.
    report << full.str();
    return kToolFailed;
  }
  report << ending.str() << "The whole report is in " << *reportFile << "\n";
  return status;
}
