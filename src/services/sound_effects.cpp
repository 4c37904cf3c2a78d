// The six sound effects. Each plays, and waits, only while SoundOn is 1.
#include "services/sound_effects.h"

#include "kit/kit.h"
#include "services/program_state.h"

namespace {

void Effect(std::string_view tune, int waitTicks) {
  if (SoundOn != 1) return;
  kit::PlayMusic(tune, 1);
  if (waitTicks > 0) kit::WaitTicks(waitTicks);
}

}  // namespace

void ClickSound() { Effect(kClickTune, 2); }
void BuzzSound() { Effect(kBuzzTune, 1); }
void RepeatSound() { Effect(kRepeatTune, 1); }
void WinTune() { Effect(kWinTune, 1); }
void LoseTune() { Effect(kLoseTune, 0); }
void StepSound() { Effect(kStepTune, 0); }
