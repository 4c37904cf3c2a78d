// Folding through ICU: "de-ASCII" for German (umlauts as ae, oe, ue), "Latin-ASCII" for
// every other language. Both are ICU's own rules; the language only picks one of them
// from the table below, so nothing from a file ever reaches the transliterator's id.
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "fold_text.h"

namespace {

// Normalised first, so a letter typed as a base and a combining accent folds as the
// precomposed one does.
constexpr const char* kGermanRules = "NFC; de-ASCII";
constexpr const char* kOtherRules = "NFC; Latin-ASCII";

// One transliterator per rule set, made on first use; ICU's instances are not safe to
// share between threads, so each use holds the lock.
std::mutex foldLock;

icu::Transliterator* FolderFor(const char* rules) {
  static std::map<const char*, std::unique_ptr<icu::Transliterator>> made;
  auto& folder = made[rules];
  if (!folder) {
    UErrorCode status = U_ZERO_ERROR;
    folder.reset(icu::Transliterator::createInstance(icu::UnicodeString(rules, -1, US_INV),
                                                     UTRANS_FORWARD, status));
    if (U_FAILURE(status)) folder.reset();
  }
  return folder.get();
}

}  // namespace

bool CanFold() { return true; }

std::string ForeignScript(std::string_view utf8) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    if (c < 0) continue;  // not UTF-8; the caller names the byte
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    if (U_FAILURE(status) || script == USCRIPT_LATIN || script == USCRIPT_COMMON ||
        script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN) {
      continue;
    }
    return uscript_getName(script);
  }
  return {};
}

std::string FoldToAscii(std::string_view utf8, std::string_view language) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return std::string(utf8);
  const std::lock_guard<std::mutex> hold(foldLock);
  icu::Transliterator* folder = FolderFor(language == "de" ? kGermanRules : kOtherRules);
  if (!folder) return std::string(utf8);
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  folder->transliterate(text);
  std::string folded;
  text.toUTF8String(folded);
  return folded;
}
