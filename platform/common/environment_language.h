// The language a program on this machine speaks: the environment's (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG), English where the game has no catalogue of it. The
// desktop game and the word tool choose it before they say anything.
#pragma once

#include <string>

namespace host_common {

// The code of the environment's language the game knows ("de", "en"), without choosing
// it: a program that carries no catalogues fetches the one it names.
std::string EnvironmentLanguage();

// Chooses the environment's language for every text and gives its code ("de", "en").
std::string ChooseLanguageFromEnvironment();

}  // namespace host_common
