#include "sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include "audio.h"
#include "key_translate.h"
#include "steady_clock.h"
#include "terminal.h"
#include "translation/translation.h"
#include "video.h"

namespace sdl {
namespace {

int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The characters of UTF-8 text, each as its bytes.
std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      characters.push_back(text.substr(start, i - start));
      start = i;
    }
  }
  return characters;
}

}  // namespace

SdlHost::SdlHost()
    : video_(std::make_unique<sdl::Video>()),
      audio_(std::make_unique<sdl::Audio>()),
      terminal_(std::make_unique<sdl::Terminal>()) {
  SDL_SetMainReady();
  // Keep the desktop's compositor on and the screen saver off, as a game should.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

SdlHost::~SdlHost() {
  // The last words (a question answered by quitting) still go out.
  Speak(pendingSpeech_);
  audio_.reset();
  video_.reset();
  SDL_Quit();
}

host::Micros SdlHost::Now() { return sdl::SteadyMicros(); }

int SdlHost::TimeOfDayHundredths() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto hundredths = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
         static_cast<int>(hundredths);
}

bool SdlHost::DisplayAvailable() {
  if (!displayChecked_) {
    displayChecked_ = true;
    display_ = video_->Open();
  }
  return display_;
}

std::string SdlHost::DisplayProblem() {
  if (DisplayAvailable()) return {};
  return "No display could be opened: " + video_->OpenFailure();
}

// A windowing system always comes with a pointer.
bool SdlHost::MouseAvailable() { return DisplayAvailable(); }

void SdlHost::WarpPointer(int x, int y) {
  // Only while the pointer is over our window: moving it in from elsewhere would snatch
  // it from whatever the player is doing there.
  if (!video_->IsOpen() || SDL_GetMouseFocus() != video_->Window()) return;
  int wx = 0, wy = 0;
  video_->ScreenToWindow(x, y, wx, wy);
  SDL_WarpMouseInWindow(video_->Window(), wx, wy);
}

void SdlHost::Present(const host::Frame& frame) {
  presented_ = true;
  video_->Submit(frame, Now());
}

void SdlHost::PlayTones(const std::vector<host::Tone>& tones) { audio_->Play(tones, Now()); }

void SdlHost::TerminalClear() { terminal_->Clear(); }

void SdlHost::TerminalWrite(std::string_view text, int colour) {
  // The program went back to the terminal: the window has nothing more to show.
  video_->Hide();
  presented_ = false;
  terminal_->Write(text, colour);
}

void SdlHost::TerminalWaitKey() { terminal_->WaitKey(host::kForever, Now()); }

void SdlHost::StartSpeech() {
  if (std::string why = speech_.TurnOn(); !why.empty()) ReportSpeechProblem(why);
}

void SdlHost::ToggleSpeech() {
  pendingSpeech_.clear();  // what was waiting belongs to the state speech leaves
  if (speech_.IsOn()) {
    speech_.Say(std::string(Tr("Speech off.")), Spoken::kScreen);
    speech_.TurnOff();
    return;
  }
  if (std::string why = speech_.TurnOn(); !why.empty()) {
    ReportSpeechProblem(why);
    return;
  }
  speech_.Say(FormatText(Tr("Speech on. %s"), {lastSaid_}), Spoken::kScreen);
  if (std::string why = speech_.TakeFailure(); !why.empty()) ReportSpeechProblem(why);
}

void SdlHost::Announce(std::string_view text, Spoken kind) {
  lastSaid_ = text;
  if (!speech_.IsOn()) return;
  // A typed character (or "space") is spoken as a character, as speech-dispatcher spells one;
  // what a Backspace took is a short sentence. Either waits behind news, as a focus move does.
  if (kind == Spoken::kTyped) {
    const bool character = text == "space" || Utf8Characters(text).size() == 1;
    pendingSpeech_.push_back({std::string(text), Spoken::kFocus, character});
    return;
  }
  pendingSpeech_.push_back({std::string(text), kind, false});
}

void SdlHost::Speak(std::vector<PendingSpeech>& due) {
  for (const PendingSpeech& item : due) {
    if (item.character) {
      speech_.Character(item.text);
    } else {
      speech_.Say(item.text, item.kind);
    }
  }
  due.clear();
  if (std::string why = speech_.TakeFailure(); !why.empty()) ReportSpeechProblem(why);
}

void SdlHost::TextsLanguage(std::string_view tag) { speech_.Language(tag); }

void SdlHost::ReportSpeechProblem(const std::string& why) {
  if (speechProblemTold_) return;
  speechProblemTold_ = true;
  // The reason may quote a path from the environment: no byte of it steers the terminal.
  std::string shown = why;
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '?';
  }
  std::fprintf(stderr, "wordgallows: no speech: %s\n", shown.c_str());
}

void SdlHost::FinishTerminal() { terminal_->ShowMessageBoxIfDue(nullptr); }

