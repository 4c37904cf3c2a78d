// What the kit passes on for players who type on a screen's keyboard or listen to a
// screen reader; the host decides how it reaches them.
#include "kit/kit.h"
#include "kit/kit_state.h"

namespace kit {

static_assert(static_cast<int>(Typing::kLine) == static_cast<int>(host::Host::Typing::kLine) &&
              static_cast<int>(Typing::kAnswer) == static_cast<int>(host::Host::Typing::kAnswer) &&
              static_cast<int>(Typing::kLetter) == static_cast<int>(host::Host::Typing::kLetter));

static_assert(static_cast<int>(Spoken::kScreen) == static_cast<int>(host::Host::Spoken::kScreen) &&
              static_cast<int>(Spoken::kFocus) == static_cast<int>(host::Host::Spoken::kFocus) &&
              static_cast<int>(Spoken::kNews) == static_cast<int>(host::Host::Spoken::kNews) &&
              static_cast<int>(Spoken::kTyped) == static_cast<int>(host::Host::Spoken::kTyped));

void WantTyping(Typing what) {
  if (host::Host* host = detail::S().host)
    host->TypingWanted(static_cast<host::Host::Typing>(what));
}

void Announce(std::string_view text, Spoken kind) {
  if (host::Host* host = detail::S().host)
    host->Announce(text, static_cast<host::Host::Spoken>(kind));
}

void TextsLanguage(std::string_view tag) {
  if (host::Host* host = detail::S().host) host->TextsLanguage(tag);
}

}  // namespace kit
