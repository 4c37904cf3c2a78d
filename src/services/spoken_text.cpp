#include "services/spoken_text.h"

#include "text/utf8.h"
#include "translation/translation.h"

std::string SpokenCharacter(std::string_view typed) {
  if (typed == " ") return std::string(Tr("space"));
  return std::string(typed);
}

std::string SpokenRemoval(std::string_view removed) {
  if (removed.empty()) return std::string(Tr("Nothing to remove."));
  std::string spoken;
  for (std::size_t at = 0; at < removed.size();) {
    // A byte that starts no letter is read alone, as the PC's own character.
    const auto letter = text::DecodeAt(removed, at);
    const std::size_t length = letter ? letter->length : 1;
    if (!spoken.empty()) spoken += ", ";
    spoken += SpokenCharacter(removed.substr(at, length));
    at += length;
  }
  return FormatText(Tr("%s removed."), {spoken});
}
