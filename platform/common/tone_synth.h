// The PC speaker as a sound card would play it: a square wave per note, band-limited so
// that it does not alias, with a short fade where sound starts or stops so that notes
// begin and end without a click. Plain code without SDL; the audio callback drives it.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "host.h"

namespace host_common {

class ToneSynth {
 public:
  // Peak level of the square wave, as a fraction of full scale.
  static constexpr float kLevel = 0.2f;
  // Length of the fade in and out.
  static constexpr double kRampSeconds = 0.001;

  explicit ToneSynth(int sampleRate);

  // Replaces whatever is still to play with these tones, starting now.
  void Play(const std::vector<host::Tone>& tones);
  // Fills out with the next samples; silence when nothing plays.
  void Render(std::span<float> out);
  // Whether every tone has ended and the fade-out is over.
  bool Idle() const;

 private:
  float NextSample();
  void AdvanceTone();

  int sampleRate_;
  float rampStep_;
  std::deque<host::Tone> queue_;
  double hz_ = 0;                 // the sounding note, 0 while silent
  double lastHz_ = 0;             // the last note that sounded, for its fade-out
  std::int64_t samplesLeft_ = 0;  // of the sounding note
  double owedMicros_ = 0;         // rounding carried from note to note, so tunes keep time
  double phase_ = 0;              // position in the square's period, 0..1
  float gain_ = 0;                // the fade, 0..1
};

}  // namespace host_common
