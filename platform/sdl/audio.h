// The speaker: an SDL audio device fed by ToneSynth from the audio thread, there only
// while the game makes sound. The audio system is started and the device opened when a
// tune starts; both are closed again once the game has been quiet for a while, so a quiet
// game (or one with sound off) has no audio thread, no connection to a sound server and
// nothing of the audio system loaded. When no audio device can be opened the game simply
// runs silent.
#pragma once

#include <SDL_audio.h>

#include <memory>
#include <vector>

#include "host.h"
#include "tone_synth.h"

namespace sdl {

class Audio {
 public:
  // How long the device stays open after the last tune has played out, so that the clicks
  // and tunes of a busy screen do not each pay for opening it.
  static constexpr host::Micros kLinger = 2'000'000;

  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void Play(const std::vector<host::Tone>& tones, host::Micros now);
  // Closes the device once the tones have ended and the game stayed quiet kLinger long.
  void Service(host::Micros now);
  // When Service next has work, or kForever.
  host::Micros NextDeadline() const { return device_ != 0 ? closeAfter_ : host::kForever; }
  bool IsOpen() const { return device_ != 0; }

 private:
  bool Open();
  void Close();
  static void Callback(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  bool failed_ = false;  // no device could be opened: the game runs silent
  std::unique_ptr<host_common::ToneSynth>
      synth_;                    // touched by the audio thread under the device lock
  host::Micros closeAfter_ = 0;  // the tones, their fade and the linger are over by then
};

}  // namespace sdl
