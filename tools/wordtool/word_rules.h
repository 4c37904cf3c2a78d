// What an entry of a word list must be for the game to play it. A word is written in
// small letters: a to z and the letters beyond them that the fonts draw (é, ł, ß ...),
// which the board's plain letters uncover; spaces, hyphens and apostrophes are shown from
// the start. A word field holds 25 bytes of UTF-8 (25 plain letters; an accented letter
// takes two bytes), a hint field 43.
//
// Text from teachers arrives in UTF-8, so a character outside those rules is named as the
// character it is ("é"), with its column when the text came from a line of a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why the word cannot be written by an import, or nothing when it can: an import writes
// only words of small letters (a to z and the fonts' letters beyond them), spaces,
// hyphens and apostrophes that fit the word field. `column` is the column of the word's
// first character in its line (counted from 1), or 0 when the word did not come from a
// line.
std::optional<std::string> WordFault(std::string_view word, int column = 0);

// Why the hint cannot be stored and shown as written, or nothing when it can: every
// character must be printable ASCII or a letter the fonts draw, in at most 43 bytes.
// `column` as for WordFault.
std::optional<std::string> HintFault(std::string_view hint, int column = 0);

// Why the game will never play the stored word, or cannot let it be won, or nothing when
// it can: the game's own rule (data/word_play.h), in words.
std::optional<std::string> WinFault(std::string_view stored);

// Whether the text is well-formed UTF-8, and whether it is plain ASCII.
bool IsUtf8(std::string_view text);
bool IsAscii(std::string_view text);
// The text with every byte that is not part of a UTF-8 character written as "?".
std::string ValidUtf8(std::string_view text);

// The word with its capitals (A to Z, É, Ł ...) made small; `lowered` tells whether there
// were any.
std::string LowerCapitals(std::string_view word, bool& lowered);

// Whether the fonts draw the character: printable ASCII or a letter beyond it.
bool Drawn(char32_t point);

// UTF-8 text with what the fonts cannot draw written otherwise: a letter and a combining
// mark after it as one letter (e and U+0301 as é), the typographic apostrophe as ', and
// every other character the fonts lack folded to ASCII in `language` (fold_text.h) when
// `fold` is on, or left as it is for the caller to refuse. Letters the fonts draw stay.
std::string KeepSpelling(std::string_view utf8, std::string_view language, bool fold);

// Whether the hint spells out the word itself (case ignored), which gives it away.
bool HintGivesWordAway(std::string_view word, std::string_view hint);

// How many characters the UTF-8 text holds (a byte that is not UTF-8 counts as one), so
// a column can be given as a reader counts it.
int CharacterCount(std::string_view text);

// The text in double quotes for a message. UTF-8 characters are kept; control characters
// and bytes that are not UTF-8 are written as \xNN so they cannot garble the terminal.
std::string Quoted(std::string_view text);

// A writing system named as ICU names it ("Cyrillic"), as a message says it: "Cyrillic
// script", in the reader's language.
std::string ScriptPhrase(std::string_view script);

// Whether the name is one of the word lists the game reads (BASIC.WRD ... MISC6.WRD),
// with or without a folder in front.
bool IsGameListName(std::string_view path);
// "BASIC.WRD, ADVCD.WRD, ..." for messages.
std::string GameListNames();
