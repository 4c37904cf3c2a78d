#include "headless/headless_host.h"

#include <algorithm>

namespace headless {

namespace {
constexpr int kWidth = host::kScreenWidth;
constexpr int kHeight = host::kScreenHeight;
constexpr std::int64_t kDayHundredths = 24LL * 60 * 60 * 100;
}  // namespace

int RecordedFrame::Pixel(int x, int y) const {
  if (pixels.empty() || x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  return pixels[static_cast<std::size_t>(y * kWidth + x)];
}

int RecordedFrame::ShownPixel(int x, int y) const {
  if (pixels.empty() || x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  // The display reads page 0 from the pan offset on; what lies past the page is black.
  const std::int64_t index =
      static_cast<std::int64_t>(y + panY) * kWidth + static_cast<std::int64_t>(x + panX);
  int value = index < static_cast<std::int64_t>(pixels.size()) ? pixels[index] : 0;
  if (pointerVisible) {
    const int column = x - (pointerX - hotX);
    const int row = y - (pointerY - hotY);
    if (column >= 0 && column < 16 && row >= 0 && row < 16) {
      const int bit = 15 - column;
      if (!((screenMask[row] >> bit) & 1)) value = 0;
      if ((cursorMask[row] >> bit) & 1) value ^= 0xFF;
    }
  }
  return value;
}

std::string RecordedFrame::TextRow(int row) const {
  std::string text;
  if (cells.empty() || row < 0 || row >= host::kTextRows) return text;
  for (int column = 0; column < host::kTextColumns; ++column) {
    text.push_back(static_cast<char>(cells[row * host::kTextColumns + column] & 0xFF));
  }
  return text;
}

std::uint16_t RecordedFrame::TextCell(int row, int column) const {
  if (cells.empty() || row < 0 || row >= host::kTextRows || column < 0 ||
      column >= host::kTextColumns) {
    return 0;
  }
  return cells[row * host::kTextColumns + column];
}

char16_t RecordedFrame::TextLetter(int row, int column) const {
  if (letters.empty() || row < 0 || row >= host::kTextRows || column < 0 ||
      column >= host::kTextColumns) {
    return 0;
  }
  return letters[row * host::kTextColumns + column];
}

void HeadlessHost::QueueKey(std::uint8_t character, std::uint8_t scan) {
  queue_.push_back({Event::Kind::kKey, character, scan});
}

void HeadlessHost::QueueLetter(char32_t point) {
  queue_.push_back({Event::Kind::kLetter, static_cast<int>(point), 0});
}

void HeadlessHost::QueuePointer(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  queue_.push_back({Event::Kind::kPointer, x, y});
}

void HeadlessHost::QueueButton(int button, bool down) {
  queue_.push_back({Event::Kind::kButton, button, down ? 1 : 0});
}

int HeadlessHost::TimeOfDayHundredths() {
  return static_cast<int>((timeOfDay_ + now_ / 10'000) % kDayHundredths);
}

void HeadlessHost::Poll(host::Micros until, host::InputSink& sink) {
  ++pollCount_;
  if (hook_) hook_(until);
  if (closed_) throw host::QuitRequested{};
  if (!queue_.empty()) {
    while (!queue_.empty()) {
      const Event e = queue_.front();
      queue_.pop_front();
      switch (e.kind) {
        case Event::Kind::kKey:
          sink.Key(static_cast<std::uint8_t>(e.a), static_cast<std::uint8_t>(e.b));
          break;
        case Event::Kind::kLetter: sink.Letter(static_cast<char32_t>(e.a)); break;
        case Event::Kind::kPointer: sink.PointerAt(e.a, e.b); break;
        case Event::Kind::kButton: sink.Button(e.a, e.b != 0); break;
      }
    }
    return;
  }
  if (until == host::kForever) {
    // With a driver the hook has just handed control to the test, which queued nothing;
    // the program simply asks again. Without one nobody can ever answer.
    if (hook_) return;
    throw NoInputError("the program waits for input and none is queued");
  }
  now_ = std::max(now_, until);
}

void HeadlessHost::Present(const host::Frame& frame) {
  ++presentCount_;
  RecordedFrame r;
  r.at = now_;
  r.mode = frame.mode;
  if (frame.mode == host::Frame::Mode::kGraphics) {
    if (frame.pixels != nullptr) r.pixels.assign(frame.pixels, frame.pixels + kWidth * kHeight);
    if (frame.palette != nullptr) std::copy_n(frame.palette, 768, r.palette.begin());
    r.panX = frame.panX;
    r.panY = frame.panY;
    r.pointerVisible = frame.pointerVisible;
    r.pointerX = frame.pointerX;
    r.pointerY = frame.pointerY;
    r.hotX = frame.hotX;
    r.hotY = frame.hotY;
    std::copy_n(frame.screenMask, 16, r.screenMask.begin());
    std::copy_n(frame.cursorMask, 16, r.cursorMask.begin());
  } else {
    if (frame.cells != nullptr) {
      r.cells.assign(frame.cells, frame.cells + host::kTextColumns * host::kTextRows);
      if (frame.letters != nullptr)
        r.letters.assign(frame.letters, frame.letters + host::kTextColumns * host::kTextRows);
    }
    r.cursorRow = frame.cursorRow;
    r.cursorColumn = frame.cursorColumn;
    r.cursorVisible = frame.cursorVisible;
  }
  if (recordAll_) frames_.push_back(r);
  if (frame.mode == host::Frame::Mode::kGraphics) {
    lastGraphics_ = std::move(r);
  } else {
    lastText_ = std::move(r);
  }
}

void HeadlessHost::PlayTones(const std::vector<host::Tone>& tones) {
  tunes_.push_back({now_, tones});
}

void HeadlessHost::WarpPointer(int x, int y) {
  warps_.emplace_back(x, y);
  pointerX_ = x;
  pointerY_ = y;
}

void HeadlessHost::TerminalClear() { terminal_.push_back({TerminalOutput::Kind::kClear, {}, 0}); }

void HeadlessHost::TerminalWrite(std::string_view text, int colour) {
  terminal_.push_back({TerminalOutput::Kind::kWrite, std::string(text), colour});
}

// Nobody can press a key on this terminal: the wait ends at once.
void HeadlessHost::TerminalWaitKey() {
  terminal_.push_back({TerminalOutput::Kind::kWaitKey, {}, 0});
}

std::string HeadlessHost::TerminalText() const {
  std::string text;
  for (const TerminalOutput& t : terminal_) {
    if (t.kind == TerminalOutput::Kind::kClear) text.clear();
    if (t.kind == TerminalOutput::Kind::kWrite) text += t.text;
  }
  return text;
}

}  // namespace headless
