#include "web_host.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "browser.h"
#include "dom_keys.h"
#include "frame_image.h"
#include "frame_pacer.h"
#include "tone_synth.h"

namespace web_host {
namespace {

// How long the program may compute without waiting before the browser gets a turn: about
// one display refresh, so the page keeps painting and taking input during long work.
constexpr host::Micros kBusyTurn = 16'000;

// Whether the text screen changes with the blink rhythm: its cursor or a blinking cell.
bool TextBlinks(const host::Frame& frame, const std::vector<std::uint16_t>& cells) {
  if (frame.cursorVisible) return true;
  return std::any_of(cells.begin(), cells.end(), [](std::uint16_t cell) { return (cell & 0x8000) != 0; });
}

// The largest 4:3 rectangle in the room, centred: on a phone the picture takes the whole
// width, though that enlarges it by no whole number.
sdl_host::Rect FillPicture(int width, int height) {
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
  picture_ = fill ? FillPicture(width, height) : sdl_host::FitPicture(width, height);
  browser::PlaceCanvas(picture_.x, picture_.y, picture_.w, picture_.h);
}

bool WebHost::Deliver(host::InputSink& sink) {
  bool delivered = false;
  for (browser::Event e = browser::NextEvent(); e.kind != browser::Event::Kind::kNone; e = browser::NextEvent()) {
    using Kind = browser::Event::Kind;
    switch (e.kind) {
      case Kind::kKey: {
        const DomKeyDown press{e.key, e.code, e.shift, e.ctrl, e.alt, e.altGraph, e.capsLock};
        if (const std::optional<pc_keys::Code> code = TranslateKeyDown(press)) {
          sink.Key(code->character, code->scan);
          delivered = true;
        }
        break;
      }
      case Kind::kPointer:
      case Kind::kButtonDown:
      case Kind::kButtonUp: {
        int x = 0, y = 0;
        sdl_host::OutputToScreen(picture_, host::kScreenWidth, host::kScreenHeight, e.x, e.y, x, y);
        sink.PointerAt(x, y);
        delivered = true;
        if (e.kind != Kind::kPointer) {
          sink.Button(e.button, e.kind == Kind::kButtonDown);
          return true;
        }
        break;
      }
      case Kind::kResize:
        Fit();
        break;
      case Kind::kNone:
        break;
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
    // The text screen's cursor blinks on its own; nothing else changes while the program
    // waits, so an idle page sleeps until input or the program's deadline, with no timer
    // at all when the program waits for input alone.
    host::Micros wake = until;
    if (blinkPhase_ >= 0 && TextBlinks(frame_, cells_)) wake = std::min(wake, sdl_host::NextBlinkStep(now));
    if (!browser::EventWaiting()) {
      // Round up: waking a little late is harmless, waking early would spin.
      const int ms = wake == host::kForever ? -1 : static_cast<int>(std::min<host::Micros>((wake - now + 999) / 1000, 1 << 30));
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
    blinkPhase_ = sdl_host::BlinkPhase(Now());
  } else {
    blinkPhase_ = -1;
  }
  Show(true);
}

void WebHost::RefreshText(host::Micros now) {
  if (blinkPhase_ < 0 || sdl_host::BlinkPhase(now) == blinkPhase_ || !TextBlinks(frame_, cells_)) return;
  blinkPhase_ = sdl_host::BlinkPhase(now);
  Show(false);
}

void WebHost::Show(bool fresh) {
  const bool text = frame_.mode == host::Frame::Mode::kText;
  const int width = text ? sdl_host::kTextWidth : sdl_host::kGraphicsWidth;
  const int height = text ? sdl_host::kTextHeight : sdl_host::kGraphicsHeight;
  std::vector<std::uint32_t>& argb = argb_;
  argb.resize(static_cast<std::size_t>(width) * height);
  if (text) {
    sdl_host::ComposeText(frame_, sdl_host::BlinkingTextShown(blinkPhase_), sdl_host::CursorShown(blinkPhase_), argb);
  } else {
    sdl_host::ComposeGraphics(frame_, argb);
  }
  // 0xAARRGGBB -> the bytes red, green, blue, alpha of a canvas.
  rgba_.resize(argb.size() * 4);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const std::uint32_t p = argb[i];
    rgba_[i * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
    rgba_[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
    rgba_[i * 4 + 2] = static_cast<std::uint8_t>(p);
    rgba_[i * 4 + 3] = 0xFF;
  }
  browser::Draw(rgba_.data(), width, height, fresh, text);
}

void WebHost::PlayTones(const std::vector<host::Tone>& tones) {
  std::vector<double> hzAndSeconds;
  hzAndSeconds.reserve(tones.size() * 2);
  for (const host::Tone& t : tones) {
    hzAndSeconds.push_back(t.hz);
    hzAndSeconds.push_back(static_cast<double>(t.duration) / 1e6);
  }
  browser::PlayTones(hzAndSeconds, sdl_host::ToneSynth::kLevel);
}

void WebHost::TypingWanted(Typing what) { browser::WantTyping(static_cast<int>(what)); }

void WebHost::Announce(std::string_view text) { browser::Announce(text); }

void WebHost::TerminalClear() { browser::TerminalClear(); }

void WebHost::TerminalWrite(std::string_view text, int colour) {
  browser::TerminalWrite(text, sdl_host::TextColour(colour));
}

}  // namespace web_host
