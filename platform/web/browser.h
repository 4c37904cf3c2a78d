// The browser's side of the page, as the browser host calls it: the functions that page.js
// gives the program (input queue, waiting, canvas, sound, storage, page messages). Only
// this file and browser.cpp know that there is JavaScript underneath.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "facts/page_bridge.h"

namespace browser {

// One input event of the page, in the order the browser delivered it.
struct Event {
  using Kind = page_bridge::EventKind;
  Kind kind = Kind::kNone;
  int x = 0,
      y = 0;  // pointer: window position in device pixels; resize: window size in device pixels
  int button = 0;  // 0 left, 1 right, 2 middle
  std::string key, code;
  bool shift = false, ctrl = false, alt = false, altGraph = false, capsLock = false;
};

// Takes the oldest event of the page's queue; Kind::kNone when it is empty.
Event NextEvent();
// Whether an event is waiting.
bool EventWaiting();

// Gives the thread to the browser (the program is suspended here, with Asyncify) until an
// event arrives or ms milliseconds have passed; ms < 0: until an event. ms 0 only lets the
// browser run its pending work. forPlayer: the program has nothing to do until the player
// does something (what tests and benchmarks wait for). Call only with no event waiting.
void Wait(int ms, bool forPlayer);

// Milliseconds of a monotonic clock, with fractions.
double NowMs();
int TimeOfDayHundredths();

// The room the page gives the picture, in device pixels; fill: the picture is to fill it
// (a touch screen, where every pixel of a small screen counts), rather than be enlarged by
// whole numbers only.
void WindowSize(int& width, int& height, bool& fill);
// Places the canvas at this rectangle of the window, in device pixels.
void PlaceCanvas(int x, int y, int width, int height);
// Shows width x height pixels, 4 bytes each (red, green, blue, alpha), row by row. fresh:
// a picture the program presented, not the same one again with the text cursor blinked;
// text: the text screen. Only the rectangle (x, y, changedWidth, changedHeight) differs
// from what the canvas shows, unless the canvas is new or has another size.
void Draw(const std::uint8_t* rgba, int width, int height, bool fresh, bool text, int x, int y,
          int changedWidth, int changedHeight);

// What the program waits for (host::Host::Typing): a touch screen's keyboard, answer
// buttons and letter keys follow it.
void WantTyping(page_bridge::Typing what);
// Hands text to the page's live region, which screen readers speak.
void Announce(std::string_view text);

// Plays the tones (frequency in Hz, 0 for silence; length in seconds), replacing what still
// plays, at peak level `level` of full scale. Silent until the player has clicked the page.
void PlayTones(const std::vector<double>& hzAndSeconds, double level);

// Writes the page's storage folder to the browser's lasting storage and waits until it is
// there (and until a save started by StartSavingStorage has ended first).
// kFull: the browser's quota for the page is used up.
enum class Saved { kRefused = 0, kYes = 1, kFull = 2 };
Saved SaveStorage();
// Starts the same save without waiting for it: the program goes on at once. A failure
// shows only in the page's storage notice.
void StartSavingStorage();

// Start-up messages, where the page shows them instead of the picture.
void TerminalClear();
void TerminalWrite(std::string_view text, std::uint32_t rgb);
// The program has ended with this exit code.
void Ended(int code);

}  // namespace browser
