#include "text/latin_letters.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace text {
namespace {

using enum Mark;

constexpr std::array kLetters = std::to_array<LatinLetter>({
    {U'à', U'À', "a", kGrave},       {U'á', U'Á', "a", kAcute},      {U'â', U'Â', "a", kCircumflex},
    {U'ã', U'Ã', "a", kTilde},       {U'ä', U'Ä', "a", kDiaeresis},  {U'å', U'Å', "a", kRing},
    {U'æ', U'Æ', "ae", kNone},       {U'ç', U'Ç', "c", kCedilla},    {U'è', U'È', "e", kGrave},
    {U'é', U'É', "e", kAcute},       {U'ê', U'Ê', "e", kCircumflex}, {U'ë', U'Ë', "e", kDiaeresis},
    {U'ì', U'Ì', "i", kGrave},       {U'í', U'Í', "i", kAcute},      {U'î', U'Î', "i", kCircumflex},
    {U'ï', U'Ï', "i", kDiaeresis},   {U'ð', U'Ð', "d", kNone},       {U'ñ', U'Ñ', "n", kTilde},
    {U'ò', U'Ò', "o", kGrave},       {U'ó', U'Ó', "o", kAcute},      {U'ô', U'Ô', "o", kCircumflex},
    {U'õ', U'Õ', "o", kTilde},       {U'ö', U'Ö', "o", kDiaeresis},  {U'ø', U'Ø', "o", kNone},
    {U'ù', U'Ù', "u", kGrave},       {U'ú', U'Ú', "u", kAcute},      {U'û', U'Û', "u", kCircumflex},
    {U'ü', U'Ü', "u", kDiaeresis},   {U'ý', U'Ý', "y", kAcute},      {U'þ', U'Þ', "th", kNone},
    {U'ß', U'ẞ', "s", kNone},        {U'ÿ', U'Ÿ', "y", kDiaeresis},  {U'ā', U'Ā', "a", kMacron},
    {U'ă', U'Ă', "a", kBreve},       {U'ą', U'Ą', "a", kOgonek},     {U'ć', U'Ć', "c", kAcute},
    {U'ĉ', U'Ĉ', "c", kCircumflex},  {U'ċ', U'Ċ', "c", kDotAbove},   {U'č', U'Č', "c", kCaron},
    {U'ď', U'Ď', "d", kCaron},       {U'đ', U'Đ', "d", kNone},       {U'ē', U'Ē', "e", kMacron},
    {U'ĕ', U'Ĕ', "e", kBreve},       {U'ė', U'Ė', "e", kDotAbove},   {U'ę', U'Ę', "e", kOgonek},
    {U'ě', U'Ě', "e", kCaron},       {U'ĝ', U'Ĝ', "g", kCircumflex}, {U'ğ', U'Ğ', "g", kBreve},
    {U'ġ', U'Ġ', "g", kDotAbove},    {U'ģ', U'Ģ', "g", kCommaBelow}, {U'ĥ', U'Ĥ', "h", kCircumflex},
    {U'ĩ', U'Ĩ', "i", kTilde},       {U'ī', U'Ī', "i", kMacron},     {U'ĭ', U'Ĭ', "i", kBreve},
    {U'į', U'Į', "i", kOgonek},      {U'ı', U'I', "i", kNone},       {U'i', U'İ', "i", kDotAbove},
    {U'ĳ', U'Ĳ', "ij", kNone},       {U'ĵ', U'Ĵ', "j", kCircumflex}, {U'ķ', U'Ķ', "k", kCommaBelow},
    {U'ĺ', U'Ĺ', "l", kAcute},       {U'ļ', U'Ļ', "l", kCommaBelow}, {U'ľ', U'Ľ', "l", kCaron},
    {U'ł', U'Ł', "l", kNone},        {U'ń', U'Ń', "n", kAcute},      {U'ņ', U'Ņ', "n", kCommaBelow},
    {U'ň', U'Ň', "n", kCaron},       {U'ō', U'Ō', "o", kMacron},     {U'ŏ', U'Ŏ', "o", kBreve},
    {U'ő', U'Ő', "o", kDoubleAcute}, {U'œ', U'Œ', "oe", kNone},      {U'ŕ', U'Ŕ', "r", kAcute},
    {U'ŗ', U'Ŗ', "r", kCommaBelow},  {U'ř', U'Ř', "r", kCaron},      {U'ś', U'Ś', "s", kAcute},
    {U'ŝ', U'Ŝ', "s", kCircumflex},  {U'ş', U'Ş', "s", kCedilla},    {U'š', U'Š', "s", kCaron},
    {U'ţ', U'Ţ', "t", kCedilla},     {U'ť', U'Ť', "t", kCaron},      {U'ũ', U'Ũ', "u", kTilde},
    {U'ū', U'Ū', "u", kMacron},      {U'ŭ', U'Ŭ', "u", kBreve},      {U'ů', U'Ů', "u", kRing},
    {U'ű', U'Ű', "u", kDoubleAcute}, {U'ų', U'Ų', "u", kOgonek},     {U'ŵ', U'Ŵ', "w", kCircumflex},
    {U'ŷ', U'Ŷ', "y", kCircumflex},  {U'ź', U'Ź', "z", kAcute},      {U'ż', U'Ż', "z", kDotAbove},
    {U'ž', U'Ž', "z", kCaron},       {U'ș', U'Ș', "s", kCommaBelow}, {U'ț', U'Ț', "t", kCommaBelow},
});

// Rows whose small or capital letter is plain ASCII (ı's capital is I, İ's small is i):
// the ASCII side keeps its own meaning and is never looked up here.
bool IsAscii(char32_t point) { return point < 0x80; }

// Combining marks of the decomposed forms, and the mark each stands for.
constexpr std::array<std::pair<char32_t, Mark>, 14> kCombining = {{
    {0x0300, kGrave},
    {0x0301, kAcute},
    {0x0302, kCircumflex},
    {0x0303, kTilde},
    {0x0304, kMacron},
    {0x0306, kBreve},
    {0x0307, kDotAbove},
    {0x0308, kDiaeresis},
    {0x030A, kRing},
    {0x030B, kDoubleAcute},
    {0x030C, kCaron},
    {0x0326, kCommaBelow},
    {0x0327, kCedilla},
    {0x0328, kOgonek},
}};

}  // namespace

