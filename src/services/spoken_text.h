// Small pieces of the sentences a screen reader hears, shared by the screens that speak:
// one typed character read back, and what a Backspace took.
#pragma once

#include <string>
#include <string_view>

// A typed character (one letter in UTF-8: "e", "ä") as a screen reader should say it: the
// character itself, or its name where it would be read as nothing ("space").
std::string SpokenCharacter(std::string_view typed);

// What a Backspace in a line of typed text took away (UTF-8, read letter by letter):
// "e removed", or "Nothing to remove." when the line was empty.
std::string SpokenRemoval(std::string_view removed);
