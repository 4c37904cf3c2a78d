// The tune language of PlayMusic, parsed into tones for the host.
//
// A tune runs to "$"; blanks and unknown characters are skipped. Tn sets the tempo
// (32..255, start 120), On the octave (0..6, start 4), Ln the note length (1..64, 4 is a
// quarter); values out of range are ignored. A..G play a note of the current octave, P a
// rest of one note length. A note lasts 17472 div (L x T) steps of 1/72.8 s, and its last
// eighth of steps (rounded down) is silent.
#pragma once

#include <string_view>
#include <vector>

#include "host.h"

namespace kit {

struct ParsedTune {
  std::vector<host::Tone> tones;
  int steps = 0;  // total length in steps of 1/72.8 s
};

ParsedTune ParseTune(std::string_view tune);

// The frequency of a note (0 = C .. 11 = B) in an octave, A of octave 3 at 440 Hz, in
// whole hertz.
int NoteHertz(int octave, int semitone);

}  // namespace kit
