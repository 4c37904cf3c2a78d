// The browser host: the game in a web page, on a canvas, with the page's keyboard, mouse,
// Web Audio and storage.
//
// The program runs as it does everywhere, one loop per screen that never hands control
// back; the browser, though, owns the thread. So Poll is where the program gives the
// thread to the browser (Asyncify suspends it there and resumes it when an input event
// arrives or the deadline passes), and a program that is busy without waiting still gives
// the browser a short turn every few milliseconds, to paint and to take input.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "display_fit.h"
#include "frame_pacer.h"
#include "host.h"
#include "web_files.h"

namespace web {

class WebHost final : public host::Host {
 public:
  WebHost();

  host::Micros Now() override;
  int TimeOfDayHundredths() override;
  void Poll(host::Micros until, host::InputSink& sink) override;
  void Present(const host::Frame& frame) override;
  void PlayTones(const std::vector<host::Tone>& tones) override;
  host::FileStore& Files() override { return files_; }
  bool DisplayAvailable() override { return true; }
  bool MouseAvailable() override { return true; }
  // A page cannot move the player's pointer; the kit's own pointer moves, and the next
  // move of the mouse takes it from wherever the mouse is.
  void WarpPointer(int, int) override {}
  void TerminalClear() override;
  void TerminalWrite(std::string_view text, int colour) override;
  // Start-up messages are shown on the page; the program ends after them, so there is
  // nothing to wait for.
  void TerminalWaitKey() override {}
  void TypingWanted(Typing what) override;
  void Announce(std::string_view text, Spoken kind) override;

 private:
  // Hands the page's waiting events to sink, up to and including the first button change,
  // so that every state the buttons went through is seen by one read of the program.
  // True when something reached the program.
  bool Deliver(host::InputSink& sink);
  void Fit();
  void Show(bool fresh);
  void RefreshText(host::Micros now);
  struct BlinkState {
    bool cursorOn = true;
    bool blinkingTextOn = true;
  };
  BlinkState BlinkShown(host::Micros now) const;
  // When the text screen next changes by itself, or kForever.
  host::Micros NextBlink(host::Micros now) const;

  WebFiles files_;
  host_common::Rect picture_;  // where the canvas sits in the window, in device pixels
  host::Micros lastTurn_ = 0;

  // The last frame, kept to show it again (the text screen's blinking, a resize).
  host::Frame frame_;
  std::vector<std::uint16_t> cells_;
  std::vector<char16_t> letters_;
  std::vector<std::uint32_t> argb_;
  std::vector<std::uint8_t> rgba_;
  bool wholeText_ = false;  // argb_ and rgba_ hold the whole text screen as last shown
  host_common::CursorBlink cursorBlink_;
  bool blinkingText_ = false;  // the text screen has blinking characters
  BlinkState shownBlink_;      // of the text screen as last shown
};

}  // namespace web
