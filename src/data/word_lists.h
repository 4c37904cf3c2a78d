// The eight word lists the game offers, in the order the menus show them and start-up
// searches them: their ids (facts/word_list_ids.h), file names and labels, shared by the
// screens, the art that draws their buttons and the word-list tool.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "facts/word_list_ids.h"

struct WordList {
  std::string_view id;         // stored in score entries and game settings
  std::string_view wordFile;   // the list's words: the id and ".WRD"
  std::string_view scoreFile;  // its two best games: the id and ".SCO"
  std::string_view label;      // what the menus' buttons print
};

inline constexpr std::string_view kWordFileExtension = ".WRD";
inline constexpr std::string_view kScoreFileExtension = ".SCO";

// The file names of any list id: "BASIC" -> "BASIC.WRD" and "BASIC.SCO".
std::string WordListFileName(std::string_view listId);
std::string ScoreTableFileName(std::string_view listId);

namespace word_list_names {

inline constexpr std::size_t kFileNameLength = kIdLength + 4;

// The table's file names, spelt out once at compile time from the ids by the same rule.
struct FileNames {
  std::array<std::array<char, kFileNameLength>, kIds.size()> words{}, scores{};
};
constexpr FileNames MakeFileNames() {
  FileNames names;
  for (std::size_t list = 0; list < kIds.size(); ++list) {
    for (std::size_t i = 0; i < kFileNameLength; ++i) {
      const bool inId = i < kIdLength;
      names.words[list][i] = inId ? kIds[list][i] : kWordFileExtension[i - kIdLength];
      names.scores[list][i] = inId ? kIds[list][i] : kScoreFileExtension[i - kIdLength];
    }
  }
  return names;
}
inline constexpr FileNames kFileNames = MakeFileNames();

}  // namespace word_list_names

inline constexpr std::array<WordList, 8> kWordLists = [] {
  using namespace word_list_names;
  std::array<WordList, 8> lists{};
  for (std::size_t list = 0; list < kIds.size(); ++list) {
    lists[list] = {kIds[list],
                   {kFileNames.words[list].data(), kFileNameLength},
                   {kFileNames.scores[list].data(), kFileNameLength},
                   kIds[list]};
  }
  return lists;
}();
