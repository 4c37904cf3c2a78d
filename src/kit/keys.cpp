// The keyboard buffer as the program reads it.
#include "host.h"
#include "kit/kit_state.h"
#include "text/code_page_437.h"

namespace kit {

using detail::S;

void PollKey(std::uint8_t& key, std::uint8_t& aux) {
  detail::BeginRead(detail::ReadKind::kPollKey);
  detail::State& s = S();
  key = 0;
  aux = 0;
  if (!s.keys.empty()) {
    const std::uint64_t k = s.keys.front();
    s.keys.pop_front();
    ++s.keysTaken;
    s.lastLetter = static_cast<char32_t>(k >> 16);
    key = static_cast<std::uint8_t>(k & 0xFF);
    if (key == 0) aux = static_cast<std::uint8_t>((k >> 8) & 0xFF);
  }
  detail::EndRead(detail::ReadKind::kPollKey);
}

void WaitKey() {
  detail::State& s = S();
  if (s.videoMode == kTerminalMode) {
    s.host->TerminalWaitKey();
    return;
  }
  detail::Pump(s.host->Now());
  s.keys.clear();
  while (s.keys.empty()) detail::Pump(host::kForever);
  s.keys.pop_front();
  ++s.keysTaken;
}

bool KeyWaiting() {
  detail::BeginRead(detail::ReadKind::kKeyWaiting);
  detail::EndRead(detail::ReadKind::kKeyWaiting);
  return !S().keys.empty();
}

char32_t TypedLetter() { return S().lastLetter; }

char32_t TypedCharacter(std::uint8_t key) {
  const char32_t letter = TypedLetter();
  return letter != 0 ? letter : text::FromCodePage437(key);
}

void SetCapsLock(int on) { S().capsLock = on != 0; }

}  // namespace kit
