// The video path, from the kit's memory to the player's screen:
//
//  1. The kit hands over page 0 as 320x200 palette indices (or the 80x25 text cells).
//  2. frame_image turns them into 32-bit pixels: palette lookup with pan and the pointer
//     for graphics, the 8x16 font in the 16 text colours for text (640x400).
//  3. The pixels go into a streaming texture of the same size, sampled nearest.
//  4. That texture is enlarged by whole numbers, still nearest, into a render-target
//     texture at least as large as the final picture (x3, x4 for 320x200 in a 960x720
//     window: 960x800), so every screen pixel is a sharp block.
//  5. The enlarged texture is drawn, smoothly sampled, into the 4:3 rectangle of the
//     window (320s x 240s, the largest whole s that fits, centred with black bars).
//     Across, this is an exact 1:1 copy; down, 800 rows become 720, so only the one row
//     where a screen pixel's 1.2 height ends half-way is blended. The old monitor showed
//     320x200 on a 4:3 tube the same way: pixels a fifth taller than wide.
//
// Frames are shown at most once per display refresh; one that comes sooner waits in the
// texture until the refresh interval is over (Service, woken by Poll).

#include "video.h"

#include <algorithm>
#include <cstring>

#include "frame_image.h"
#include "frame_pacer.h"

namespace sdl_host {
namespace {

// After a switch to or from full screen the window size is watched this long, this often.
constexpr host::Micros kSettleTime = 1'000'000;
constexpr host::Micros kSettleStep = 50'000;

void SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
  if (texture) SDL_SetTextureScaleMode(texture, mode);
}

}  // namespace

Video::~Video() {
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (source_) SDL_DestroyTexture(source_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool Video::Open() {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }

  // Start at three times the screen (960x720), smaller if the desktop cannot hold it.
  int scale = 3;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    while (scale > 1 && (320 * scale > usable.w || 240 * scale > usable.h)) --scale;
  }
  window_ = SDL_CreateWindow("Word Gallows", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             320 * scale, 240 * scale,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }

  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 30) {
    pacer_.SetRefresh(1'000'000 / mode.refresh_rate);
  }
  // The game draws its own pointer into the picture.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return true;
}

Rect Video::Target() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return FitPicture(w, h);
}

bool Video::EnsureTextures(int width, int height, const Rect& target) {
  if (!source_ || sourceW_ != width || sourceH_ != height) {
    if (source_) SDL_DestroyTexture(source_);
    source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    if (!source_) return false;
    SetScaleMode(source_, SDL_ScaleModeNearest);
    sourceW_ = width;
    sourceH_ = height;
  }

  Prescale p = PrescaleFor(width, height, target);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (!(info.flags & SDL_RENDERER_TARGETTEXTURE)) p = {};
    if (info.max_texture_width > 0) p.x = std::max(1, std::min(p.x, info.max_texture_width / width));
    if (info.max_texture_height > 0) p.y = std::max(1, std::min(p.y, info.max_texture_height / height));
  }
  const int w = width * p.x, h = height * p.y;
  if (enlarged_ && (enlargedW_ != w || enlargedH_ != h)) {
    SDL_DestroyTexture(enlarged_);
    enlarged_ = nullptr;
  }
  if (!enlarged_ && (p.x > 1 || p.y > 1)) {
    enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SetScaleMode(enlarged_, SDL_ScaleModeLinear);
    enlargedW_ = w;
    enlargedH_ = h;
  }
  return true;
}

void Video::Submit(const host::Frame& frame, host::Micros now) {
  if (!window_) return;
  if (frame.mode == host::Frame::Mode::kGraphics) {
    textMode_ = false;
    pixels_.resize(static_cast<std::size_t>(kGraphicsWidth) * kGraphicsHeight);
    ComposeGraphics(frame, pixels_);
  } else {
    textMode_ = true;
    text_ = frame;
    cells_.assign(frame.cells, frame.cells + host::kTextColumns * host::kTextRows);
    text_.cells = cells_.data();
    textBlinks_ = frame.cursorVisible ||
                  std::any_of(cells_.begin(), cells_.end(), [](std::uint16_t c) { return c & 0x8000; });
    blinkPhase_ = -1;
    UploadText(now);
  }
  pacer_.Arrived();
  if (pacer_.Due(now)) Show(now);
}

