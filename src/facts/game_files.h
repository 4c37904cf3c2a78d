// The files the game reads from its working directory besides the word lists and score
// tables: the three image libraries, and FILES.EXE, which start-up requires beside them.
// The game, the tools that write the libraries and the tests all name them from here.
#pragma once

#include <array>
#include <string_view>

namespace game_files {

inline constexpr std::string_view kAnimationLibrary = "ANIMATE.FGI";  // the gallows sprites
inline constexpr std::string_view kScreenLibrary = "PCXLIB.FGI";      // full-screen pictures
inline constexpr std::string_view kFontLibrary = "FONTLIB.FGI";
inline constexpr std::string_view kStartMarker = "FILES.EXE";

// In the order start-up checks them.
inline constexpr std::array<std::string_view, 3> kLibraries = {kAnimationLibrary, kScreenLibrary,
                                                               kFontLibrary};
inline constexpr std::array<std::string_view, 4> kRequired = {kAnimationLibrary, kScreenLibrary,
                                                              kFontLibrary, kStartMarker};

}  // namespace game_files
