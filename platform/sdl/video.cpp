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
//  5. Only the output rectangles of the marked parts are sent (SDL_UpdateWindowSurfaceRects).
//
// No renderer: the window surface is plain memory that SDL hands to the window system
// (shared memory on X11), so no OpenGL stack is ever loaded. Frames are shown at most once
// per display refresh; one that comes sooner waits until the refresh interval is over
// (Service, woken by Poll), its changes added to those still waiting.

#include "video.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "frame_image.h"
#include "steady_clock.h"
#include "window_icon.h"

namespace sdl_host {
namespace {

// After a switch to or from full screen the window size is watched this long, this often.
constexpr host::Micros kSettleTime = 1'000'000;
constexpr host::Micros kSettleStep = 50'000;
// The text screen blinks its cursor itself this long after a change before the window
// system takes the blink over: quick typing never pays for the handover.
constexpr host::Micros kBlinkHandOver = 1'000'000;

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Why SDL fell back to a driver that shows no window: SDL tries every driver in turn and
// keeps only the last one's word, which says nothing of the display that was missing.
std::string NoWindowReason(const char* driver) {
  if (Set("SDL_VIDEODRIVER")) {
    return std::string("SDL_VIDEODRIVER chose ") + (driver ? driver : "no driver") + ", which shows no window";
  }
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return "neither WAYLAND_DISPLAY nor DISPLAY is set";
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
    serverBlink_.Close();
    direct_.Forget();  // its image and GC live on SDL's connection, which goes with video
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

namespace {

// With no session bus to reach, libdbus starts one of its own (dbus-launch) for SDL's
// screen-saver and input-method calls: a fork and a wait at every start, and a daemon left
// running after the game. Where there is none, those calls have nothing to talk to anyway,
// so point them at a bus that cannot exist and let them fail at once. A bus named in the
// environment or at $XDG_RUNTIME_DIR/bus (where libdbus finds a desktop's own) is used.
void KeepDBusFromStartingABus() {
  if (Set("DBUS_SESSION_BUS_ADDRESS")) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') {
    struct stat bus {};
    if (::stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 0);
}

}  // namespace

bool Video::Open() {
  if (window_) return true;
  KeepDBusFromStartingABus();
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
  window_ = SDL_CreateWindow("Word Gallows", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             320 * scale, 240 * scale,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    openFailure_ = SDL_GetError();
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
  if (wholeDue_ || dirty_.Any()) {
    TakeBlinkBack(now);
    stillSince_ = now;
  }
  pacer_.Arrived();
  if (pacer_.Due(now)) Show(now);
}

void Video::SubmitGraphics(const host::Frame& frame) {
  constexpr int kPixels = kGraphicsWidth * kGraphicsHeight;
  if (textMode_ || dirty_.Width() != kGraphicsWidth) {
    textMode_ = false;
    wholeDue_ = true;
    indices_.assign(kPixels, 0);
    dirty_.Reset(kGraphicsWidth, kGraphicsHeight);
  }
  nextIndices_.resize(kPixels);
  ComposeIndices(frame, nextIndices_);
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
  const bool fresh = !textMode_ || dirty_.Width() != kTextWidth;
  if (fresh) {
    textMode_ = true;
    wholeDue_ = true;
    cells_.assign(kCells, 0);
    dirty_.Reset(kTextWidth, kTextHeight);
  }
  const host::Frame before = text_;
  for (int i = 0; i < kCells; ++i) {
    if (cells_[i] != frame.cells[i]) {
      cells_[i] = frame.cells[i];
      MarkCell(i / host::kTextColumns, i % host::kTextColumns);
    }
  }
  text_ = frame;
  text_.cells = cells_.data();
  if (!fresh && (before.cursorVisible != frame.cursorVisible || before.cursorRow != frame.cursorRow ||
                 before.cursorColumn != frame.cursorColumn || before.cursorStart != frame.cursorStart ||
                 before.cursorEnd != frame.cursorEnd)) {
    MarkCell(before.cursorRow, before.cursorColumn);
    MarkCell(frame.cursorRow, frame.cursorColumn);
  }
  blinkingCells_.clear();
  for (int i = 0; i < kCells; ++i) {
    if (cells_[i] & 0x8000) blinkingCells_.push_back(i);
  }
  if (fresh) {
    blinkPhase_ = BlinkPhase(now);
    nextBlink_ = NextBlinkStep(now);
  } else {
    MarkBlinkChanges(now);
  }
}

void Video::MarkCell(int row, int column) {
  if (row < 0 || row >= host::kTextRows || column < 0 || column >= host::kTextColumns) return;
  dirty_.Mark({column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight});
}

void Video::MarkBlinkChanges(host::Micros now) {
  const int phase = BlinkPhase(now);
  nextBlink_ = NextBlinkStep(now);
  if (phase == blinkPhase_) return;
  // Only what the phase change shows differently: the cursor's cell, and the blinking
  // characters when their half of the rhythm turns.
  if (text_.cursorVisible && CursorShown(phase) != CursorShown(blinkPhase_)) {
    MarkCell(text_.cursorRow, text_.cursorColumn);
  }
  if (BlinkingTextShown(phase) != BlinkingTextShown(blinkPhase_)) {
    for (int i : blinkingCells_) MarkCell(i / host::kTextColumns, i % host::kTextColumns);
  }
  blinkPhase_ = phase;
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
  if (serverBlink_.Active()) {
    if (now >= serverBlink_.RenewAt()) HandBlinkOver(now);
  } else if (textMode_ && visible_ && (text_.cursorVisible || !blinkingCells_.empty())) {
    MarkBlinkChanges(now);
    // A blink alone is a cell or a few, sent at once and not counted as a frame: the
    // frame that answers a key pressed just after it must not wait a refresh for it.
    if (dirty_.Any() && !pacer_.Pending()) DrawChanged(/*small=*/true);
    if (now - stillSince_ >= kBlinkHandOver) HandBlinkOver(now);
  }
  if (pacer_.Due(now)) Show(now);
}

host::Micros Video::NextDeadline() const {
  host::Micros next = pacer_.NextDeadline();
  if (nextSettle_ < settleUntil_) next = std::min(next, nextSettle_);
  if (serverBlink_.Active()) {
    next = std::min(next, serverBlink_.RenewAt());
  } else if (textMode_ && visible_ && (text_.cursorVisible || !blinkingCells_.empty())) {
    next = std::min(next, nextBlink_);
  }
  return next;
}

// Only the cursor blinks: no blinking characters, which the window system is not given.
bool Video::CursorOnlyBlinks() const { return textMode_ && text_.cursorVisible && blinkingCells_.empty(); }

void Video::HandBlinkOver(host::Micros now) {
  // Also renews a blink already handed over whose schedule has run out.
  const bool handedOver = serverBlink_.Active();
  if (SendBlinkToWindowSystem() || !handedOver) return;
  serverBlink_.Stop();
  BlinkAgainHere(now);
}

bool Video::SendBlinkToWindowSystem() {
  if (!serverBlink_.MayWork() || !visible_ || !surface_ || !CursorOnlyBlinks() || wholeDue_ || dirty_.Any() ||
      pacer_.Pending()) {
    return false;
  }
  const int row = text_.cursorRow, column = text_.cursorColumn;
  if (row < 0 || row >= host::kTextRows || column < 0 || column >= host::kTextColumns) return false;
  const Rect cell{column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight};
  const Rect out = scaler_.OutputOf(cell);
  if (out.w <= 0 || out.h <= 0) return false;
  // Both phases of the cell, made the way a frame makes them, in the surface itself; then
  // the phase the window shows now goes back.
  const int bytes = surface_->format->BytesPerPixel;
  const int pitch = out.w * bytes;
  std::vector<std::uint8_t> phases[2];
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  auto draw = [&](bool cursorOn) {
    ComposeTextCell(text_, row, column, BlinkingTextShown(blinkPhase_), cursorOn, textMapped_, picture_);
    scaler_.Scale(picture_.data(), cell, static_cast<std::uint8_t*>(surface_->pixels), surface_->pitch, bytes);
  };
  for (int i = 0; i < 2; ++i) {
    draw(/*cursorOn=*/i == 0);
    phases[i].resize(static_cast<std::size_t>(pitch) * out.h);
    const auto* from = static_cast<const std::uint8_t*>(surface_->pixels) + out.y * surface_->pitch + out.x * bytes;
    for (int y = 0; y < out.h; ++y) std::memcpy(phases[i].data() + y * pitch, from + y * surface_->pitch, pitch);
  }
  draw(CursorShown(blinkPhase_));
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  // The VGA rhythm: the cursor shows in even steps of kBlinkStep.
  return serverBlink_.Start(window_, {out.x, out.y, out.w, out.h}, phases[0].data(), phases[1].data(), pitch,
                            surface_->format->BitsPerPixel, kBlinkStep);
}

void Video::TakeBlinkBack(host::Micros now) {
  if (!serverBlink_.Active()) return;
  serverBlink_.Stop();
  BlinkAgainHere(now);
}

void Video::BlinkAgainHere(host::Micros now) {
  // The window system left the cell in either phase: draw it as it should be now.
  blinkPhase_ = BlinkPhase(now);
  nextBlink_ = NextBlinkStep(now);
  MarkCell(text_.cursorRow, text_.cursorColumn);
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
  if (surface_ && w == surfaceW_ && h == surfaceH_) return true;
  // The old surface is gone once the window changed size; SDL makes a new one.
  surface_ = SDL_GetWindowSurface(window_);
  if (!surface_) return false;
  surfaceW_ = surface_->w;
  surfaceH_ = surface_->h;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = TextRgb(i);
    textMapped_[i] = SDL_MapRGB(surface_->format, c.r, c.g, c.b);
  }
  paletteStale_ = true;
  wholeDue_ = true;
  return true;
}

Rect Video::OutputRect() const { return FitPicture(surfaceW_, surfaceH_); }

void Video::DrawAll() {
  if (!FetchSurface()) return;
  const int width = textMode_ ? kTextWidth : kGraphicsWidth;
  const int height = textMode_ ? kTextHeight : kGraphicsHeight;
  scaler_ = FrameScaler(width, height, OutputRect());
  SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
  dirty_.MarkAll();
  wholeDue_ = false;
  DrawChanged();
  SDL_UpdateWindowSurface(window_);
}

void Video::DrawChanged(bool small) {
  if (!FetchSurface()) return;
  if (wholeDue_) {
    DrawAll();
    return;
  }
  const std::vector<Rect> changed = dirty_.Take();
  if (changed.empty()) return;
  const int width = textMode_ ? kTextWidth : kGraphicsWidth;
  picture_.resize(static_cast<std::size_t>(width) * (textMode_ ? kTextHeight : kGraphicsHeight));

  if (!textMode_ && paletteStale_) {
    paletteStale_ = false;
    for (int i = 0; i < 256; ++i) {
      const std::uint8_t* rgb = palette_.data() + i * 3;
      paletteMapped_[i] = SDL_MapRGB(surface_->format, Widen6(rgb[0]), Widen6(rgb[1]), Widen6(rgb[2]));
    }
  }

  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  std::vector<SDL_Rect> sent;
  sent.reserve(changed.size());
  for (const Rect& r : changed) {
    if (textMode_) {
      const bool blinkOn = BlinkingTextShown(blinkPhase_), cursorOn = CursorShown(blinkPhase_);
      for (int row = r.y / kCellHeight; row <= (r.y + r.h - 1) / kCellHeight; ++row) {
        for (int column = r.x / kCellWidth; column <= (r.x + r.w - 1) / kCellWidth; ++column) {
          ComposeTextCell(text_, row, column, blinkOn, cursorOn, textMapped_, picture_);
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
    const Rect out = scaler_.OutputOf(r);
    if (out.w > 0 && out.h > 0) sent.push_back({out.x, out.y, out.w, out.h});
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (sent.empty()) return;
  const int count = static_cast<int>(sent.size());
  if (small && direct_.Put(window_, surface_, sent.data(), count)) return;
  SDL_UpdateWindowSurfaceRects(window_, sent.data(), count);
}

void Video::Redraw() {
  if (!window_ || !visible_ || dirty_.Width() == 0) return;
  const host::Micros now = SteadyMicros();
  TakeBlinkBack(now);
  stillSince_ = now;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  if (!surface_ || w != surfaceW_ || h != surfaceH_) {
    wholeDue_ = true;
    DrawAll();
    return;
  }
  // Same size: the surface still holds the picture; the window only needs it again.
  SDL_UpdateWindowSurface(window_);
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
  serverBlink_.Stop();
  SDL_HideWindow(window_);
  visible_ = false;
}

void Video::WindowToScreen(int windowX, int windowY, int& x, int& y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetWindowSizeInPixels(window_, &ow, &oh);
  const int outX = ww > 0 ? static_cast<int>(static_cast<long>(windowX) * ow / ww) : windowX;
  const int outY = wh > 0 ? static_cast<int>(static_cast<long>(windowY) * oh / wh) : windowY;
  OutputToScreen(FitPicture(ow, oh), kGraphicsWidth, kGraphicsHeight, outX, outY, x, y);
}

void Video::ScreenToWindow(int x, int y, int& windowX, int& windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetWindowSizeInPixels(window_, &ow, &oh);
  int outX = 0, outY = 0;
  ScreenToOutput(FitPicture(ow, oh), kGraphicsWidth, kGraphicsHeight, x, y, outX, outY);
  windowX = ow > 0 ? static_cast<int>(static_cast<long>(outX) * ww / ow) : outX;
  windowY = oh > 0 ? static_cast<int>(static_cast<long>(outY) * wh / oh) : outY;
}

}  // namespace sdl_host
