#include "word_text.h"

#include <utility>

#include "translation/translation.h"
#include "word_rules.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return text.substr(text.size());  // stays inside the line
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

ParsedWordText ParseWordText(std::string_view text, const ImportOptions& options) {
  // A text editor on Windows may put a byte order mark in front of the first line.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  EntryCollector collector(options);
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
      collector.Refuse({.line = lineNumber},
                       std::string(Tr("missing tab: write the word, a TAB, then its hint (spaces "
                                      "do not count as the TAB)")));
      continue;
    }
    const std::string_view typedWord = Trim(line.substr(0, tab));
    std::string_view hint =
        tab == std::string_view::npos ? std::string_view{} : Trim(line.substr(tab + 1));
    auto columnOf = [&](std::string_view part) {
      return CharacterCount(line.substr(0, static_cast<std::size_t>(part.data() - line.data()))) +
             1;
    };

    collector.Add({.line = lineNumber,
                   .wordColumn = columnOf(typedWord),
                   .hintColumn = hint.empty() ? 0 : columnOf(hint)},
                  typedWord, hint);
  }
  return collector.Take();
}
