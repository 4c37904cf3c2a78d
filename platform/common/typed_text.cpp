#include "typed_text.h"

#include "text/code_page_437.h"
#include "text/latin_letters.h"

namespace host_common {
namespace {

char32_t SwapCase(char32_t point) {
  const char32_t capital = text::ToCapital(point);
  return capital != point ? capital : text::ToSmall(point);
}

bool Typable(char32_t point) {
  return text::ToCodePage437(point).has_value() || text::FindLatinLetter(point) != nullptr;
}

}  // namespace

std::vector<TypedKey> TranslateText(std::string_view utf8, bool capsLock) {
  std::vector<TypedKey> keys;
  for (char32_t point : text::ComposedCharacters(utf8)) {
    if (!Typable(point)) continue;
    if (capsLock) point = SwapCase(point);
    if (point < 0x80) {
      keys.push_back({pc_keys::Typed(static_cast<char>(point)), 0});
    } else {
      keys.push_back({pc_keys::Code{text::ToCodePage437(point).value_or(0), 0}, point});
    }
  }
  return keys;
}

void Deliver(const TypedKey& key, host::InputSink& sink) {
  if (key.letter != 0) sink.Letter(key.letter);
  else sink.Key(key.code.character, key.code.scan);
}

}  // namespace host_common
