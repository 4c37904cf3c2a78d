// The video path, from the kit's memory to the player's screen:
//
//  1. The kit hands over page 0 as 320x200 palette indices (or the 80x25 text cells).
//  2. The indices (or cells) are compared with those shown last; only the rows and
//     columns that differ are marked (dirty_rows). The text screen's blink marks only the
//     cursor's cell and the blinking characters.
//  3. The marked parts are turned into pixels of the window surface's own format: the
//     palette is mapped with SDL_MapRGB once per palette change, the text colours once per
//     surface, so no conversion happens on the way out.
//  4. frame_scaler enlarges the marked parts straight into the window surface, into the
//     4:3 rectangle of the window (320s x 240s, the largest whole s that fits, centred with
//     black bars): across by exactly s, down by 1.2s, each output pixel showing the screen
//     pixel under its centre, as the old monitor showed 320x200 on a 4:3 tube with pixels a
//     fifth taller than wide.
//  5. Only the output rectangles of the marked parts are sent (SDL_UpdateWindowSurfaceRects
//     on X11, the damage of a buffer commit on Wayland).
//
// No renderer: the window surface is plain memory that SDL hands to the window system
// (shared memory on X11; on Wayland shared-memory buffers of our own, wayland_canvas.h), so
// no OpenGL stack is ever loaded. Frames are shown at most once per display refresh; one
// that comes sooner waits until the refresh interval is over (Service, woken by Poll), its
// changes added to those still waiting.

#include "video.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame_image.h"
#include "wayland_window_flag.h"
#include "window_icon.h"

namespace sdl {
namespace {

// After a switch to or from full screen the window size is watched this long, this often.
constexpr host::Micros kSettleTime = 1'000'000;
constexpr host::Micros kSettleStep = 50'000;

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Why SDL fell back to a driver that shows no window: SDL tries every driver in turn and
// keeps only the last one's word, which says nothing of the display that was missing.
std::string NoWindowReason(const char* driver) {
  if (Set("SDL_VIDEODRIVER")) {
    return std::string("SDL_VIDEODRIVER chose ") + (driver ? driver : "no driver") +
           ", which shows no window";
  }
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    return "neither WAYLAND_DISPLAY nor DISPLAY is set";
  std::string tried;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (Set(name)) tried += std::string(tried.empty() ? "" : ", ") + name + "=" + std::getenv(name);
  }
  return "no display answered at " + tried;
}

}  // namespace

std::string PreferredVideoDrivers(const std::vector<std::string>& compiledIn, bool x11Display,
                                  bool waylandDisplay, bool runtimeDir) {
  // A Wayland desktop names its display; without that name Wayland can only be found
  // through the runtime folder, and asking it anyway makes the Wayland library complain
  // on the terminal. Where an X display is named and no Wayland one, X comes first.
  const bool waylandReachable = waylandDisplay || runtimeDir;
  const bool x11First = x11Display && !waylandDisplay &&
                        std::find(compiledIn.begin(), compiledIn.end(), "x11") != compiledIn.end();
  std::vector<std::string> order;
  if (x11First) order.push_back("x11");
  for (const std::string& d : compiledIn) {
    if (d == "x11" && x11First) continue;
    if (d == "wayland" && !waylandReachable) continue;
    order.push_back(d);
  }
  std::string list;
  for (const std::string& d : order) list += (list.empty() ? "" : ",") + d;
  return list;
}

