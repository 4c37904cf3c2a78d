// The ids of the eight word lists the game offers, in the order the menus show them and
// start-up searches them. Their file names and labels are made from these
// (data/word_lists.h); the page's word-list panel offers them in this order too.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace word_list_names {

inline constexpr std::array<std::string_view, 8> kIds = {"BASIC", "ADVCD", "MISC1", "MISC2",
                                                         "MISC3", "MISC4", "MISC5", "MISC6"};
inline constexpr std::size_t kIdLength = 5;

}  // namespace word_list_names
