// Folding text from other languages to what the game can show: the board has only the
// letters a to z and the fonts only printable ASCII. Built on ICU's transliterators
// where the build has ICU; the web page folds by tables written from ICU's answers when
// the game is built (fold_table.h), and a native build without ICU folds nothing: every
// character outside ASCII is refused there as `--no-fold` refuses it.
#pragma once

#include <string>
#include <string_view>

// Whether this build can fold at all.
bool CanFold();

// The name of the first writing system in `text` that is neither Latin nor one that every
// script shares (digits, punctuation), for example "Cyrillic", or empty when there is none
// (or the build cannot tell).
std::string ForeignScript(std::string_view utf8);

// `text` with each character outside ASCII written as its usual ASCII spelling in
// `language` (a lower-case ISO 639 code, or empty when the language is not known):
// German ä ö ü ß as ae oe ue ss, elsewhere accents dropped (é -> e, ł -> l), æ as ae.
// A character with no such spelling is left as it is, for the caller to refuse.
std::string FoldToAscii(std::string_view utf8, std::string_view language);