Video::~Video() {
  if (window_) {
    wayland_.reset();  // its buffers and queue live on SDL's connection, which goes with video
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool Video::Open() {
  if (window_) return true;
  // Pictures go through the window surface alone: no renderer behind it, so no OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!Set("SDL_VIDEODRIVER")) {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string order = PreferredVideoDrivers(drivers, Set("DISPLAY"), Set("WAYLAND_DISPLAY"),
                                                    runtime && runtime[0] == '/');
    if (!order.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, order.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    openFailure_ = SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    openFailure_ = NoWindowReason(driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }

  // Start at three times the screen (960x720), smaller if the desktop cannot hold it.
  int scale = 3;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    while (scale > 1 && (320 * scale > usable.w || 240 * scale > usable.h)) --scale;
  }
  const bool wayland = std::strcmp(driver, "wayland") == 0;
  const auto create = [&](Uint32 extra) {
    return SDL_CreateWindow(
        "Word Gallows", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale, 240 * scale,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extra);
  };
  const Uint32 waylandFlag = wayland ? WaylandWindowFlag() : 0;
  window_ = create(waylandFlag);
  if (!window_ && waylandFlag) {
    // A compositor or an SDL that refuses the window made for the stand-in still gets one,
    // with OpenGL as SDL makes it.
    DropWaylandWindowFlag();
    window_ = create(0);
  }
  if (!window_) {
    openFailure_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // The pixels to draw in, now: a window that has none must fail here, with its reason,
  // rather than stay blank while the program waits at its first screen.
  std::string why;
  if (wayland) {
    wayland_ = WaylandCanvas::For(window_, why);
  } else if (!SDL_GetWindowSurface(window_)) {
    why = SDL_GetError();
  }
  if (!wayland_ && !why.empty()) {
    std::fprintf(stderr, "The %s window system gives the game's window no pixels to draw in: %s\n",
                 driver, why.c_str());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SetWindowIcon(window_);
  SDL_SetWindowMinimumSize(window_, 320, 240);

  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 30) {
    pacer_.SetRefresh(1'000'000 / mode.refresh_rate);
  }
  // The game draws its own pointer into the picture.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return true;
}

void Video::Submit(const host::Frame& frame, host::Micros now) {
  if (!window_) return;
  if (frame.mode == host::Frame::Mode::kGraphics) {
    SubmitGraphics(frame);
  } else {
    SubmitText(frame, now);
  }
  pacer_.Arrived();
  if (pacer_.Due(now)) Show(now);
}

void Video::SubmitGraphics(const host::Frame& frame) {
  constexpr int kPixels = host_common::kGraphicsWidth * host_common::kGraphicsHeight;
  if (textMode_ || dirty_.Width() != host_common::kGraphicsWidth) {
    textMode_ = false;
    wholeDue_ = true;
    indices_.assign(kPixels, 0);
    dirty_.Reset(host_common::kGraphicsWidth, host_common::kGraphicsHeight);
  }
  nextIndices_.resize(kPixels);
  host_common::ComposeIndices(frame, nextIndices_);
  // A new palette changes every pixel; otherwise only the indices that differ.
  if (!paletteKnown_ || std::memcmp(palette_.data(), frame.palette, palette_.size()) != 0) {
    std::memcpy(palette_.data(), frame.palette, palette_.size());
    paletteKnown_ = true;
    paletteStale_ = true;
    dirty_.MarkAll();
  } else {
    dirty_.MarkDifferences(indices_, nextIndices_);
  }
  indices_.swap(nextIndices_);
}

void Video::SubmitText(const host::Frame& frame, host::Micros now) {
  constexpr int kCells = host::kTextColumns * host::kTextRows;
  const bool fresh = !textMode_ || dirty_.Width() != host_common::kTextWidth;
  if (fresh) {
    textMode_ = true;
    wholeDue_ = true;
    cells_.assign(kCells, 0);
    letters_.assign(kCells, 0);
    dirty_.Reset(host_common::kTextWidth, host_common::kTextHeight);
  }
  const host::Frame before = text_;
  for (int i = 0; i < kCells; ++i) {
    const char16_t letter = frame.letters ? frame.letters[i] : 0;
    if (cells_[i] != frame.cells[i] || letters_[i] != letter) {
      cells_[i] = frame.cells[i];
      letters_[i] = letter;
      MarkCell(i / host::kTextColumns, i % host::kTextColumns);
    }
  }
  text_ = frame;
  text_.cells = cells_.data();
  text_.letters = letters_.data();
  if (!fresh && (before.cursorVisible != frame.cursorVisible ||
                 before.cursorRow != frame.cursorRow || before.cursorColumn != frame.cursorColumn ||
                 before.cursorStart != frame.cursorStart || before.cursorEnd != frame.cursorEnd)) {
    MarkCell(before.cursorRow, before.cursorColumn);
    MarkCell(frame.cursorRow, frame.cursorColumn);
  }
  blinkingCells_.clear();
  for (int i = 0; i < kCells; ++i) {
    if (cells_[i] & 0x8000) blinkingCells_.push_back(i);
  }
  if (fresh) {
    cursorOn_ = cursorBlink_.CursorOn(now);
    blinkingTextOn_ = host_common::BlinkingTextShown(host_common::BlinkPhase(now));
  }
  MarkBlinkChanges(now);
}

void Video::MarkCell(int row, int column) {
  if (row < 0 || row >= host::kTextRows || column < 0 || column >= host::kTextColumns) return;
  dirty_.Mark({column * host_common::kCellWidth, row * host_common::kCellHeight,
               host_common::kCellWidth, host_common::kCellHeight});
}

// Whether the text screen changes with time: its cursor or a blinking character.
bool Video::TextBlinks() const {
  return textMode_ && (text_.cursorVisible || !blinkingCells_.empty());
}

void Video::MarkBlinkChanges(host::Micros now) {
  // Only what the blink shows differently: the cursor's cell, and the blinking characters
  // when their half of the rhythm turns.
  const bool cursorOn = cursorBlink_.CursorOn(now);
  if (text_.cursorVisible && cursorOn != cursorOn_) MarkCell(text_.cursorRow, text_.cursorColumn);
  cursorOn_ = cursorOn;
  const bool blinkingTextOn = host_common::BlinkingTextShown(host_common::BlinkPhase(now));
  if (blinkingTextOn != blinkingTextOn_) {
    for (int i : blinkingCells_) MarkCell(i / host::kTextColumns, i % host::kTextColumns);
  }
  blinkingTextOn_ = blinkingTextOn;
  nextBlink_ = host::kForever;
  if (text_.cursorVisible) nextBlink_ = cursorBlink_.NextCursorChange(now);
  if (!blinkingCells_.empty()) nextBlink_ = std::min(nextBlink_, host_common::NextBlinkStep(now));
}

void Video::PlayerActive(host::Micros now) {
  cursorBlink_.PlayerActive(now);
  // A cursor that rested lit takes up the rhythm again at once.
  if (TextBlinks()) MarkBlinkChanges(now);
}

void Video::Service(host::Micros now) {
  if (!window_) return;
  // While the window settles after a switch to or from full screen, follow its size
  // even where no resize event comes (some window managers, or none at all).
  if (now < settleUntil_ && visible_) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w != surfaceW_ || h != surfaceH_) Redraw();
    nextSettle_ = now + kSettleStep;
  }
  if (visible_ && TextBlinks()) {
    MarkBlinkChanges(now);
    // A blink alone is a cell or a few, sent at once and not counted as a frame: the
    // frame that answers a key pressed just after it must not wait a refresh for it.
    if (dirty_.Any() && !pacer_.Pending()) DrawChanged();
  }
  if (pacer_.Due(now)) Show(now);
}