std::span<const LatinLetter> LatinLetters() { return kLetters; }

const LatinLetter* FindLatinLetter(char32_t point) {
  if (IsAscii(point)) return nullptr;
  const auto* row = std::find_if(kLetters.begin(), kLetters.end(), [point](const LatinLetter& l) {
    return l.small == point || l.capital == point;
  });
  return row == kLetters.end() ? nullptr : &*row;
}

std::string_view PlainLetters(char32_t point) {
  static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
  if (point >= 'a' && point <= 'z') return kAlphabet.substr(point - 'a', 1);
  if (point >= 'A' && point <= 'Z') return kAlphabet.substr(point - 'A', 1);
  const LatinLetter* row = FindLatinLetter(point);
  return row ? row->plain : std::string_view();
}

char32_t ToCapital(char32_t point) {
  if (point >= 'a' && point <= 'z') return point - 'a' + 'A';
  const LatinLetter* row = FindLatinLetter(point);
  return row && row->small == point ? row->capital : point;
}

char32_t ToSmall(char32_t point) {
  if (point >= 'A' && point <= 'Z') return point - 'A' + 'a';
  const LatinLetter* row = FindLatinLetter(point);
  return row && row->capital == point ? row->small : point;
}

char32_t ComposeWithMark(char32_t base, char32_t combining) {
  const auto* mark = std::find_if(kCombining.begin(), kCombining.end(),
                                  [combining](const auto& m) { return m.first == combining; });
  if (mark == kCombining.end() || !IsAscii(base)) return 0;
  const bool capital = base >= 'A' && base <= 'Z';
  const char32_t small = ToSmall(base);
  for (const LatinLetter& l : kLetters) {
    if (l.mark != mark->second || l.plain.size() != 1 || static_cast<char32_t>(l.plain[0]) != small)
      continue;
    const char32_t composed = capital ? l.capital : l.small;
    if (!IsAscii(composed)) return composed;
  }
  return 0;
}

std::u32string ComposedCharacters(std::string_view utf8) {
  const std::u32string points = DecodeUtf8(utf8);
  std::u32string composed;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t both = i + 1 < points.size() ? ComposeWithMark(points[i], points[i + 1]) : 0;
    composed.push_back(both != 0 ? both : points[i]);
    if (both != 0) ++i;
  }
  return composed;
}

}  // namespace text
