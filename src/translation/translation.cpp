#include "translation/translation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "translation/catalogue_file.h"
#include "translation/compiled_catalogues.h"

namespace {

struct Chosen {
  std::string language = "en";
  std::optional<translation::CatalogueFile> catalogue;
  // The bytes of a catalogue handed over at run time, which `catalogue` reads.
  std::vector<std::uint8_t> handed;
};

Chosen& Current() {
  static Chosen chosen;
  return chosen;
}

// "de_DE.UTF-8@euro" -> "de_DE"; the territory is kept for a catalogue of its own.
std::string_view WithoutCodeset(std::string_view code) {
  return code.substr(0, code.find_first_of(".@"));
}

std::string_view LanguageOnly(std::string_view code) {
  return WithoutCodeset(code).substr(0, WithoutCodeset(code).find('_'));
}

const translation::CompiledCatalogue* Compiled(std::string_view code) {
  const std::string_view full = WithoutCodeset(code);
  const std::string_view language = LanguageOnly(code);
  const translation::CompiledCatalogue* found = nullptr;
  for (const translation::CompiledCatalogue& catalogue : translation::CompiledCatalogues()) {
    if (catalogue.language == full) return &catalogue;
    if (catalogue.language == language) found = &catalogue;
  }
  return found;
}

bool IsEnglish(std::string_view code) {
  return code.empty() || code == "C" || code == "POSIX" || LanguageOnly(code) == "en" ||
         LanguageOnly(code) == "C";
}

std::string_view Lookup(const std::string& key, std::string_view english) {
  const Chosen& chosen = Current();
  if (!chosen.catalogue || english.empty()) return english;
  return chosen.catalogue->Find(key).value_or(english);
}

// Which of a language's plural forms a number takes, as the catalogues' Plural-Forms
// headers say: the rules of the languages the game has catalogues of, and two forms
// (n != 1) for any other.
std::size_t PluralForm(std::string_view language, long n) {
  if (language == "fr") return n > 1 ? 1 : 0;
  if (language == "pl") {
    if (n == 1) return 0;
    const long tens = n % 100;
    return n % 10 >= 2 && n % 10 <= 4 && (tens < 10 || tens >= 20) ? 1 : 2;
  }
  return n != 1 ? 1 : 0;
}

}  // namespace

std::string_view Tr(std::string_view english) { return Lookup(std::string(english), english); }

std::string_view TrPlural(std::string_view one, std::string_view many, long n) {
  const std::string_view english = n == 1 ? one : many;
  const Chosen& chosen = Current();
  if (!chosen.catalogue) return english;
  // A catalogue keeps the two English forms as one key, and its forms one after another,
  // each ended by a zero byte.
  std::string key(one);
  key += '\0';
  key += many;
  const std::optional<std::string_view> forms = chosen.catalogue->FindForms(key);
  if (!forms) return english;
  std::string_view rest = *forms;
  for (std::size_t form = PluralForm(chosen.language, n); form > 0; --form) {
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos) return english;
    rest.remove_prefix(end + 1);
  }
  const std::string_view chosenForm = rest.substr(0, rest.find('\0'));
  return chosenForm.empty() ? english : chosenForm;
}

std::string_view TrIn(std::string_view context, std::string_view english) {
  std::string key(context);
  key += '\x04';
  key += english;
  return Lookup(key, english);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  std::size_t next = 0;
  auto value = [&](std::size_t n) {
    if (n < values.size()) text += values.begin()[n];
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      text += pattern[i];
      continue;
    }
    const char after = pattern[i + 1];
    if (after == '%') {
      text += '%';
      ++i;
    } else if (after == 's') {
      value(next++);
      ++i;
    } else if (after >= '1' && after <= '9' && i + 3 < pattern.size() && pattern[i + 2] == '$' &&
               pattern[i + 3] == 's') {
      value(static_cast<std::size_t>(after - '1'));
      i += 3;
    } else {
      text += '%';
    }
  }
  return text;
}

namespace translation {

bool SetLanguage(std::string_view code) {
  Chosen& chosen = Current();
  chosen.catalogue.reset();
  chosen.handed.clear();
  chosen.language = "en";
  if (IsEnglish(code)) return false;
  const CompiledCatalogue* compiled = Compiled(code);
  if (compiled == nullptr) return false;
  CatalogueFile file(compiled->bytes);
  if (!file.Valid()) return false;
  chosen.catalogue.emplace(file);
  chosen.language = std::string(compiled->language);
  return true;
}

bool UseCatalogue(std::string_view language, std::vector<std::uint8_t> bytes) {
  SetLanguage("en");
  if (IsEnglish(language)) return false;
  Chosen& chosen = Current();
  chosen.handed = std::move(bytes);
  CatalogueFile file(chosen.handed);
  if (!file.Valid()) {
    chosen.handed.clear();
    return false;
  }
  chosen.catalogue.emplace(file);
  chosen.language = std::string(WithoutCodeset(language));
  return true;
}

std::string_view Language() { return Current().language; }

bool HasCatalogue(std::string_view code) { return !IsEnglish(code) && Compiled(code) != nullptr; }

std::string LanguageFromEnvironment(const std::function<std::string(std::string_view)>& lookup) {
  // LANGUAGE is a list of preferences: the first one this game speaks wins, and English
  // named among them is an answer too.
  const std::string list = lookup("LANGUAGE");
  std::size_t start = 0;
  while (start <= list.size() && !list.empty()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    const std::string_view code = std::string_view(list).substr(start, end - start);
    if (!code.empty()) {
      if (IsEnglish(code)) return "en";
      if (HasCatalogue(code)) return std::string(Compiled(code)->language);
    }
    start = end + 1;
  }
  // A list with no language the game speaks leaves the texts in English, as gettext does.
  if (list.find_first_not_of(':') != std::string::npos) return "en";
  // Otherwise the locale's messages: the first of the three that is set decides.
  for (const std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string code = lookup(name);
    if (code.empty()) continue;
    return HasCatalogue(code) ? std::string(Compiled(code)->language) : "en";
  }
  return "en";
}

}  // namespace translation