host::Micros Video::NextDeadline() const {
  host::Micros next = pacer_.NextDeadline();
  if (nextSettle_ < settleUntil_) next = std::min(next, nextSettle_);
  if (visible_ && TextBlinks()) next = std::min(next, nextBlink_);
  return next;
}

void Video::Show(host::Micros now) {
  if (dirty_.Width() == 0) return;
  if (!visible_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    visible_ = true;
    wholeDue_ = true;
  }
  if (wholeDue_) {
    DrawAll();
  } else {
    DrawChanged();
  }
  pacer_.Shown(now);
}

bool Video::FetchSurface() {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  const bool sameSize = surface_ && w == surfaceW_ && h == surfaceH_;
  // On Wayland the pixels to draw in may be another buffer at every frame.
  if (wayland_) {
    surface_ = wayland_->Surface(w, h);
    if (!surface_) return false;
    if (sameSize) return true;
  } else {
    if (sameSize) return true;
    // The old surface is gone once the window changed size; a new one is made.
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return false;
  }
  surfaceW_ = surface_->w;
  surfaceH_ = surface_->h;
  for (int i = 0; i < 16; ++i) {
    const host_common::Rgb c = host_common::TextRgb(i);
    textMapped_[i] = SDL_MapRGB(surface_->format, c.r, c.g, c.b);
  }
  paletteStale_ = true;
  wholeDue_ = true;
  return true;
}

host_common::Rect Video::OutputRect() const {
  return host_common::FitPicture(surfaceW_, surfaceH_);
}

