// The yes/no questions of the graphics screens ("LEAVE Y / N ?", "Are you sure Y / N"): one
// polling loop, with what differs from screen to screen named in its rules.
//
// Each pass reads the pointer, shows it and reads a key. A left click alone in the yes or
// the no area answers, and so do the small letters y and n; the pointer slides only along
// the strip between the answers. In another language its own letters answer as well
// (services/answer_keys.h). The loop asks until an answer is carried out.
#pragma once

#include "services/hot_zone.h"
#include "services/zone_menu.h"

enum class YesNoAnswer { kYes, kNo, kNoByClick };

struct YesNoRules {
  HotZone yesArea;  // a left click alone inside answers (bounds exclusive)
  HotZone noArea;
  PointerLimits slide;          // where the pointer may go while the question is asked
  bool slideEachPass = true;    // false: set once, with the pointer put at the strip's start
  bool capitalsAnswer = false;  // Y and N answer as well as y and n
  bool escMeansYes = false;
  // A typed y decides before a click on no that came in the same pass; otherwise the
  // clicks are looked at first.
  bool keyBeforeClick = false;
  int ticksBeforePass = 0;
  int ticksAfterNo = 0;         // after onNo, answered by key
  int ticksAfterNoByClick = 0;  // after onNo, answered by click: time to let go of the button
  void (*draw)() = nullptr;     // puts the question up, after the first pass's wait
  // Said once the question is up, for a player who cannot see it: a pattern marked with
  // TrNoop, its %s the capitals of the yes and the no letter ("Leave? %s or %s.").
  const char* spoken = nullptr;
  // Carries out a yes; false keeps the question asked (nothing could be done).
  bool (*onYes)() = nullptr;
  void (*onNo)() = nullptr;
};

YesNoAnswer AskYesNo(const YesNoRules& rules);
