// The game's window: shows composed frames, scaled crisply at 4:3, at most once per
// display refresh.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "display_fit.h"
#include "frame_pacer.h"
#include "host.h"

namespace sdl_host {

class Video {
 public:
  Video() = default;
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // Starts SDL video and makes the (still hidden) window. False when there is no display:
  // SDL cannot start, or the only driver it finds draws nowhere (offscreen, dummy).
  bool Open();
  bool IsOpen() const { return window_ != nullptr; }
  SDL_Window* Window() const { return window_; }

  // Takes the frame (its pixels are copied now) and shows it at once, or at the next
  // refresh if one was shown less than a refresh ago.
  void Submit(const host::Frame& frame, host::Micros now);
  // Shows what is due: a held-back frame, or the text screen's next blink phase.
  void Service(host::Micros now);
  // When Service next has work, or kForever.
  host::Micros NextDeadline() const;

  // Redraws after the window was resized, exposed or changed screen.
  void Redraw();
  void ToggleFullscreen(host::Micros now);
  // The window goes away while the program writes to the terminal.
  void Hide();

  // How many frames have reached the screen, and when the last one did.
  std::uint64_t ShownFrames() const { return shownFrames_; }

  // Window coordinates -> screen pixels of the mode shown (320x200 in graphics).
  void WindowToScreen(int windowX, int windowY, int& x, int& y) const;
  // Screen pixel -> window coordinates, for moving the real pointer.
  void ScreenToWindow(int x, int y, int& windowX, int& windowY) const;

 private:
  void Show(host::Micros now);
  bool UploadText(host::Micros now);
  Rect Target() const;
  bool EnsureTextures(int width, int height, const Rect& target);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* source_ = nullptr;    // the picture, one texel per screen pixel
  SDL_Texture* enlarged_ = nullptr;  // the picture enlarged by whole numbers
  int sourceW_ = 0, sourceH_ = 0;
  int enlargedW_ = 0, enlargedH_ = 0;
  bool visible_ = false;
  int drawnW_ = 0, drawnH_ = 0;  // the output size last drawn at
  host::Micros settleUntil_ = 0;
  host::Micros nextSettle_ = 0;

  FramePacer pacer_;
  std::uint64_t shownFrames_ = 0;

  // The text screen is kept so that blinking can be redrawn without the kit.
  bool textMode_ = false;
  host::Frame text_;
  std::vector<std::uint16_t> cells_;
  int blinkPhase_ = -1;
  bool textBlinks_ = false;  // a blinking character or the cursor is on the screen
  host::Micros nextBlink_ = host::kForever;

  std::vector<std::uint32_t> pixels_;
};

}  // namespace sdl_host