bool Video::UploadText(host::Micros now) {
  const int phase = BlinkPhase(now);
  nextBlink_ = NextBlinkStep(now);
  if (phase == blinkPhase_) return false;
  blinkPhase_ = phase;
  pixels_.resize(static_cast<std::size_t>(kTextWidth) * kTextHeight);
  ComposeText(text_, BlinkingTextShown(phase), CursorShown(phase), pixels_);
  return true;
}

void Video::Service(host::Micros now) {
  if (!window_) return;
  // While the window settles after a switch to or from full screen, follow its size
  // even where no resize event comes (some window managers, or none at all).
  if (now < settleUntil_ && visible_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != drawnW_ || h != drawnH_) Redraw();
    nextSettle_ = now + kSettleStep;
  }
  if (textMode_ && visible_ && UploadText(now)) pacer_.Arrived();
  if (pacer_.Due(now)) Show(now);
}

host::Micros Video::NextDeadline() const {
  host::Micros next = pacer_.NextDeadline();
  if (nextSettle_ < settleUntil_) next = std::min(next, nextSettle_);
  if (textMode_ && visible_ && textBlinks_) next = std::min(next, nextBlink_);
  return next;
}

void Video::Show(host::Micros now) {
  const int width = textMode_ ? kTextWidth : kGraphicsWidth;
  const int height = textMode_ ? kTextHeight : kGraphicsHeight;
  if (pixels_.size() < static_cast<std::size_t>(width) * height) return;
  if (!EnsureTextures(width, height, Target())) return;
  SDL_UpdateTexture(source_, nullptr, pixels_.data(), width * 4);
  if (!visible_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    visible_ = true;
  }
  Redraw();
  pacer_.Shown(now);
  ++shownFrames_;
}

void Video::Redraw() {
  if (!window_ || !source_ || !visible_) return;
  SDL_GetRendererOutputSize(renderer_, &drawnW_, &drawnH_);
  const Rect t = Target();
  EnsureTextures(sourceW_, sourceH_, t);
  const SDL_Rect destination{t.x, t.y, t.w, t.h};
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (enlarged_ && SDL_SetRenderTarget(renderer_, enlarged_) == 0) {
    SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, enlarged_, nullptr, &destination);
  } else {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, source_, nullptr, &destination);
  }
  SDL_RenderPresent(renderer_);
}

void Video::ToggleFullscreen(host::Micros now) {
  if (!window_) return;
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Redraw();
  settleUntil_ = now + kSettleTime;
  nextSettle_ = now + kSettleStep;
}

void Video::Hide() {
  if (!window_ || !visible_) return;
  SDL_HideWindow(window_);
  visible_ = false;
}

void Video::WindowToScreen(int windowX, int windowY, int& x, int& y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const int outX = ww > 0 ? static_cast<int>(static_cast<long>(windowX) * ow / ww) : windowX;
  const int outY = wh > 0 ? static_cast<int>(static_cast<long>(windowY) * oh / wh) : windowY;
  OutputToScreen(Target(), kGraphicsWidth, kGraphicsHeight, outX, outY, x, y);
}

void Video::ScreenToWindow(int x, int y, int& windowX, int& windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  int outX = 0, outY = 0;
  ScreenToOutput(Target(), kGraphicsWidth, kGraphicsHeight, x, y, outX, outY);
  windowX = ow > 0 ? static_cast<int>(static_cast<long>(outX) * ww / ow) : outX;
  windowY = oh > 0 ? static_cast<int>(static_cast<long>(outY) * wh / oh) : outY;
}

}  // namespace sdl_host
