#include "key_translate.h"

namespace sdl {
namespace {

using pc_keys::Code;
using pc_keys::Modifier;

// Keys that type nothing, by the name pc_keys knows them by. Keypad keys count as their
// cursor-key twins while Num Lock is off (with it on they type digits as text).
std::string_view NameOf(SDL_Keycode key, bool numLock) {
  switch (key) {
    case SDLK_ESCAPE: return "Esc";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_RETURN2: return "Enter";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_TAB: return "Tab";
    case SDLK_HOME: return "Home";
    case SDLK_UP: return "Up";
    case SDLK_PAGEUP: return "PageUp";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_END: return "End";
    case SDLK_DOWN: return "Down";
    case SDLK_PAGEDOWN: return "PageDown";
    case SDLK_INSERT: return "Insert";
    case SDLK_DELETE: return "Delete";
    case SDLK_F1: return "F1";
    case SDLK_F2: return "F2";
    case SDLK_F3: return "F3";
    case SDLK_F4: return "F4";
    case SDLK_F5: return "F5";
    case SDLK_F6: return "F6";
    case SDLK_F7: return "F7";
    case SDLK_F8: return "F8";
    case SDLK_F9: return "F9";
    case SDLK_F10: return "F10";
    case SDLK_F11: return "F11";
    case SDLK_F12: return "F12";
    default: break;
  }
  if (!numLock) {
    switch (key) {
      case SDLK_KP_7: return "Home";
      case SDLK_KP_8: return "Up";
      case SDLK_KP_9: return "PageUp";
      case SDLK_KP_4: return "Left";
      case SDLK_KP_6: return "Right";
      case SDLK_KP_1: return "End";
      case SDLK_KP_2: return "Down";
      case SDLK_KP_3: return "PageDown";
      case SDLK_KP_0: return "Insert";
      case SDLK_KP_PERIOD: return "Delete";
      default: break;
    }
  }
  return {};
}

// Alt is the left Alt key only: the right one is AltGr on many layouts and types text.
Modifier ModifierOf(Uint16 m) {
  if (m & KMOD_LALT) return Modifier::kAlt;
  if ((m & KMOD_CTRL) && !(m & KMOD_RALT)) return Modifier::kCtrl;
  if (m & KMOD_SHIFT) return Modifier::kShift;
  return Modifier::kNone;
}

}  // namespace

KeyDownResult TranslateKeyDown(SDL_Keycode key, Uint16 modifiers) {
  KeyDownResult result;
  const Modifier modifier = ModifierOf(modifiers);

  if ((modifiers & KMOD_ALT) && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
    result.action = KeyAction::kToggleFullscreen;
    result.swallowText = true;
    return result;
  }

  if (key == SDLK_F12) {
    result.action = KeyAction::kToggleSpeech;
    result.swallowText = true;
    return result;
  }

  const std::string_view name = NameOf(key, (modifiers & KMOD_NUM) != 0);
  if (!name.empty()) {
    const std::optional<Code> code = pc_keys::Named(name, modifier);
    if (code && code->scan != 0) {
      result.action = KeyAction::kKey;
      result.code = *code;
    }
    result.swallowText = true;
    return result;
  }

  const bool letter = key >= SDLK_a && key <= SDLK_z;
  const bool digit = key >= SDLK_0 && key <= SDLK_9;
  if (modifier == Modifier::kAlt && (letter || digit)) {
    result.action = KeyAction::kKey;
    result.code = letter ? pc_keys::AltLetter(static_cast<char>(key))
                         : pc_keys::AltDigit(static_cast<char>(key));
    result.swallowText = true;
  } else if (modifier == Modifier::kCtrl && letter) {
    result.action = KeyAction::kKey;
    result.code = pc_keys::CtrlLetter(static_cast<char>(key));
    result.swallowText = true;
  } else if (modifier == Modifier::kCtrl || modifier == Modifier::kAlt) {
    // Other Ctrl and Alt combinations type nothing on a PC either.
    result.swallowText = true;
  }
  return result;
}

}  // namespace sdl
