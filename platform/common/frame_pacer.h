// When frames reach the screen: at most one per display refresh, a frame that comes
// sooner is held back until the refresh interval is over (the latest one wins); and the
// text screen's blink rhythm. Plain arithmetic on the host's clock, no SDL.
#pragma once

#include "host.h"

namespace sdl_host {

class FramePacer {
 public:
  explicit FramePacer(host::Micros refresh = 16'667) : refresh_(refresh) {}
  void SetRefresh(host::Micros refresh) { refresh_ = refresh > 0 ? refresh : 16'667; }

  // A new frame is waiting to be shown.
  void Arrived() { pending_ = true; }
  // Whether the waiting frame may be shown now.
  bool Due(host::Micros now) const { return pending_ && now - lastShown_ >= refresh_; }
  void Shown(host::Micros now) {
    lastShown_ = now;
    pending_ = false;
  }
  bool Pending() const { return pending_; }
  // When the waiting frame becomes due; kForever with none waiting.
  host::Micros NextDeadline() const { return pending_ ? lastShown_ + refresh_ : host::kForever; }

 private:
  host::Micros refresh_;
  host::Micros lastShown_ = -1'000'000'000;
  bool pending_ = false;
};

// The text screen blinks like a VGA card at 70 frames a second: the cursor changes every
// 8 frames, blinking characters every 16. Phase 0..3 of the cycle at time now.
inline constexpr host::Micros kBlinkStep = 8 * 1'000'000 / 70;
inline int BlinkPhase(host::Micros now) { return static_cast<int>((now / kBlinkStep) & 3); }
inline bool CursorShown(int phase) { return (phase & 1) == 0; }
inline bool BlinkingTextShown(int phase) { return phase < 2; }
inline host::Micros NextBlinkStep(host::Micros now) { return (now / kBlinkStep + 1) * kBlinkStep; }

}  // namespace sdl_host
