#include "word_rules.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "data/word_list_file.h"
#include "data/word_lists.h"
#include "data/word_play.h"
#include "fold_text.h"
#include "text/latin_letters.h"
#include "text/utf8.h"
#include "translation/translation.h"

namespace {

namespace letters = ::text;

constexpr std::string_view kBlankMarkerFault =
    TrNoop("the word \"blank\" marks an entry left empty in the editor; the game never plays it");

bool IsPrintableAscii(unsigned char c) { return c >= 32 && c <= 126; }

// The length of the UTF-8 sequence that starts at text[at], or 0 when the bytes there
// are not one (a stray continuation byte, a cut-off or over-long sequence).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 0;
  }
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if ((lead == 0xE0 && second < 0xA0) ||
      (lead == 0xED && second > 0x9F) ||  // over-long, surrogates
      (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F)) {  // over-long, past U+10FFFF
    return 0;
  }
  return length;
}

std::string Hex(unsigned char c) {
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", c);
  return code;
}

// The first character of `text` that `allowed` refuses, named for a message, with its
// column when one is known; nothing when every character is allowed.
template <typename Allowed>
std::optional<std::string> FirstRefused(std::string_view text, int column, Allowed allowed) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::optional<letters::Decoded> character = letters::DecodeAt(text, at);
    if (length == 0 || !character || !allowed(character->point)) {
      std::string name;
      if (length == 0) {
        name =
            FormatText(Tr("byte %s (the file is not UTF-8 text; save it as UTF-8)"), {Hex(byte)});
      } else if (byte == ' ') {
        name = Tr("a space");
      } else if (byte == '\t') {
        name = Tr("a tab");
      } else if (length == 1 && !IsPrintableAscii(byte)) {
        name = FormatText(Tr("control character %s"), {Hex(byte)});
      } else {
        // Appended piece by piece: GCC 12 at -O3 misreads the chained + as overlapping copies.
        name = "\"";
        name += text.substr(at, length);
        name += '"';
      }
      if (column > 0) {
        name = FormatText(Tr("%s at column %s"),
                          {name, std::to_string(column + CharacterCount(text.substr(0, at)))});
      }
      return name;
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    at += std::max<std::size_t>(SequenceLength(text, at), 1);
  }
  return count;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    if (length > 1 || (length == 1 && IsPrintableAscii(byte))) {
      quoted += text.substr(at, length);
      at += length;
    } else {
      quoted += "\\x" + Hex(byte).substr(2);
      ++at;
    }
  }
  quoted += '"';
  return quoted;
}

