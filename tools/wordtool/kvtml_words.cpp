#include "kvtml_words.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

namespace {

// The line of a byte offset in the file, for messages.
int LineAt(std::string_view text, std::ptrdiff_t offset) {
  offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The translation with id 0, or the first one when none is numbered.
pugi::xml_node FirstTranslation(const pugi::xml_node& entry) {
  const pugi::xml_node numbered = entry.find_child_by_attribute("translation", "id", "0");
  return numbered ? numbered : entry.child("translation");
}

}  // namespace

bool LooksLikeKvtml(std::string_view path, std::string_view text) {
  std::string extension;
  if (const auto dot = path.rfind('.'); dot != std::string_view::npos) {
    for (const char c : path.substr(dot)) extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (extension == ".kvtml") return true;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return Trim(text).starts_with("<");
}

std::optional<ParsedWordText> ParseKvtml(std::string_view xml, std::string& error) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    error = "line " + std::to_string(LineAt(xml, result.offset)) + ": not well-formed XML (" +
            result.description() + ")";
    return std::nullopt;
  }
  const pugi::xml_node root = document.child("kvtml");
  if (!root) {
    error = "not a KVTML vocabulary file (no <kvtml> element)";
    return std::nullopt;
  }
  if (!root.child("entries") && root.child("e")) {
    error = "a KVTML file of the old version 1 form; open it in a KDE vocabulary program and "
            "save it again to get version 2";
    return std::nullopt;
  }
  EntryCollector collector(EntryCollector::Mode::kLeaveOut);
  for (const pugi::xml_node& entry : root.child("entries").children("entry")) {
    const pugi::xml_node translation = FirstTranslation(entry);
    const pugi::xml_node text = translation.child("text");
    const int line = LineAt(xml, (text ? text : entry).offset_debug());
    const std::string_view word = Trim(text.child_value());
    if (word.empty()) continue;  // an entry without a word in this language
    collector.Add(line, word, Trim(translation.child_value("comment")));
  }
  return collector.Take();
}
