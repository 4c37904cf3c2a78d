// Tunes for the PC speaker: the parser and the player that keeps one tune at a time.
#include "kit/music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "kit/kit_state.h"

namespace kit {
namespace {

// Steps are 1/72.8 s: the step boundary k lies at k * 10 / 728 s.
host::Micros StepMicros(std::int64_t steps) { return (steps * 10'000'000 + 364) / 728; }

// Semitones above C of the notes A..G.
constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};

// Reads the decimal number at text[i], moving i past it; nothing when no digit is there.
std::optional<int> Number(std::string_view text, std::size_t& i) {
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) {
    return std::nullopt;
  }
  long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    if (value < 100000) value = value * 10 + (text[i] - '0');
    ++i;
  }
  return static_cast<int>(value);
}

}  // namespace

int NoteHertz(int octave, int semitone) {
  const double exponent = (octave - 3) + (semitone - 9) / 12.0;
  return static_cast<int>(std::lround(440.0 * std::pow(2.0, exponent)));
}

ParsedTune ParseTune(std::string_view tune) {
  ParsedTune result;
  int tempo = 120, octave = 4, length = 4;
  std::int64_t at = 0;  // steps so far
  auto add = [&](int hz, int steps) {
    if (steps <= 0) return;
    result.tones.push_back({hz, StepMicros(at + steps) - StepMicros(at)});
    at += steps;
  };

  std::size_t i = 0;
  while (i < tune.size() && tune[i] != '$') {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(tune[i++])));
    if (c == 'T' || c == 'O' || c == 'L') {
      const std::optional<int> n = Number(tune, i);
      if (!n) continue;
      if (c == 'T' && *n >= 32 && *n <= 255) tempo = *n;
      if (c == 'O' && *n >= 0 && *n <= 6) octave = *n;
      if (c == 'L' && *n >= 1 && *n <= 64) length = *n;
    } else if (c >= 'A' && c <= 'G') {
      const int steps = 17472 / (length * tempo);
      const int silent = steps / 8;
      add(NoteHertz(octave, kSemitones[c - 'A']), steps - silent);
      add(0, silent);
    } else if (c == 'P') {
      add(0, 17472 / (length * tempo));
    }
  }
  result.steps = static_cast<int>(at);
  return result;
}

void PlayMusic(std::string_view tune, int repeat) {
  detail::State& s = detail::S();
  const host::Micros now = s.host->Now();
  if (now < s.musicEndsAt) return;  // one tune at a time: a new one is dropped
  const ParsedTune parsed = ParseTune(tune);
  if (parsed.tones.empty()) return;
  std::vector<host::Tone> tones;
  for (int r = 0; r < std::clamp(repeat, 1, 255); ++r) {
    tones.insert(tones.end(), parsed.tones.begin(), parsed.tones.end());
  }
  host::Micros length = 0;
  for (const host::Tone& t : tones) length += t.duration;
  s.host->PlayTones(tones);
  s.musicEndsAt = now + length;
}

bool MusicPlaying() {
  detail::State& s = detail::S();
  return s.host->Now() < s.musicEndsAt;
}

}  // namespace kit
