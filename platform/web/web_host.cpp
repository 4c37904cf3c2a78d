#include "web_host.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "browser.h"
#include "display_fit.h"
#include "dom_keys.h"
#include "frame_image.h"
#include "frame_pacer.h"
#include "tone_synth.h"

namespace web {
namespace {

// How long the program may compute without waiting before the browser gets a turn: about
// one display refresh, so the page keeps painting and taking input during long work.
constexpr host::Micros kBusyTurn = 16'000;

bool HasBlinkingText(const std::vector<std::uint16_t>& cells) {
  return std::any_of(cells.begin(), cells.end(),
                     [](std::uint16_t cell) { return (cell & 0x8000) != 0; });
}

// The largest 4:3 rectangle in the room, centred: on a phone the picture takes the whole
// width, though that enlarges it by no whole number.
host_common::Rect FillPicture(int width, int height) {
  const int w = std::min(width, height * 4 / 3);
  const int h = w * 3 / 4;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

WebHost::WebHost() { Fit(); }

host::Micros WebHost::Now() { return static_cast<host::Micros>(browser::NowMs() * 1000.0); }

int WebHost::TimeOfDayHundredths() { return browser::TimeOfDayHundredths(); }

void WebHost::Fit() {
  int width = 0, height = 0;
  bool fill = false;
  browser::WindowSize(width, height, fill);
  picture_ = fill ? FillPicture(width, height) : host_common::FitPicture(width, height);
  browser::PlaceCanvas(picture_.x, picture_.y, picture_.w, picture_.h);
}

bool WebHost::Deliver(host::InputSink& sink) {
  bool delivered = false;
  for (browser::Event e = browser::NextEvent(); e.kind != browser::Event::Kind::kNone;
       e = browser::NextEvent()) {
    using Kind = browser::Event::Kind;
    switch (e.kind) {
      case Kind::kKey: {
        const DomKeyDown press{e.key, e.code, e.shift, e.ctrl, e.alt, e.altGraph, e.capsLock};
        if (const std::optional<host_common::TypedKey> typed = TranslateKeyDown(press)) {
          host_common::Deliver(*typed, sink);
          cursorBlink_.PlayerActive(Now());
          delivered = true;
        }
        break;
      }
      case Kind::kPointer:
      case Kind::kButtonDown:
      case Kind::kButtonUp: {
        int x = 0, y = 0;
        host_common::OutputToScreen(picture_, host::kScreenWidth, host::kScreenHeight, e.x, e.y, x,
                                    y);
        sink.PointerAt(x, y);
        cursorBlink_.PlayerActive(Now());
        delivered = true;
        if (e.kind != Kind::kPointer) {
          sink.Button(e.button, e.kind == Kind::kButtonDown);
          return true;
        }
        break;
      }
      case Kind::kResize: Fit(); break;
      case Kind::kNone: break;
    }
  }
  return delivered;
}

void WebHost::Poll(host::Micros until, host::InputSink& sink) {
  files_.SaveIfWritten();
  for (;;) {
    const bool delivered = Deliver(sink);
    host::Micros now = Now();
    RefreshText(now);
    if (delivered) return;
    if (now >= until) {
      if (now - lastTurn_ < kBusyTurn) return;
      browser::Wait(0, false);
      lastTurn_ = Now();
      Deliver(sink);
      return;
    }
    // The text screen's cursor blinks on its own until it rests; nothing else changes while
    // the program waits, so an idle page sleeps until input or the program's deadline,
    // with no timer at all when the program waits for input alone.
    const host::Micros wake = std::min(until, NextBlink(now));
    if (!browser::EventWaiting()) {
      // Round up: waking a little late is harmless, waking early would spin.
      const int ms =
          wake == host::kForever
              ? -1
              : static_cast<int>(std::min<host::Micros>((wake - now + 999) / 1000, 1 << 30));
      browser::Wait(ms, until == host::kForever);
    }
    lastTurn_ = Now();
  }
}

void WebHost::Present(const host::Frame& frame) {
  frame_ = frame;
  if (frame.mode == host::Frame::Mode::kText) {
    cells_.assign(frame.cells, frame.cells + host::kTextColumns * host::kTextRows);
    frame_.cells = cells_.data();
    if (frame.letters) {
      letters_.assign(frame.letters, frame.letters + host::kTextColumns * host::kTextRows);
      frame_.letters = letters_.data();
    }
    blinkingText_ = HasBlinkingText(cells_);
    shownBlink_ = BlinkShown(Now());
  }
  Show(true);
}

WebHost::BlinkState WebHost::BlinkShown(host::Micros now) const {
  return {cursorBlink_.CursorOn(now), host_common::BlinkingTextShown(host_common::BlinkPhase(now))};
}

host::Micros WebHost::NextBlink(host::Micros now) const {
  if (frame_.mode != host::Frame::Mode::kText) return host::kForever;
  host::Micros next = host::kForever;
  if (frame_.cursorVisible) next = cursorBlink_.NextCursorChange(now);
  if (blinkingText_) next = std::min(next, host_common::NextBlinkStep(now));
  return next;
}

void WebHost::RefreshText(host::Micros now) {
  if (frame_.mode != host::Frame::Mode::kText) return;
  const BlinkState shown = BlinkShown(now);
  const bool changed = (frame_.cursorVisible && shown.cursorOn != shownBlink_.cursorOn) ||
                       (blinkingText_ && shown.blinkingTextOn != shownBlink_.blinkingTextOn);
  shownBlink_ = shown;
  if (changed) Show(false);
}

void WebHost::Show(bool fresh) {
  const bool text = frame_.mode == host::Frame::Mode::kText;
  const int width = text ? host_common::kTextWidth : host_common::kGraphicsWidth;
  const int height = text ? host_common::kTextHeight : host_common::kGraphicsHeight;
  std::vector<std::uint32_t>& argb = argb_;
  // A blink of the cursor alone changes its one cell: only that cell is composed and drawn,
  // as a screen that blinks for seconds after every key should cost next to nothing.
  const bool cursorCellOnly = !fresh && text && wholeText_ && !blinkingText_ &&
                              frame_.cursorRow >= 0 && frame_.cursorRow < host::kTextRows &&
                              frame_.cursorColumn >= 0 && frame_.cursorColumn < host::kTextColumns;
  host_common::Rect changed{0, 0, width, height};
  if (cursorCellOnly) {
    changed = {frame_.cursorColumn * host_common::kCellWidth,
               frame_.cursorRow * host_common::kCellHeight, host_common::kCellWidth,
               host_common::kCellHeight};
    host_common::ComposeTextCell(frame_, frame_.cursorRow, frame_.cursorColumn,
                                 shownBlink_.blinkingTextOn, shownBlink_.cursorOn, argb);
  } else {
    argb.resize(static_cast<std::size_t>(width) * height);
    if (text) {
      host_common::ComposeText(frame_, shownBlink_.blinkingTextOn, shownBlink_.cursorOn, argb);
    } else {
      host_common::ComposeGraphics(frame_, argb);
    }
    wholeText_ = text;
  }
  // 0xAARRGGBB -> the bytes red, green, blue, alpha of a canvas.
  rgba_.resize(argb.size() * 4);
  for (int y = changed.y; y < changed.y + changed.h; ++y) {
    for (int x = changed.x; x < changed.x + changed.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      const std::uint32_t p = argb[i];
      rgba_[i * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
      rgba_[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
      rgba_[i * 4 + 2] = static_cast<std::uint8_t>(p);
      rgba_[i * 4 + 3] = 0xFF;
    }
  }
  browser::Draw(rgba_.data(), width, height, fresh, text, changed.x, changed.y, changed.w,
                changed.h);
}

void WebHost::PlayTones(const std::vector<host::Tone>& tones) {
  std::vector<double> hzAndSeconds;
  hzAndSeconds.reserve(tones.size() * 2);
  for (const host::Tone& t : tones) {
    hzAndSeconds.push_back(t.hz);
    hzAndSeconds.push_back(static_cast<double>(t.duration) / 1e6);
  }
  browser::PlayTones(hzAndSeconds, host_common::ToneSynth::kLevel);
}

void WebHost::TypingWanted(Typing what) {
  switch (what) {
    case Typing::kNone: browser::WantTyping(page_bridge::Typing::kNothing); break;
    case Typing::kLine: browser::WantTyping(page_bridge::Typing::kLine); break;
    case Typing::kAnswer: browser::WantTyping(page_bridge::Typing::kAnswer); break;
    case Typing::kLetter: browser::WantTyping(page_bridge::Typing::kLetter); break;
  }
}

// The live region speaks each change at once; the screen reader orders what it hears.
void WebHost::Announce(std::string_view text, Spoken) { browser::Announce(text); }

void WebHost::TerminalClear() { browser::TerminalClear(); }

void WebHost::TerminalWrite(std::string_view text, int colour) {
  browser::TerminalWrite(text, host_common::TextColour(colour));
}

}  // namespace web
