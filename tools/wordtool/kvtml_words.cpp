#include "kvtml_words.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "translation/translation.h"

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
    for (const char c : path.substr(dot))
      extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (extension == ".kvtml") return true;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return Trim(text).starts_with("<");
}

std::optional<ParsedWordText> ParseKvtml(std::string_view xml, const ImportOptions& options,
                                         std::string& error) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    error = FormatText(Tr("line %s: not well-formed XML (%s)"),
                       {std::to_string(LineAt(xml, result.offset)), result.description()});
    return std::nullopt;
  }
  const pugi::xml_node root = document.child("kvtml");
  if (!root) {
    error = Tr("not a KVTML vocabulary file (no <kvtml> element)");
    return std::nullopt;
  }
  if (!root.child("entries") && root.child("e")) {
    error =
        Tr("a KVTML file of the old version 1 form; open it in a KDE vocabulary program and save "
           "it again to get version 2");
    return std::nullopt;
  }
  ImportOptions read = options;
  if (read.language.empty()) {
    const pugi::xml_node identifier =
        root.child("identifiers").find_child_by_attribute("identifier", "id", "0");
    read.language =
        LanguageOf(Trim((identifier ? identifier : root.child("identifiers").child("identifier"))
                            .child_value("locale")));
  }
  EntryCollector collector(read);
  int number = 0;
  for (const pugi::xml_node& entry : root.child("entries").children("entry")) {
    const pugi::xml_node translation = FirstTranslation(entry);
    const pugi::xml_node text = translation.child("text");
    const EntrySource at{.line = LineAt(xml, (text ? text : entry).offset_debug()),
                         .entry = ++number};
    const std::string_view word = Trim(text.child_value());
    if (word.empty()) {
      collector.Refuse(at, std::string(Tr("the entry has no word in the file's first language")));
      continue;
    }
    collector.Add(at, word, Trim(translation.child_value("comment")));
  }
  return collector.Take();
}

std::string MakeKvtml(const std::vector<TextEntry>& entries, std::string_view title,
                      std::string_view language) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  document.append_child(pugi::node_doctype)
      .set_value("kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\"");
  pugi::xml_node root = document.append_child("kvtml");
  root.append_attribute("version") = "2.0";
  pugi::xml_node information = root.append_child("information");
  information.append_child("generator").text() = "wordtool";
  information.append_child("title").text() = std::string(title).c_str();
  pugi::xml_node identifier = root.append_child("identifiers").append_child("identifier");
  identifier.append_attribute("id") = "0";
  const std::string locale = language.empty() ? std::string("en") : std::string(language);
  identifier.append_child("name").text() = locale.c_str();
  identifier.append_child("locale").text() = locale.c_str();
  pugi::xml_node list = root.append_child("entries");
  for (std::size_t n = 0; n < entries.size(); ++n) {
    pugi::xml_node entry = list.append_child("entry");
    entry.append_attribute("id") = std::to_string(n).c_str();
    pugi::xml_node translation = entry.append_child("translation");
    translation.append_attribute("id") = "0";
    translation.append_child("text").text() = entries[n].word.c_str();
    translation.append_child("comment").text() = entries[n].hint.c_str();
  }
  std::ostringstream xml;
  document.save(xml, "  ", pugi::format_default, pugi::encoding_utf8);
  return std::move(xml).str();
}
