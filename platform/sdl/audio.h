// The speaker: an SDL audio device fed by ToneSynth from the audio thread. When no audio
// device can be opened the game simply runs silent.
#pragma once

#include <SDL_audio.h>

#include <memory>
#include <vector>

#include "host.h"
#include "tone_synth.h"

namespace sdl_host {

class Audio {
 public:
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device once; later calls do nothing. False when there is no sound.
  bool Open();
  void Play(const std::vector<host::Tone>& tones);

 private:
  static void Callback(void* self, Uint8* stream, int length);

  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<ToneSynth> synth_;  // touched by the audio thread under the device lock
};

}  // namespace sdl_host
