#include "data/word_lists.h"

std::string WordListFileName(std::string_view listId) {
  std::string name(listId);
  name += kWordFileExtension;
  return name;
}

std::string ScoreTableFileName(std::string_view listId) {
  std::string name(listId);
  name += kScoreFileExtension;
  return name;
}
