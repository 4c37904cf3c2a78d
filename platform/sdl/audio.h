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
  void Play(const std::vector<host::Tone>& tones, host::Micros now);
  // Pauses the device once the tones have ended: while the game is quiet SDL feeds the
  // device silence itself and the synthesiser does no work.
  void Service(host::Micros now);
  // When Service next has work, or kForever.
  host::Micros NextDeadline() const { return running_ ? silentAfter_ : host::kForever; }

 private:
  static void Callback(void* self, Uint8* stream, int length);

  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<ToneSynth> synth_;  // touched by the audio thread under the device lock
  bool running_ = false;
  host::Micros silentAfter_ = 0;  // the tones and their fade have played out by then
};

}  // namespace sdl_host
