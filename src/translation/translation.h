// The player's language: every text a player or a teacher reads passes through Tr, which
// gives the text of the chosen language's catalogue, or the English text itself when the
// catalogue has none (English is the source text and has no catalogue of its own).
//
// Texts are marked where they are written, so that xgettext finds them:
//   Tr("Help")                 a text used where it is written
//   TrIn("answer yes", "y")    a text that needs a context to be told apart
//   TrNoop("Play")             a text in a table, looked up with Tr where it is used
//   TrPlural("%s word", "%s words", n)   a text whose words follow a number
// A text with values in it is a pattern for FormatText ("%s of %s", "%2$s ... %1$s").
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The chosen language's text for an English one.
std::string_view Tr(std::string_view english);
std::string_view TrIn(std::string_view context, std::string_view english);
// The form of a text for the number n: English has one form for 1 and one for the rest;
// a catalogue gives as many forms as its language has (Polish three).
std::string_view TrPlural(std::string_view one, std::string_view many, long n);
// Marks a text for the catalogues where it is stored; Tr looks it up where it is shown.
constexpr std::string_view TrNoop(std::string_view english) { return english; }

// Fills a pattern: each %s takes the next value, %N$s the Nth (from 1), %% is a %. A
// value that is missing leaves nothing in its place.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values);

namespace translation {

// Chooses the language by its code ("de", "pt_BR"); a code without a catalogue, or
// "en", "C", "POSIX" and the empty code, choose English. Answers whether a catalogue was
// taken.
bool SetLanguage(std::string_view code);
// Chooses `language` with the catalogue whose bytes are handed over (a compiled .mo, as
// msgfmt writes it) in place of one carried in the program: a page fetches only the
// catalogue of the language it shows. The bytes are kept until the next choice. Answers
// whether they are a catalogue; English is chosen when they are not.
bool UseCatalogue(std::string_view language, std::vector<std::uint8_t> bytes);
// The chosen language's code: "en" for English.
std::string_view Language();
// Whether the build carries a catalogue of the language ("de" and "de_AT" alike).
bool HasCatalogue(std::string_view code);

// The language the environment asks for, as every desktop program reads it: LANGUAGE (a
// list, "fr:de"), then LC_ALL, LC_MESSAGES and LANG ("de_DE.UTF-8"). The first language
// with a catalogue wins; English where none has one. `lookup` gives a variable's value, or
// an empty text when it is not set.
std::string LanguageFromEnvironment(const std::function<std::string(std::string_view)>& lookup);

}  // namespace translation
