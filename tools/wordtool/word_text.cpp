#include "word_text.h"

#include <map>

#include "word_rules.h"
#include "wordlists/word_list_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

int ParsedWordText::ErrorCount() const {
  int errors = 0;
  for (const TextProblem& problem : problems) {
    if (!problem.warning) ++errors;
  }
  return errors;
}

ParsedWordText ParseWordText(std::string_view text) {
  ParsedWordText parsed;
  // A text editor on Windows may put a byte order mark in front of the first line.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  std::map<std::string, int, std::less<>> firstLineOfWord;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Lines ending in CR LF come from editors on Windows.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') continue;

    auto report = [&](std::string message, bool warning = false) {
      parsed.problems.push_back({lineNumber, std::move(message), warning});
    };

    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) {
      std::string message = "missing tab: write the word, a TAB, then its hint";
      if (content.find(' ') != std::string_view::npos) {
        message += " (spaces do not count as the TAB)";
      }
      report(std::move(message));
      continue;
    }
    const std::string_view word = Trim(line.substr(0, tab));
    std::string_view hint = Trim(line.substr(tab + 1));
    if (hint.empty()) hint = kNoHint;

    bool faulty = false;
    if (auto fault = WordFault(word)) {
      report(std::move(*fault));
      faulty = true;
    }
    if (auto fault = HintFault(hint)) {
      report(std::move(*fault));
      faulty = true;
    }
    if (faulty) continue;

    const auto [earlier, isNew] = firstLineOfWord.try_emplace(std::string(word), lineNumber);
    if (!isNew) {
      report("the word " + Quoted(word) + " is already on line " +
             std::to_string(earlier->second));
      continue;
    }
    if (HintGivesWordAway(word, hint)) {
      report("the hint spells out the word " + Quoted(word) + ", which gives it away",
             /*warning=*/true);
    }
    parsed.entries.push_back({std::string(word), std::string(hint), lineNumber});
  }
  return parsed;
}
