// Word lists as text: one entry a line, the word, a TAB, then its hint. Blank lines and
// lines starting with # are skipped. This is the form in which a teacher or a parent
// writes their own words, so every fault and every change is reported with its line
// number (entry_rules.h).
#pragma once

#include <string_view>

#include "entry_rules.h"

// Reads the whole text. Entries that cannot be written are reported and left out of
// `entries`.
ParsedWordText ParseWordText(std::string_view text, const ImportOptions& options = {});
