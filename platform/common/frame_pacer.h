// When frames reach the screen: at most one per display refresh, a frame that comes
// sooner is held back until the refresh interval is over (the latest one wins); and the
// text screen's blink rhythm, with the rule that rests the cursor. Plain arithmetic on the
// host's clock, no SDL.
#pragma once

#include <algorithm>

#include "host.h"

namespace host_common {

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

// The text cursor blinks while the player is active. Once they have left the keyboard and
// the mouse alone for kCursorRestAfter it stays lit, as a desktop's text cursor does, so a
// text screen that stands still never wakes its host. The next key, pointer move or button
// brings the blink back in step with the rhythm above, and so with the blinking
// characters, which never rest.
inline constexpr host::Micros kCursorRestAfter = 10'000'000;

class CursorBlink {
 public:
  // The player pressed a key, moved the pointer or pressed or let go of a button.
  void PlayerActive(host::Micros now) { lastActive_ = now; }
  bool Resting(host::Micros now) const { return now - lastActive_ >= kCursorRestAfter; }
  // Whether a visible cursor is drawn at now.
  bool CursorOn(host::Micros now) const { return Resting(now) || CursorShown(BlinkPhase(now)); }
  // When CursorOn may next change: the next step of the rhythm, or the moment the cursor
  // comes to rest; kForever once it rests.
  host::Micros NextCursorChange(host::Micros now) const {
    if (Resting(now)) return host::kForever;
    return std::min(NextBlinkStep(now), lastActive_ + kCursorRestAfter);
  }

 private:
  // Until the first input the cursor rests: nobody is typing yet.
  host::Micros lastActive_ = -kCursorRestAfter;
};

}  // namespace host_common
