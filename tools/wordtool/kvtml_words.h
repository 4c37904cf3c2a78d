// Vocabulary files in KDE's KVTML 2 format, as the word lists of KHangMan ship: each
// <entry> holds translations, and the first (id 0) gives the word in its <text> and the
// hint in its <comment>; the <identifier> of the same id names its language in <locale>.
// Words of other languages are folded to the board's letters by that language; what
// still cannot be played (two words, digits, more than 18 letters) is reported and left
// out (entry_rules.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "word_text.h"

// Whether the file looks like XML rather than a text list: its name ends in .kvtml, or
// its text starts with an XML declaration or element.
bool LooksLikeKvtml(std::string_view path, std::string_view text);

// The entries of the file; empty, with the reason in `error`, when it is not well-formed
// XML or not a KVTML file. A language in `options` overrides the file's.
std::optional<ParsedWordText> ParseKvtml(std::string_view xml, const ImportOptions& options,
                                         std::string& error);

// The list's entries as a KVTML 2 document in `language` (empty: not known), for KDE's
// vocabulary programs.
std::string MakeKvtml(const std::vector<TextEntry>& entries, std::string_view title,
                      std::string_view language);
