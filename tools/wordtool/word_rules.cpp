#include "word_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "wordlists/word_list_file.h"

namespace {

bool IsPrintableAscii(unsigned char c) { return c >= 32 && c <= 126; }

// How a single character is named in a message.
std::string CharacterName(unsigned char c) {
  if (c == ' ') return "a space";
  if (c == '\t') return "a tab";
  if (IsPrintableAscii(c)) return std::string("\"") + static_cast<char>(c) + "\"";
  char code[16];
  std::snprintf(code, sizeof code, "byte 0x%02X", c);
  return code;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const unsigned char c : text) {
    if (IsPrintableAscii(c)) {
      quoted += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      quoted += code;
    }
  }
  quoted += '"';
  return quoted;
}

std::optional<std::string> WordFault(std::string_view word) {
  if (word.empty()) return "the word is empty";
  if (word == kBlankWord) {
    return "the word \"blank\" marks an entry left empty in the editor; the game never plays it";
  }
  const auto bad = std::find_if(word.begin(), word.end(),
                                [](unsigned char c) { return c < 'a' || c > 'z'; });
  if (bad != word.end()) {
    return "the word " + Quoted(word) + " has " + CharacterName(static_cast<unsigned char>(*bad)) +
           ": the board has only the lower-case letters a to z (no capitals, spaces or signs)";
  }
  if (word.size() > static_cast<std::size_t>(kEditorWordLength)) {
    return "the word " + Quoted(word) + " has " + std::to_string(word.size()) +
           " letters; the board shows at most " + std::to_string(kEditorWordLength);
  }
  return std::nullopt;
}

std::optional<std::string> HintFault(std::string_view hint) {
  const auto bad = std::find_if(hint.begin(), hint.end(),
                                [](unsigned char c) { return !IsPrintableAscii(c); });
  if (bad != hint.end()) {
    return "the hint has " + CharacterName(static_cast<unsigned char>(*bad)) +
           ", which the game cannot show; use plain letters, digits and punctuation";
  }
  if (hint.size() > static_cast<std::size_t>(kHintCapacity)) {
    return "the hint has " + std::to_string(hint.size()) + " characters; at most " +
           std::to_string(kHintCapacity) + " fit";
  }
  return std::nullopt;
}

bool HintGivesWordAway(std::string_view word, std::string_view hint) {
  if (word.empty()) return false;
  return Lower(hint).find(Lower(word)) != std::string::npos;
}