SdlHost::Handled SdlHost::HandleEvent(const void* raw, host::InputSink& sink) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_QUIT: throw host::QuitRequested{};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw host::QuitRequested{};
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        video_->Redraw();
      }
      return Handled::kNothing;
    case SDL_KEYDOWN: {
      const sdl::KeyDownResult r = sdl::TranslateKeyDown(e.key.keysym.sym, e.key.keysym.mod);
      swallowText_ = r.swallowText;
      if (r.action == sdl::KeyAction::kToggleFullscreen) {
        if (!e.key.repeat) video_->ToggleFullscreen(Now());
        return Handled::kNothing;
      }
      if (r.action == sdl::KeyAction::kToggleSpeech) {
        if (!e.key.repeat) ToggleSpeech();
        return Handled::kNothing;
      }
      if (r.action != sdl::KeyAction::kKey) return Handled::kNothing;
      sink.Key(r.code.character, r.code.scan);
      playerActed_ = true;
      return Handled::kInput;
    }
    case SDL_TEXTINPUT: {
      if (swallowText_) {
        swallowText_ = false;
        return Handled::kNothing;
      }
      const bool caps = (SDL_GetModState() & KMOD_CAPS) != 0;
      Handled handled = Handled::kNothing;
      for (const host_common::TypedKey& typed : host_common::TranslateText(e.text.text, caps)) {
        host_common::Deliver(typed, sink);
        playerActed_ = true;
        handled = Handled::kInput;
      }
      return handled;
    }
    case SDL_MOUSEMOTION: {
      int x = 0, y = 0;
      video_->WindowToScreen(e.motion.x, e.motion.y, x, y);
      // Only a change of place is the player moving: window systems also tell where the
      // pointer stands when a window comes up.
      if (pointerKnown_ && (x != pointerX_ || y != pointerY_)) playerActed_ = true;
      pointerKnown_ = true;
      pointerX_ = x;
      pointerY_ = y;
      sink.PointerAt(x, y);
      return Handled::kInput;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ButtonIndex(e.button.button);
      if (button < 0) return Handled::kNothing;
      int x = 0, y = 0;
      video_->WindowToScreen(e.button.x, e.button.y, x, y);
      sink.PointerAt(x, y);
      sink.Button(button, e.type == SDL_MOUSEBUTTONDOWN);
      playerActed_ = true;
      return Handled::kButton;
    }
    default: return Handled::kNothing;
  }
}

void SdlHost::Poll(host::Micros until, host::InputSink& sink) {
  // Back on the terminal after a failure, or never out of it: the program waits for a
  // key there (or for the message box to be dismissed). Where no one can press one the
  // wait ends at once, so the program neither hangs nor spins.
  std::vector<PendingSpeech> due;
  due.swap(pendingSpeech_);
  if (!video_->IsOpen() || (terminal_->HasMessage() && !presented_)) {
    Speak(due);
    if (const std::optional<std::uint8_t> key = terminal_->WaitKey(until, Now())) {
      sink.Key(*key, *key == 13 ? pc_keys::kEnter.scan
                                : pc_keys::ScanForCharacter(static_cast<char>(*key)));
    }
    return;
  }

  // The screens read the buttons as they are at the moment of the read, like a mouse
  // driver's state. A quick tap brings the press and the release in one batch, so the
  // events after a button change wait in SDL's queue for the next Poll: every state the
  // buttons went through is seen by at least one read.
  bool delivered = false;
  bool buttonChanged = false;
  // After a wait that timed out, the queue is known to be empty: asking again would only
  // read the window system's connection once more for nothing, at every cursor blink.
  bool queueMayHoldEvents = true;
  SDL_Event e;
  auto handle = [&] {
    const Handled h = HandleEvent(&e, sink);
    delivered |= h != Handled::kNothing;
    buttonChanged = h == Handled::kButton;
    // The player's doing wakes the text cursor from its rest.
    if (playerActed_) video_->PlayerActive(Now());
    playerActed_ = false;
  };
  for (;;) {
    while (queueMayHoldEvents && !buttonChanged && SDL_PollEvent(&e)) handle();
    const host::Micros now = Now();
    video_->Service(now);
    audio_->Service(now);
    if (!due.empty()) Speak(due);
    if (delivered || now >= until) return;

    const host::Micros wake = std::min({until, video_->NextDeadline(), audio_->NextDeadline()});
    int got = 0;
    if (wake == host::kForever) {
      got = SDL_WaitEvent(&e);
    } else {
      // Round up: waking a little late is harmless, waking early would spin.
      const host::Micros ms = std::clamp<host::Micros>((wake - now + 999) / 1000, 0, 1 << 30);
      got = SDL_WaitEventTimeout(&e, static_cast<int>(ms));
    }
    queueMayHoldEvents = got != 0;
    if (got) handle();
  }
}

}  // namespace sdl
