// What an entry of a word list must be for the game to play it. The letter board can
// uncover only the lower-case letters a to z, the play screen shows at most 18 letters of
// a word, and a hint field holds 43 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why the word cannot be played on the board, or nothing when it can.
std::optional<std::string> WordFault(std::string_view word);

// Why the hint cannot be stored and shown as written, or nothing when it can: every
// character must be plain printable ASCII, at most 43 of them.
std::optional<std::string> HintFault(std::string_view hint);

// Whether the hint spells out the word itself (case ignored), which gives it away.
bool HintGivesWordAway(std::string_view word, std::string_view hint);

// The text in double quotes for a message, with bytes that cannot be printed written
// as \xNN so a stray control character cannot garble the terminal.
std::string Quoted(std::string_view text);
