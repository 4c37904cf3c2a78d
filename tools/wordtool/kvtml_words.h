// Vocabulary files in KDE's KVTML 2 format, as the word lists of KHangMan ship: each
// <entry> holds translations, and the first (id 0) gives the word in its <text> and the
// hint in its <comment>. Words the board cannot play (two words, digits, accents, more
// than 18 letters) are common in such files; they are reported and left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "word_text.h"

// Whether the file looks like XML rather than a text list: its name ends in .kvtml, or
// its text starts with an XML declaration or element.
bool LooksLikeKvtml(std::string_view path, std::string_view text);

// The entries of the file; empty, with the reason in `error`, when it is not well-formed
// XML or not a KVTML file.
std::optional<ParsedWordText> ParseKvtml(std::string_view xml, std::string& error);
