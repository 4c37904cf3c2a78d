// The eight word lists the game offers, in the order the menus show them and start-up
// searches them: the one home of their ids, file names and labels, shared by the screens,
// the art that draws their buttons and the word-list tool.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct WordList {
  std::string_view id;         // stored in score entries and game settings
  std::string_view wordFile;   // the list's words
  std::string_view scoreFile;  // its two best games
  std::string_view label;      // what the menus' buttons print
};

inline constexpr std::array<WordList, 8> kWordLists = {{
    {"BASIC", "BASIC.WRD", "BASIC.SCO", "BASIC"},
    {"ADVCD", "ADVCD.WRD", "ADVCD.SCO", "ADVCD"},
    {"MISC1", "MISC1.WRD", "MISC1.SCO", "MISC1"},
    {"MISC2", "MISC2.WRD", "MISC2.SCO", "MISC2"},
    {"MISC3", "MISC3.WRD", "MISC3.SCO", "MISC3"},
    {"MISC4", "MISC4.WRD", "MISC4.SCO", "MISC4"},
    {"MISC5", "MISC5.WRD", "MISC5.SCO", "MISC5"},
    {"MISC6", "MISC6.WRD", "MISC6.SCO", "MISC6"},
}};

// The file names of any list id, by the rule the table's names follow: "BASIC" ->
// "BASIC.WRD" and "BASIC.SCO".
std::string WordListFileName(std::string_view listId);
std::string ScoreTableFileName(std::string_view listId);
