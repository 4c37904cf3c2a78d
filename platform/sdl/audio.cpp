#include "audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <span>

namespace sdl {
namespace {

// ALSA's library reports every device it could not find on standard error, where a game
// started from a terminal would show them among its own messages. SDL already treats
// those failures as "try the next driver" or "no sound", so the reports say nothing the
// player can act on. The handler is looked up rather than linked: SDL may not use ALSA.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaReports() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (void* set = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(set)(&QuietAlsa);
  }
}

}  // namespace

Audio::~Audio() { Close(); }

bool Audio::Open() {
  if (device_ != 0) return true;
  if (failed_) return false;
  // Where there is no sound, finding that out once is enough: every later tune would
  // otherwise hold the game up while the drivers are probed again.
  failed_ = true;
  SilenceAlsaReports();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // About 10 ms a buffer: short enough that a click follows its mouse press at once.
  want.samples = 512;
  want.callback = &Audio::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  synth_ = std::make_unique<host_common::ToneSynth>(have.freq);
  failed_ = false;
  return true;
}

void Audio::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  synth_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Play(const std::vector<host::Tone>& tones, host::Micros now) {
  if (!Open()) return;
  SDL_LockAudioDevice(device_);
  synth_->Play(tones);
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
  host::Micros length = 0;
  for (const host::Tone& t : tones) length += std::max<host::Micros>(0, t.duration);
  closeAfter_ = now + length + kLinger;
}

void Audio::Service(host::Micros now) {
  if (device_ == 0 || now < closeAfter_) return;
  SDL_LockAudioDevice(device_);
  const bool idle = synth_->Idle();
  SDL_UnlockAudioDevice(device_);
  // A tune may outlast its nominal length by what sits in the device's buffers.
  if (idle) {
    Close();
  } else {
    closeAfter_ = now + 50'000;
  }
}

void Audio::Callback(void* self, Uint8* stream, int length) {
  auto* audio = static_cast<Audio*>(self);
  std::span<float> out(reinterpret_cast<float*>(stream),
                       static_cast<std::size_t>(length) / sizeof(float));
  audio->synth_->Render(out);
}

}  // namespace sdl
