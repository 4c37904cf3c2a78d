#include "word_tool.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>

#include "kvtml_words.h"
#include "list_files.h"
#include "word_text.h"

namespace fs = std::filesystem;

namespace {

// Most faults a teacher's file is likely to hold at once; the rest are only counted.
constexpr int kMostProblemsShown = 50;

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
  ParsedWordText parsed;
  const bool kvtml = LooksLikeKvtml(in, *text);
  if (kvtml) {
    auto words = ParseKvtml(*text, error);
    if (!words) {
      err << "wordtool: " << in << ": " << error << "\n";
      return kToolFailed;
    }
    parsed = std::move(*words);
  } else {
    parsed = ParseWordText(*text);
  }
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
  if (parsed.wordsLowered > 0) {
    err << in << ": " << parsed.wordsLowered
        << (parsed.wordsLowered == 1 ? " word had capitals; it was" : " words had capitals; they were")
        << " written in small letters, as the board shows them\n";
  }
  if (parsed.wordsLeftOut > 0) {
    err << in << ": " << parsed.wordsLeftOut
        << (parsed.wordsLeftOut == 1 ? " word was" : " words were") << " left out\n";
  }
  int errors = parsed.ErrorCount();
  if (errors == 0 && parsed.entries.empty()) {
    err << in << ": no words found"
        << (kvtml ? " that the game can play\n" : " (blank lines and lines starting with # are skipped)\n");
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
