// The fonts of FONTLIB.FGI, by the names the screens load them with and the art tools write
// them under.
#pragma once

#include <array>
#include <string_view>

namespace font_items {

inline constexpr std::string_view kBlock = "BLOCK05.FGF";         // menus, play, questions
inline constexpr std::string_view kSimple = "SIMPLE09.FGF";       // the score table
inline constexpr std::string_view kTraditional = "TRADIT08.FGF";  // erasing a list
inline constexpr std::string_view kClassic = "CLASIC08.FGF";      // the word-list menu

// Every font the screens load: start-up checks each of them.
inline constexpr std::array<std::string_view, 4> kAll = {kBlock, kSimple, kTraditional, kClassic};

}  // namespace font_items
