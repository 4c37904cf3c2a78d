#include "word_text.h"

#include <utility>

#include "word_rules.h"
#include "data/word_list_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return text.substr(text.size());  // stays inside the line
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
  // A text editor on Windows may put a byte order mark in front of the first line.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  EntryCollector collector(EntryCollector::Mode::kStrict);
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

    // A line without a TAB is a word alone, unless it has a space: then the TAB was
    // most likely typed as spaces and the hint would end up inside the word.
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos && content.find(' ') != std::string_view::npos) {
      collector.Report({lineNumber, "missing tab: write the word, a TAB, then its hint (spaces do not count as the TAB)"});
      continue;
    }
    const std::string_view typedWord = Trim(line.substr(0, tab));
    std::string_view hint =
        tab == std::string_view::npos ? std::string_view{} : Trim(line.substr(tab + 1));
    auto columnOf = [&](std::string_view part) {
      return CharacterCount(line.substr(0, static_cast<std::size_t>(part.data() - line.data()))) + 1;
    };

    collector.Add(lineNumber, typedWord, hint, columnOf(typedWord), hint.empty() ? 0 : columnOf(hint));
  }
  return collector.Take();
}

void EntryCollector::Add(int line, std::string_view typedWord, std::string_view hint,
                         int wordColumn, int hintColumn) {
  const bool leaveOut = mode_ == Mode::kLeaveOut;
  auto report = [&](std::string message, bool warning = false) {
    parsed_.problems.push_back({line, std::move(message), warning || leaveOut});
  };
  bool lowered = false;
  const std::string word = LowerCapitals(typedWord, lowered);
  if (auto fault = WordFault(word, wordColumn)) {
    report(std::move(*fault) + (leaveOut ? "; left out" : ""));
    if (leaveOut) ++parsed_.wordsLeftOut;
    return;
  }
  if (auto fault = HintFault(hint, hintColumn)) {
    if (!leaveOut) {
      report(std::move(*fault));
      return;
    }
    // A word is worth more than its hint: keep it with the hint the editor gives an
    // empty one.
    report(std::move(*fault) + "; the word is kept with the hint " + Quoted(kNoHint));
    hint = kNoHint;
  }
  const auto [earlier, isNew] = firstLineOfWord_.try_emplace(word, line);
  if (!isNew) {
    report("the word " + Quoted(word) + " is already on line " + std::to_string(earlier->second) +
           (leaveOut ? "; left out" : ""));
    if (leaveOut) ++parsed_.wordsLeftOut;
    return;
  }
  if (hint.empty()) {
    report("no hint; the game will show " + Quoted(kNoHint), /*warning=*/true);
    hint = kNoHint;
  }
  if (HintGivesWordAway(word, hint)) {
    report("the hint spells out the word " + Quoted(word) + ", which gives it away",
           /*warning=*/true);
  }
  if (lowered) ++parsed_.wordsLowered;
  parsed_.entries.push_back({word, std::string(hint), line});
}

ParsedWordText EntryCollector::Take() {
  firstLineOfWord_.clear();
  return std::exchange(parsed_, {});
}
