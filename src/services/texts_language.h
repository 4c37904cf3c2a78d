// The language the game's texts are written in, as a BCP 47 tag: a host that speaks them
// picks its voice by it. The texts are English; once they come from a translation
// catalogue, the catalogue in use names its language here instead.
#pragma once

#include <string_view>

inline constexpr std::string_view kTextsLanguage = "en";
