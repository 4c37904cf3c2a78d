#include "audio.h"

#include <SDL.h>

#include <algorithm>
#include <span>

namespace sdl_host {

Audio::~Audio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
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
  if (device_ == 0) return false;
  synth_ = std::make_unique<ToneSynth>(have.freq);
  return true;
}

void Audio::Play(const std::vector<host::Tone>& tones, host::Micros now) {
  if (!Open()) return;
  SDL_LockAudioDevice(device_);
  synth_->Play(tones);
  SDL_UnlockAudioDevice(device_);
  host::Micros length = 0;
  for (const host::Tone& t : tones) length += std::max<host::Micros>(0, t.duration);
  // Room for the fade-out and for what still sits in the device's buffers.
  silentAfter_ = now + length + 200'000;
  if (!running_) SDL_PauseAudioDevice(device_, 0);
  running_ = true;
}

void Audio::Service(host::Micros now) {
  if (!running_ || now < silentAfter_) return;
  SDL_LockAudioDevice(device_);
  const bool idle = synth_->Idle();
  SDL_UnlockAudioDevice(device_);
  if (idle) {
    SDL_PauseAudioDevice(device_, 1);
    running_ = false;
  } else {
    silentAfter_ = now + 50'000;
  }
}

void Audio::Callback(void* self, Uint8* stream, int length) {
  auto* audio = static_cast<Audio*>(self);
  std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
  audio->synth_->Render(out);
}

}  // namespace sdl_host
