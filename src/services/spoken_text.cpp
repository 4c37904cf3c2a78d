#include "services/spoken_text.h"

std::string Counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string SpokenCharacter(char typed) {
  if (typed == ' ') return "space";
  return std::string(1, typed);
}

std::string SpokenRemoval(std::string_view removed) {
  if (removed.empty()) return "Nothing to remove.";
  std::string spoken;
  for (const char c : removed) {
    if (!spoken.empty()) spoken += ", ";
    spoken += SpokenCharacter(c);
  }
  return spoken + " removed.";
}
