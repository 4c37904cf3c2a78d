#include "entry_rules.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "data/word_list_file.h"
#include "fold_text.h"
#include "text/utf8.h"
#include "translation/translation.h"
#include "word_rules.h"

namespace {

constexpr std::string_view kMore = "...";

// Line breaks and tabs inside a hint (a KVTML comment may span lines) become one space,
// as the hint is one line on the screen; spaces the writer typed stay as they are.
std::string JoinLines(std::string_view text) {
  std::string joined;
  for (std::size_t at = 0; at < text.size();) {
    const auto run = std::min(text.find_first_not_of(" \t\n\r", at), text.size());
    const std::string_view blank = text.substr(at, run - at);
    if (blank.empty()) {
      joined += text[at++];
      continue;
    }
    joined += blank.find_first_of("\t\n\r") == std::string_view::npos ? std::string(blank) : " ";
    at = run;
  }
  return joined;
}

// Each character the fonts cannot draw, written as "?": what folding leaves (a sign
// with no ASCII spelling) and control characters. Letters the fonts draw stay.
std::string MarkUnshown(std::string_view utf8) {
  std::string shown;
  for (const char32_t c : text::DecodeUtf8(utf8)) {
    if (Drawn(c)) text::AppendUtf8(shown, c);
    else shown += '?';
  }
  return shown;
}

bool HasOnlyDrawn(std::string_view utf8) {
  const std::u32string points = text::DecodeUtf8(utf8);
  return text::IsValidUtf8(utf8) && std::all_of(points.begin(), points.end(), Drawn);
}

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasUmlaut(std::string_view word) {
  for (const std::string_view umlaut :
       {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84", "\xC3\x96", "\xC3\x9C"}) {
    if (word.find(umlaut) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

int ParsedWordText::ErrorCount() const {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                        [](const TextProblem& p) { return !p.warning; }));
}

std::string ShortenHint(std::string_view hint, int limit) {
  if (static_cast<int>(hint.size()) <= limit) return std::string(hint);
  const auto room = static_cast<std::size_t>(std::max(0, limit - static_cast<int>(kMore.size())));
  // Never inside a letter, even when the hint is one long word.
  std::size_t cut = text::FitBytes(hint, room);
  // Cut before the word that does not fit whole, unless the hint is one long word.
  if (hint[room] != ' ') {
    const auto space = hint.substr(0, room).rfind(' ');
    if (space != std::string_view::npos && space > 0) cut = space;
  }
  std::string shortened(hint.substr(0, cut));
  while (!shortened.empty() &&
         std::string_view(" ,;:-").find(shortened.back()) != std::string_view::npos) {
    shortened.pop_back();
  }
  return shortened + std::string(kMore);
}

std::string LanguageOf(std::string_view locale) {
  std::string language;
  for (const char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (language == "deu" || language == "ger") return "de";  // the three-letter codes of German
  return (language.size() == 2 || language.size() == 3) ? language : std::string{};
}

void EntryCollector::Note(const EntrySource& at, std::string message) {
  parsed_.problems.push_back({at.line, at.entry, std::move(message), /*warning=*/true});
}

void EntryCollector::Refuse(const EntrySource& at, std::string message) {
  ++parsed_.refused;
  if (!options_.strict) message += Tr("; left out");
  parsed_.problems.push_back({at.line, at.entry, std::move(message), !options_.strict});
}

bool EntryCollector::TakeHint(const EntrySource& at, std::string_view typed, std::string& hint,
                              bool& folded, bool& shortened) {
  if (typed.empty()) {
    Note(at, FormatText(Tr("no hint; the game will show %s"), {Quoted(kNoHint)}));
    hint = kNoHint;
    return true;
  }
  if (options_.strict) {
    // Written as it stands, or not at all.
    if (auto fault = HintFault(typed, at.hintColumn)) {
      Refuse(at, std::move(*fault));
      return false;
    }
    hint = typed;
    return true;
  }
  const bool fold = options_.fold && CanFold();
  std::string shown = JoinLines(ValidUtf8(typed));
  shown = options_.foldAll && fold ? FoldToAscii(shown, options_.language)
                                   : KeepSpelling(shown, options_.language, fold);
  if (!fold && !HasOnlyDrawn(shown)) {
    std::string fault = *HintFault(shown, at.hintColumn);
    if (CanFold()) fault = FormatText(Tr("%s (--no-fold is given)"), {fault});
    Refuse(at, std::move(fault));
    return false;
  }
  shown = MarkUnshown(shown);
  // Blank left at either end (a line break there) would not survive the next reading.
  shown = std::string(TrimSpaces(shown));
  if (shown.empty()) {
    Note(at, FormatText(Tr("no hint; the game will show %s"), {Quoted(kNoHint)}));
    hint = kNoHint;
    return true;
  }
  folded = shown != typed;
  if (static_cast<int>(shown.size()) > kHintCapacity) {
    std::string cut = ShortenHint(shown, kHintCapacity);
    Note(at, FormatText(Tr("the hint %s is longer than the %s bytes that fit (an accented "
                           "letter takes two); it was shortened to %s"),
                        {Quoted(typed), std::to_string(kHintCapacity), Quoted(cut)}));
    shortened = true;
    hint = std::move(cut);
    return true;
  }
  if (folded) {
    Note(at, FormatText(Tr("the hint %s was written as %s"), {Quoted(typed), Quoted(shown)}));
  }
  hint = std::move(shown);
  return true;
}

void EntryCollector::Add(const EntrySource& at, std::string_view typedWord,
                         std::string_view typedHint) {
  if (const std::string script = ForeignScript(typedWord); !script.empty()) {
    ++parsed_.refusedForScript[script];
    // TRANSLATORS: the second %s names a writing system as translated under "Cyrillic
    // script" and the like.
    Refuse(at, FormatText(Tr("the word %s is written in %s, which the board cannot show: it "
                             "has only the letters a to z"),
                          {Quoted(typedWord), ScriptPhrase(script)}));
    return;
  }
  std::string word(typedWord);
  bool wordFolded = false;
  const bool fold = options_.fold && !options_.strict && CanFold();
  if (!options_.strict && IsUtf8(word) && !IsAscii(word)) {
    if (options_.foldAll && fold) {
      if (options_.language.empty() && HasUmlaut(word)) parsed_.foldedUmlautsWithoutLanguage = true;
      word = FoldToAscii(word, options_.language);
    } else {
      word = KeepSpelling(word, options_.language, fold);
    }
    wordFolded = word != typedWord;
  }
  // Spaces and hyphens are shown from the start, as the play screen shows every
  // character that is not a letter; --join leaves them out.
  if (options_.join && word.find_first_of(" -") != std::string::npos) {
    std::string joined;
    std::copy_if(word.begin(), word.end(), std::back_inserter(joined),
                 [](char c) { return c != ' ' && c != '-'; });
    word = std::move(joined);
    wordFolded = true;
  }
  bool lowered = false;
  word = LowerCapitals(word, lowered);
  if (auto fault = WordFault(word, wordFolded ? 0 : at.wordColumn)) {
    if (wordFolded) {
      *fault = FormatText(Tr("%s (written as it was folded from %s)"), {*fault, Quoted(typedWord)});
    }
    Refuse(at, std::move(*fault));
    return;
  }

  // The word's own line comes before what is said about its hint.
  const std::size_t wordNoteAt = parsed_.problems.size();
  std::string hint;
  bool hintFolded = false;
  bool shortened = false;
  if (!TakeHint(at, typedHint, hint, hintFolded, shortened)) return;

  const auto [earlier, isNew] = firstLineOfWord_.try_emplace(word, at.line);
  const auto noteAt = parsed_.problems.begin() + static_cast<std::ptrdiff_t>(wordNoteAt);
  if (!isNew) {
    // What was said about the hint no longer matters: the entry is left out.
    parsed_.problems.erase(noteAt, parsed_.problems.end());
    Refuse(at, FormatText(Tr("the word %s is already on line %s"),
                          {Quoted(word), std::to_string(earlier->second)}));
    return;
  }
  if (wordFolded) {
    parsed_.problems.insert(
        noteAt, {at.line, at.entry,
                 FormatText(Tr("the word %s was written as %s"), {Quoted(typedWord), Quoted(word)}),
                 /*warning=*/true});
  }
  if (HintGivesWordAway(word, hint)) {
    Note(at,
         FormatText(Tr("the hint spells out the word %s, which gives it away"), {Quoted(word)}));
  }
  if (lowered) ++parsed_.wordsLowered;
  if (shortened) {
    ++parsed_.shortened;
  } else if (wordFolded || hintFolded) {
    ++parsed_.folded;
  } else {
    ++parsed_.kept;
  }
  parsed_.entries.push_back({std::move(word), std::move(hint), at.line});
}

ParsedWordText EntryCollector::Take() {
  firstLineOfWord_.clear();
  parsed_.language = options_.language;
  return std::exchange(parsed_, {});
}
