// Folding over the tables ICU's answers were written into. The steps are ICU's: compose
// (NFC: a letter typed as a base and combining marks becomes the precomposed letter), then
// spell each code point as the rule set does, where a spelling may depend on whether a
// lower-case letter follows, and combining marks after a letter that takes them are dropped.
#include "fold_table.h"

#include <algorithm>

namespace fold_table {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The code points of UTF-8 text; a byte that starts no whole character is kNotUtf8.
std::u32string Decode(std::string_view utf8) {
  std::u32string decoded;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool whole = length != 0 && at + length <= utf8.size();
    for (int n = 1; whole && n < length; ++n) {
      const auto next = static_cast<unsigned char>(utf8[at + n]);
      whole = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // Too long a form, a surrogate or past the last code point.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    whole = whole && c >= kLeast[length] && (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF;
    if (whole) {
      decoded += c;
      at += static_cast<std::size_t>(length);
    } else {
      decoded += kNotUtf8;
      ++at;
    }
  }
  return decoded;
}

template <class Entry, class Key>
const Entry* Find(std::span<const Entry> list, char32_t c, Key key) {
  const auto found = std::lower_bound(list.begin(), list.end(), c,
                                      [&key](const Entry& e, char32_t v) { return key(e) < v; });
  return found != list.end() && key(*found) == c ? &*found : nullptr;
}

const Letter* FindLetter(const Tables& tables, char32_t c) {
  return Find(tables.letters, c, [](const Letter& l) { return char32_t{l.codePoint}; });
}

const Respelling* FindRespelling(std::span<const Respelling> list, char32_t c) {
  return Find(list, c, [](const Respelling& r) { return char32_t{r.codePoint}; });
}

int ClassOf(const Tables& tables, char32_t c) {
  const Mark* mark = Find(tables.marks, c, [](const Mark& m) { return char32_t{m.codePoint}; });
  return mark ? mark->combiningClass : 0;
}

void Decompose(const Tables& tables, char32_t c, std::u32string& out) {
  const Decomposition* parts =
      Find(tables.decompositions, c, [](const Decomposition& d) { return char32_t{d.composite}; });
  if (!parts) {
    out += c;
    return;
  }
  Decompose(tables, parts->first, out);
  if (parts->second != 0) Decompose(tables, parts->second, out);
}

// The letter the two make, or 0.
char32_t Compose(const Tables& tables, char32_t first, char32_t second) {
  for (const Decomposition& d : tables.decompositions) {
    if (d.composes && d.first == first && d.second == second) return d.composite;
  }
  return 0;
}

// Unicode's canonical composition (NFC) over what the tables know: take everything apart,
// put each run of marks in the order of their classes, then join each mark to the letter
// before it wherever no mark of the same class stands between them.
std::u32string Normalise(const Tables& tables, const std::u32string& text) {
  std::u32string parts;
  for (const char32_t c : text) Decompose(tables, c, parts);
  // Marks are few and runs of them short: each moves back past the marks of a higher
  // class before it, which keeps marks of one class in the order they were typed.
  for (std::size_t at = 1; at < parts.size(); ++at) {
    const int cls = ClassOf(tables, parts[at]);
    for (std::size_t to = at; cls != 0 && to > 0 && ClassOf(tables, parts[to - 1]) > cls; --to) {
      std::swap(parts[to - 1], parts[to]);
    }
  }
  std::u32string composed;
  constexpr std::size_t kNone = std::u32string::npos;
  std::size_t starter = kNone;
  int lastClass = 0;
  for (const char32_t c : parts) {
    const int cls = ClassOf(tables, c);
    if (starter != kNone) {
      const bool next = starter + 1 == composed.size();
      const bool blocked = !next && (lastClass == 0 || lastClass >= cls);
      if (const char32_t joined = blocked ? 0 : Compose(tables, composed[starter], c)) {
        composed[starter] = joined;
        continue;
      }
    }
    if (cls == 0) starter = composed.size();
    lastClass = cls;
    composed += c;
  }
  return composed;
}

}  // namespace

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Fold(std::string_view utf8, std::string_view language, const Tables& tables) {
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::string(utf8);
  }
  std::u32string text = Decode(utf8);
  std::replace(text.begin(), text.end(), kNotUtf8, kReplacement);
  text = Normalise(tables, text);

  const bool german = language == "de";
  auto spellingOf = [&tables](const Respelling& r) {
    return std::string_view(tables.text + r.at, r.length);
  };
  std::string folded;
  bool dropMarks = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t c = text[at];
    const Letter* letter = FindLetter(tables, c);
    const std::uint8_t traits = letter ? letter->traits : 0;
    if (traits & kDroppedMark) {
      if (!dropMarks) AppendUtf8(c, folded);
      continue;
    }
    dropMarks = (traits & kTakesMarks) != 0;
    const Letter* next = at + 1 < text.size() ? FindLetter(tables, text[at + 1]) : nullptr;
    const bool beforeLowercase = next && (next->traits & kLowercase);

    const Respelling* own = german ? FindRespelling(tables.german, c) : nullptr;
    const Respelling* context = nullptr;
    if (beforeLowercase) {
      context = FindRespelling(own ? tables.germanBeforeLowercase : tables.beforeLowercase, c);
    }
    if (context || own) {
      folded += spellingOf(context ? *context : *own);
    } else if (traits & kSpelled) {
      folded += std::string_view(tables.text + letter->at, letter->length);
    } else {
      AppendUtf8(c, folded);
    }
  }
  return folded;
}

std::string Script(std::string_view utf8, const Tables& tables) {
  for (const char32_t c : Decode(utf8)) {
    if (c == kNotUtf8) continue;  // the caller names the byte
    const auto run =
        std::upper_bound(tables.scriptStarts.begin(), tables.scriptStarts.end(), c) - 1;
    const std::uint8_t name =
        tables.scriptOfRun[static_cast<std::size_t>(run - tables.scriptStarts.begin())];
    if (name != 0) return tables.scriptNames[name];
  }
  return {};
}

}  // namespace fold_table
