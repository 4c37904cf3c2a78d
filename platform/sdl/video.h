// The game's window: shows composed frames, scaled crisply at 4:3, at most once per
// display refresh, sending the window system only what changed.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dirty_rows.h"
#include "display_fit.h"
#include "frame_pacer.h"
#include "frame_scaler.h"
#include "host.h"
#include "wayland_canvas.h"

namespace sdl {

// The order in which SDL should try its video drivers (compiledIn, in SDL's own order),
// given which displays the environment names: an X display, a Wayland display, and
// whether a runtime folder is there for finding Wayland's default one.
std::string PreferredVideoDrivers(const std::vector<std::string>& compiledIn, bool x11Display,
                                  bool waylandDisplay, bool runtimeDir);

class Video {
 public:
  Video() = default;
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // Starts SDL video and makes the (still hidden) window. False when there is no display:
  // SDL cannot start, the only driver it finds draws nowhere (offscreen, dummy), or the
  // window has no pixels to draw in; the reason is then on standard error.
  bool Open();
  bool IsOpen() const { return window_ != nullptr; }
  // Why the last Open failed, in SDL's words.
  const std::string& OpenFailure() const { return openFailure_; }
  SDL_Window* Window() const { return window_; }

  // Takes the frame (what it shows is copied now) and shows it at once, or at the next
  // refresh if one was shown less than a refresh ago.
  void Submit(const host::Frame& frame, host::Micros now);
  // Shows what is due: a held-back frame, or the text screen's next blink phase.
  void Service(host::Micros now);
  // The player pressed a key, moved the pointer or used a button: the text cursor blinks.
  void PlayerActive(host::Micros now);
  // When Service next has work, or kForever.
  host::Micros NextDeadline() const;

  // The window was exposed, resized or moved to another screen: shows the picture again,
  // drawn anew if the window's size changed.
  void Redraw();
  void ToggleFullscreen(host::Micros now);
  // The window goes away while the program writes to the terminal.
  void Hide();

  // Window coordinates -> screen pixels of the mode shown (320x200 in graphics).
  void WindowToScreen(int windowX, int windowY, int& x, int& y) const;
  // Screen pixel -> window coordinates, for moving the real pointer.
  void ScreenToWindow(int x, int y, int& windowX, int& windowY) const;

 private:
  void SubmitGraphics(const host::Frame& frame);
  void SubmitText(const host::Frame& frame, host::Micros now);
  void MarkBlinkChanges(host::Micros now);
  void MarkCell(int row, int column);
  void Show(host::Micros now);
  bool TextBlinks() const;
  bool FetchSurface();
  // Sends rectangles of the surface to the window system (all of it: null, 0).
  void Send(const SDL_Rect* rects, int count);
  void DrawAll();
  void DrawChanged();
  host_common::Rect OutputRect() const;

  std::string openFailure_;
  SDL_Window* window_ = nullptr;
  // On Wayland the pixels are ours (wayland_canvas.h); elsewhere SDL's window surface.
  std::unique_ptr<WaylandCanvas> wayland_;
  SDL_Surface* surface_ = nullptr;  // the pixels drawn in; fetched again after a resize,
                                    // and on Wayland before every frame
  int surfaceW_ = 0, surfaceH_ = 0;
  bool visible_ = false;
  bool wholeDue_ = true;  // the next Show draws everything, bars included
  host::Micros settleUntil_ = 0;
  host::Micros nextSettle_ = 0;
  host_common::FramePacer pacer_;

  // What the window shows, one 32-bit value per screen pixel in the surface's format,
  // and what of it changed since it was last sent.
  bool textMode_ = false;
  std::vector<std::uint32_t> picture_;
  host_common::DirtyRows dirty_;
  host_common::FrameScaler scaler_;

  // Graphics: the indices shown and the palette they were mapped with.
  std::vector<std::uint8_t> indices_;
  std::vector<std::uint8_t> nextIndices_;
  std::array<std::uint8_t, 768> palette_{};
  bool paletteKnown_ = false;
  bool paletteStale_ = true;  // paletteMapped_ is not yet in the surface's format
  std::array<std::uint32_t, 256> paletteMapped_{};

  // Text: the screen is kept so that blinking can be redrawn without the kit.
  host::Frame text_;
  std::vector<std::uint16_t> cells_;
  std::vector<char16_t> letters_;
  std::vector<int> blinkingCells_;  // cells whose character blinks
  std::array<std::uint32_t, 16> textMapped_{};
  host_common::CursorBlink cursorBlink_;
  bool cursorOn_ = true;  // as drawn
  bool blinkingTextOn_ = true;
  host::Micros nextBlink_ = host::kForever;
};

}  // namespace sdl
