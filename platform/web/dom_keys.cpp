#include "dom_keys.h"

#include <array>
#include <utility>

#include "typed_text.h"

namespace web {
namespace {

using host_common::TypedKey;
using pc_keys::Code;
using pc_keys::Modifier;

// Browser names of the keys that type nothing -> the names pc_keys knows them by. The
// keypad's keys come with the cursor keys' names while Num Lock is off.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kNamedKeys{{
    {"Escape", "Esc"},    {"Enter", "Enter"},    {"Backspace", "Backspace"},
    {"Tab", "Tab"},       {"Home", "Home"},      {"ArrowUp", "Up"},
    {"PageUp", "PageUp"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},
    {"End", "End"},       {"ArrowDown", "Down"}, {"PageDown", "PageDown"},
    {"Insert", "Insert"}, {"Delete", "Delete"},  {"F1", "F1"},
    {"F2", "F2"},         {"F3", "F3"},          {"F4", "F4"},
    {"F5", "F5"},         {"F6", "F6"},          {"F7", "F7"},
    {"F8", "F8"},         {"F9", "F9"},          {"F10", "F10"},
    {"F11", "F11"},       {"F12", "F12"},        {" ", "Space"},
}};

// Alt is the left Alt key only: AltGr types text (Windows reports it as Ctrl+Alt).
Modifier ModifierOf(const DomKeyDown& press) {
  if (press.alt && !press.altGraph) return Modifier::kAlt;
  if (press.ctrl && !press.altGraph) return Modifier::kCtrl;
  if (press.shift) return Modifier::kShift;
  return Modifier::kNone;
}

// "KeyQ" -> 'q', "Digit5" -> '5'; 0 for any other physical key.
char PhysicalLetter(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<char>(code[3] - 'A' + 'a');
  }
  return 0;
}
char PhysicalDigit(std::string_view code) {
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return code[5];
  return 0;
}

// A single character (one UTF-8 sequence), as opposed to a key name such as "Shift".
bool IsOneCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80         ? 1
                             : (lead >> 5) == 6  ? 2
                             : (lead >> 4) == 14 ? 3
                             : (lead >> 3) == 30 ? 4
                                                 : 0;
  return length == key.size();
}

}  // namespace

namespace {
std::optional<TypedKey> Key(Code code) { return TypedKey{code}; }
}  // namespace

std::optional<TypedKey> TranslateKeyDown(const DomKeyDown& press) {
  const Modifier modifier = ModifierOf(press);

  for (const auto& [domName, pcName] : kNamedKeys) {
    if (press.key != domName) continue;
    // Space types text unless Ctrl or Alt is held; the table has its codes either way.
    const std::optional<Code> code = pc_keys::Named(pcName, modifier);
    if (code && code->scan != 0) return TypedKey{*code};
    return std::nullopt;
  }

  const char letter = PhysicalLetter(press.code);
  const char digit = PhysicalDigit(press.code);
  if (modifier == Modifier::kAlt) {
    if (letter != 0) return Key(pc_keys::AltLetter(letter));
    if (digit != 0) return Key(pc_keys::AltDigit(digit));
    return std::nullopt;
  }
  if (modifier == Modifier::kCtrl) {
    // Other Ctrl combinations type nothing on a PC either.
    if (letter != 0) return Key(pc_keys::CtrlLetter(letter));
    return std::nullopt;
  }

  if (!IsOneCharacter(press.key)) return std::nullopt;
  const std::vector<TypedKey> typed = host_common::TranslateText(press.key, press.capsLock);
  if (typed.size() != 1) return std::nullopt;
  return typed.front();
}

}  // namespace web
