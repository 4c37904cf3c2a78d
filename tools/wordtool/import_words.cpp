#include "word_tool.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <sstream>

#include "kvtml_words.h"
#include "list_files.h"
#include "translation/translation.h"
#include "word_rules.h"
#include "word_text.h"

namespace fs = std::filesystem;

namespace {

// "words.kvtml:12 (entry 5): " or "words.txt:3: "
std::string Where(const std::string& in, const TextProblem& problem) {
  std::string where = in + ":" + std::to_string(problem.line);
  if (problem.entry > 0) {
    where += " " + FormatText(Tr("(entry %s)"), {std::to_string(problem.entry)});
  }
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
    report << Where(in, problem) << (problem.warning ? "" : Tr("error: ")) << problem.message
           << "\n";
  }
  if (parsed.foldedUmlautsWithoutLanguage) {
    report << in << ": "
           << Tr("the file names no language, so ä, ö and ü were written as a, o and u; for "
                 "German words give --lang de (ae, oe, ue)")
           << "\n";
  }
  const int total = parsed.Total();
  const std::string_view counts =
      kvtml ? TrPlural(
                  "%s entry: %s kept as they were, %s folded to plain letters, %s with the "
                  "hint shortened, %s refused",
                  "%s entries: %s kept as they were, %s folded to plain letters, %s with the "
                  "hint shortened, %s refused",
                  total)
            : TrPlural(
                  "%s line: %s kept as they were, %s folded to plain letters, %s with the "
                  "hint shortened, %s refused",
                  "%s lines: %s kept as they were, %s folded to plain letters, %s with the "
                  "hint shortened, %s refused",
                  total);
  report << in << ": "
         << FormatText(counts, {std::to_string(total), std::to_string(parsed.kept),
                                std::to_string(parsed.folded), std::to_string(parsed.shortened),
                                std::to_string(parsed.refused)})
         << "\n";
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
      err << "wordtool: "
          << FormatText(Tr("%s is the file being imported; name a different one"), {*other})
          << "\n";
      return kToolFailed;
    }
  }
  if (reportFile && (*reportFile == out || SameFile(out, *reportFile))) {
    err << "wordtool: " << FormatText(Tr("the report and the word list cannot both be %s"), {out})
        << "\n";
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
  const std::string nothing = unchanged
                                  ? FormatText(Tr("nothing was written and %s is unchanged"), {out})
                                  : std::string(Tr("nothing was written"));
  int status = kToolDone;
  if (const int errors = parsed.ErrorCount(); errors > 0) {
    const std::string_view needs =
        kvtml ? TrPlural("%s entry needs fixing; %s", "%s entries need fixing; %s", errors)
              : TrPlural("%s line needs fixing; %s", "%s lines need fixing; %s", errors);
    ending << in << ": " << FormatText(needs, {std::to_string(errors), nothing}) << "\n";
    status = kToolProblemsFound;
  } else if (parsed.Total() == 0) {
    ending << in << ": "
           << FormatText(kvtml ? Tr("no words found (the file has no entries); %s")
                               : Tr("no words found (blank lines and lines starting with # are "
                                    "skipped); %s"),
                         {nothing})
           << "\n";
    status = kToolProblemsFound;
  } else if (const std::string script = OnlyForeignScript(parsed); !script.empty()) {
    ending << in << ": "
           << FormatText(TrPlural("its word is written in %s, which the board cannot show (it "
                                  "has only the letters a to z); %s",
                                  "all its words are written in %s, which the board cannot show "
                                  "(it has only the letters a to z); %s",
                                  parsed.Total()),
                         {ScriptPhrase(script), nothing})
           << "\n";
    status = kToolProblemsFound;
  } else if (parsed.entries.empty()) {
    ending << in << ": " << FormatText(Tr("no word could be kept; %s"), {nothing}) << "\n";
    status = kToolProblemsFound;
  } else if (parsed.entries.size() >
             static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    ending << in << ": "
           << FormatText(Tr("%s words; a list holds at most %s; %s"),
                         {std::to_string(parsed.entries.size()),
                          std::to_string(std::numeric_limits<std::int16_t>::max()), nothing})
           << "\n";
    status = kToolProblemsFound;
  } else if (!WriteWordList(out, parsed.entries, err)) {
    ending << in << ": " << nothing << "\n";
    status = kToolFailed;
  } else {
    const long written = static_cast<long>(parsed.entries.size());
    std::string said = FormatText(TrPlural("%s word was written", "%s words were written", written),
                                  {std::to_string(written)});
    if (parsed.wordsLowered > 0) {
      // TRANSLATORS: the two parts of an import's closing line, as in "20 words were
      // written; 3 words had capitals ...".
      said = FormatText(Tr("%s; %s"),
                        {said, FormatText(TrPlural("%s word had capitals, written in small "
                                                   "letters as the board shows them",
                                                   "%s words had capitals, written in small "
                                                   "letters as the board shows them",
                                                   parsed.wordsLowered),
                                          {std::to_string(parsed.wordsLowered)})});
    }
    ending << out << ": " << said << "\n";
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
  report << ending.str() << FormatText(Tr("The whole report is in %s"), {*reportFile}) << "\n";
  return status;
}