std::optional<std::string> WordFault(std::string_view word, int column) {
  if (word.empty()) return std::string(Tr("the word is empty"));
  if (word == kBlankWord) return std::string(Tr(kBlankMarkerFault));
  auto wordCharacter = [](char32_t c) {
    return (c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == '\'' ||
           (text::FindLatinLetter(c) != nullptr && text::ToSmall(c) == c);
  };
  if (auto refused = FirstRefused(word, column, wordCharacter)) {
    return FormatText(Tr("the word %s has %s: a word holds small letters, spaces, hyphens and "
                         "apostrophes (no digits or signs)"),
                      {Quoted(word), *refused});
  }
  if (!HasBoardLetter(word)) {
    return FormatText(Tr("the word %s has no letter to find on the board"), {Quoted(word)});
  }
  if (word.size() > static_cast<std::size_t>(kWordCapacity)) {
    return FormatText(Tr("the word %s takes %s bytes; the word field holds %s (a letter a to z "
                         "takes one, an accented letter two)"),
                      {Quoted(word), std::to_string(word.size()), std::to_string(kWordCapacity)});
  }
  return std::nullopt;
}

std::optional<std::string> HintFault(std::string_view hint, int column) {
  if (auto refused = FirstRefused(hint, column, Drawn)) {
    return FormatText(Tr("the hint has %s, which the game cannot show; use letters, digits and "
                         "plain punctuation"),
                      {*refused});
  }
  if (hint.size() > static_cast<std::size_t>(kHintCapacity)) {
    return FormatText(Tr("the hint takes %s bytes; at most %s fit (an accented letter takes two)"),
                      {std::to_string(hint.size()), std::to_string(kHintCapacity)});
  }
  return std::nullopt;
}

bool Drawn(char32_t point) {
  return (point >= 32 && point <= 126) || text::FindLatinLetter(point) != nullptr;
}

std::string KeepSpelling(std::string_view utf8, std::string_view language, bool fold) {
  std::string kept;
  for (char32_t point : text::ComposedCharacters(utf8)) {
    if (point == U'\u2019' || point == U'\u02BC') point = '\'';  // ’ and ʼ: the apostrophe
    std::string one;
    text::AppendUtf8(one, point);
    kept += Drawn(point) || !fold ? one : FoldToAscii(one, language);
  }
  return kept;
}

std::optional<std::string> WinFault(std::string_view stored) {
  switch (JudgeStoredWord(stored)) {
    case WordPlay::kPlayable: return std::nullopt;
    case WordPlay::kEmpty: return std::string(Tr("the word is empty; the game never plays it"));
    case WordPlay::kBlankMarker: return std::string(Tr(kBlankMarkerFault));
    case WordPlay::kNoBoardLetter:
      return FormatText(Tr("the word %s has no letter a to z to find on the board; the game "
                           "never plays it"),
                        {Quoted(stored)});
  }
  return std::nullopt;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
      valid += '?';
      ++at;
    } else {
      valid += text.substr(at, length);
      at += length;
    }
  }
  return valid;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string LowerCapitals(std::string_view word, bool& lowered) {
  lowered = false;
  if (!text::IsValidUtf8(word)) {
    std::string lower(word);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') {
        c = static_cast<char>(c - 'A' + 'a');
        lowered = true;
      }
    }
    return lower;
  }
  std::string lower;
  for (const char32_t c : text::DecodeUtf8(word)) {
    const char32_t small = text::ToSmall(c);
    lowered = lowered || small != c;
    text::AppendUtf8(lower, small);
  }
  return lower;
}

bool HintGivesWordAway(std::string_view word, std::string_view hint) {
  if (word.empty()) return false;
  bool unused = false;
  return LowerCapitals(hint, unused).find(LowerCapitals(word, unused)) != std::string::npos;
}

std::string ScriptPhrase(std::string_view script) {
  // The scripts a teacher's file is most likely to hold, each a phrase of its own so that a
  // language can say it as it must ("in kyrillischer Schrift"); the rarer ones by name.
  struct Phrase {
    std::string_view script;
    std::string_view phrase;
  };
  // TRANSLATORS: a writing system, as it follows "is written in" in a message.
  static constexpr Phrase kPhrases[] = {
      {"Arabic", TrNoop("Arabic script")},
      {"Armenian", TrNoop("Armenian script")},
      {"Bengali", TrNoop("Bengali script")},
      {"Cyrillic", TrNoop("Cyrillic script")},
      {"Devanagari", TrNoop("Devanagari script")},
      {"Georgian", TrNoop("Georgian script")},
      {"Greek", TrNoop("Greek script")},
      {"Han", TrNoop("Han script")},
      {"Hangul", TrNoop("Hangul script")},
      {"Hebrew", TrNoop("Hebrew script")},
      {"Hiragana", TrNoop("Hiragana script")},
      {"Katakana", TrNoop("Katakana script")},
      {"Thai", TrNoop("Thai script")},
  };
  for (const Phrase& known : kPhrases) {
    if (known.script == script) return std::string(Tr(known.phrase));
  }
  return FormatText(Tr("%s script"), {script});
}

bool IsGameListName(std::string_view path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return std::any_of(kWordLists.begin(), kWordLists.end(),
                     [&](const WordList& list) { return name == list.wordFile; });
}

std::string GameListNames() {
  std::string names;
  for (const WordList& list : kWordLists) {
    if (!names.empty()) names += ", ";
    names += list.wordFile;
  }
  return names;
}
