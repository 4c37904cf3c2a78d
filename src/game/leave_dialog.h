// The question "LEAVE Y / N ?" over the play screen: after every finished word, and on Esc.
#pragma once

enum class LeaveAnswer { kYes, kNo, kNoByPointer };

enum class LeaveVariant {
  kQuit,      // on Esc: saves the screen, clicks, and brings the word back on No
  kWordOver,  // after a word: silent; the caller starts the next word on No
};

LeaveAnswer LeaveDialog(LeaveVariant variant);
