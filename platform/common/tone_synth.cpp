#include "tone_synth.h"

#include <algorithm>
#include <cmath>

namespace host_common {
namespace {

// The integral of a square wave of period 1 (+1 for the first half, -1 for the second)
// from 0 to x: a triangle, periodic because each whole period adds nothing.
double SquareIntegral(double x) {
  const double f = x - std::floor(x);
  return f < 0.5 ? f : 1.0 - f;
}

}  // namespace

ToneSynth::ToneSynth(int sampleRate)
    : sampleRate_(sampleRate),
      rampStep_(static_cast<float>(1.0 / std::max(1.0, kRampSeconds * sampleRate))) {}

void ToneSynth::Play(const std::vector<host::Tone>& tones) {
  queue_.assign(tones.begin(), tones.end());
  samplesLeft_ = 0;
  owedMicros_ = 0;
  AdvanceTone();
}

void ToneSynth::AdvanceTone() {
  while (samplesLeft_ <= 0 && !queue_.empty()) {
    const host::Tone t = queue_.front();
    queue_.pop_front();
    // Each note lasts a whole number of samples; the remainder is carried to the next.
    const double micros = static_cast<double>(std::max<host::Micros>(0, t.duration)) + owedMicros_;
    samplesLeft_ = static_cast<std::int64_t>(micros * sampleRate_ / 1e6);
    owedMicros_ = micros - static_cast<double>(samplesLeft_) * 1e6 / sampleRate_;
    // Notes above half the sample rate cannot be played; they sound as silence.
    hz_ = t.hz > 0 && t.hz * 2 < sampleRate_ ? t.hz : 0;
  }
  if (samplesLeft_ <= 0) hz_ = 0;
}

float ToneSynth::NextSample() {
  if (samplesLeft_ <= 0) AdvanceTone();
  const bool sounding = hz_ > 0 && samplesLeft_ > 0;
  if (samplesLeft_ > 0) --samplesLeft_;

  gain_ = sounding ? std::min(1.0f, gain_ + rampStep_) : std::max(0.0f, gain_ - rampStep_);
  if (gain_ <= 0) {
    phase_ = 0;  // the next note starts at the beginning of its period
    return 0;
  }
  // Keep the last frequency through the fade-out so the wave does not jump.
  if (sounding) lastHz_ = hz_;
  const double step = lastHz_ / sampleRate_;
  // The sample is the average of the ideal square over the sample's own time span.
  const double average = (SquareIntegral(phase_ + step) - SquareIntegral(phase_)) / step;
  phase_ += step;
  phase_ -= std::floor(phase_);
  return static_cast<float>(average) * kLevel * gain_;
}

void ToneSynth::Render(std::span<float> out) {
  for (float& s : out) s = NextSample();
}

bool ToneSynth::Idle() const { return queue_.empty() && samplesLeft_ <= 0 && gain_ <= 0; }

}  // namespace host_common