void Video::DrawAll() {
  if (!FetchSurface()) return;
  const int width = textMode_ ? host_common::kTextWidth : host_common::kGraphicsWidth;
  const int height = textMode_ ? host_common::kTextHeight : host_common::kGraphicsHeight;
  scaler_ = host_common::FrameScaler(width, height, OutputRect());
  SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
  dirty_.MarkAll();
  wholeDue_ = false;
  DrawChanged();
  Send(nullptr, 0);
}

void Video::Send(const SDL_Rect* rects, int count) {
  const SDL_Rect all{0, 0, surfaceW_, surfaceH_};
  if (count == 0) {
    rects = &all;
    count = 1;
  }
  if (wayland_) {
    wayland_->Send(rects, count);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, rects, count);
  }
}

void Video::DrawChanged() {
  if (!FetchSurface()) return;
  if (wholeDue_) {
    DrawAll();
    return;
  }
  const std::vector<host_common::Rect> changed = dirty_.Take();
  if (changed.empty()) return;
  const int width = textMode_ ? host_common::kTextWidth : host_common::kGraphicsWidth;
  picture_.resize(static_cast<std::size_t>(width) *
                  (textMode_ ? host_common::kTextHeight : host_common::kGraphicsHeight));

  if (!textMode_ && paletteStale_) {
    paletteStale_ = false;
    for (int i = 0; i < 256; ++i) {
      const std::uint8_t* rgb = palette_.data() + i * 3;
      paletteMapped_[i] = SDL_MapRGB(surface_->format, host_common::Widen6(rgb[0]),
                                     host_common::Widen6(rgb[1]), host_common::Widen6(rgb[2]));
    }
  }

  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  std::vector<SDL_Rect> sent;
  sent.reserve(changed.size());
  for (const host_common::Rect& r : changed) {
    if (textMode_) {
      for (int row = r.y / host_common::kCellHeight;
           row <= (r.y + r.h - 1) / host_common::kCellHeight; ++row) {
        for (int column = r.x / host_common::kCellWidth;
             column <= (r.x + r.w - 1) / host_common::kCellWidth; ++column) {
          host_common::ComposeTextCell(text_, row, column, blinkingTextOn_, cursorOn_, textMapped_,
                                       picture_);
        }
      }
    } else {
      for (int y = r.y; y < r.y + r.h; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * width;
        for (int x = r.x; x < r.x + r.w; ++x) picture_[at + x] = paletteMapped_[indices_[at + x]];
      }
    }
    scaler_.Scale(picture_.data(), r, static_cast<std::uint8_t*>(surface_->pixels), surface_->pitch,
                  surface_->format->BytesPerPixel);
    const host_common::Rect out = scaler_.OutputOf(r);
    if (out.w > 0 && out.h > 0) sent.push_back({out.x, out.y, out.w, out.h});
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (!sent.empty()) Send(sent.data(), static_cast<int>(sent.size()));
}

void Video::Redraw() {
  if (!window_ || !visible_ || dirty_.Width() == 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  if (!surface_ || w != surfaceW_ || h != surfaceH_) {
    wholeDue_ = true;
    DrawAll();
    return;
  }
  // Same size: the surface still holds the picture; the window only needs it again.
  Send(nullptr, 0);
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
  SDL_GetWindowSizeInPixels(window_, &ow, &oh);
  const int outX = ww > 0 ? static_cast<int>(static_cast<long>(windowX) * ow / ww) : windowX;
  const int outY = wh > 0 ? static_cast<int>(static_cast<long>(windowY) * oh / wh) : windowY;
  host_common::OutputToScreen(host_common::FitPicture(ow, oh), host_common::kGraphicsWidth,
                              host_common::kGraphicsHeight, outX, outY, x, y);
}

void Video::ScreenToWindow(int x, int y, int& windowX, int& windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetWindowSizeInPixels(window_, &ow, &oh);
  int outX = 0, outY = 0;
  host_common::ScreenToOutput(host_common::FitPicture(ow, oh), host_common::kGraphicsWidth,
                              host_common::kGraphicsHeight, x, y, outX, outY);
  windowX = ow > 0 ? static_cast<int>(static_cast<long>(outX) * ww / ow) : outX;
  windowY = oh > 0 ? static_cast<int>(static_cast<long>(outY) * wh / oh) : outY;
}

}  // namespace sdl
