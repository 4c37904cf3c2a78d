// A host without devices, for tests, tools and benchmarks.
//
// Its clock is virtual: it starts at 0 and moves only when the program waits (a Poll with
// a deadline in the future and no input pending jumps straight to the deadline), so a
// whole game runs in milliseconds and every run is the same. Input is queued by the
// caller and handed over at the program's next Poll. Everything the program shows or
// plays is recorded: the last graphics and text frames (every frame on request), the
// tunes with their start times, the terminal output and pointer warps. Its files are the
// real files of the working directory.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host.h"
#include "posix_files.h"

namespace headless {

// A copy of one presented frame.
struct RecordedFrame {
  host::Micros at = 0;  // virtual time of the Present
  host::Frame::Mode mode = host::Frame::Mode::kGraphics;

  // Graphics: page 0, palette, pan and pointer as presented.
  std::vector<std::uint8_t> pixels;
  std::array<std::uint8_t, 768> palette{};
  int panX = 0, panY = 0;
  bool pointerVisible = false;
  int pointerX = 0, pointerY = 0, hotX = 0, hotY = 0;
  std::array<std::uint16_t, 16> screenMask{}, cursorMask{};

  // Text: the 80x25 cells and the cursor.
  std::vector<std::uint16_t> cells;
  std::vector<char16_t> letters;  // host::Frame::letters, when the frame has them
  int cursorRow = 0, cursorColumn = 0;
  bool cursorVisible = false;

  // The page-0 pixel (x, y) as drawn (no pan, no pointer); 0 outside the page.
  int Pixel(int x, int y) const;
  // The palette index the screen shows at (x, y): pan applied, pointer drawn over it.
  int ShownPixel(int x, int y) const;
  // Text row r as 80 characters, and one cell (character | attribute << 8).
  std::string TextRow(int row) const;
  std::uint16_t TextCell(int row, int column) const;
  // The letter beyond code page 437 that a cell shows, or 0.
  char16_t TextLetter(int row, int column) const;
};

struct PlayedTune {
  host::Micros start = 0;
  std::vector<host::Tone> tones;
};

struct TerminalOutput {
  enum class Kind { kWrite, kClear, kWaitKey };
  Kind kind = Kind::kWrite;
  std::string text;
  int colour = 0;
};

// Thrown by Poll when the program waits for input that nobody will ever give: no input
// is queued and no driver is attached to supply some.
class NoInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessHost final : public host::Host {
 public:
  // ---- Settings ----
  void SetTimeOfDay(int hundredths) { timeOfDay_ = hundredths; }
  void SetDisplayAvailable(bool on) { displayAvailable_ = on; }
  void SetDisplayProblem(std::string problem) { displayProblem_ = std::move(problem); }
  void SetMouseAvailable(bool on) { mouseAvailable_ = on; }
  void RecordAllFrames(bool on) { recordAll_ = on; }
  // The program's files go through files (a test's fault-injecting store, say) instead of
  // the host's own; null: the host's own again.
  void SetFiles(host::FileStore* files) { filesInUse_ = files ? files : &files_; }

  // ---- Input, handed to the program at its next Poll ----
  void QueueKey(std::uint8_t character, std::uint8_t scan);
  void QueueLetter(char32_t point);
  void QueuePointer(int x, int y);
  void QueueButton(int button, bool down);
  bool InputPending() const { return !queue_.empty(); }
  // The player closes the window: the program's next Poll throws host::QuitRequested.
  void CloseWindow() { closed_ = true; }
  // Where the real pointer is: the last queued position or program warp.
  int PointerX() const { return pointerX_; }
  int PointerY() const { return pointerY_; }

  // Called at the start of every Poll with its deadline, before input is handed over.
  // A driver uses it to stop the program at its input reads; it may throw to end the
  // program.
  using PollHook = std::function<void(host::Micros until)>;
  void SetPollHook(PollHook hook) { hook_ = std::move(hook); }
  // Called whenever the program has read the pointer's position and buttons.
  void SetPointerReadHook(std::function<void()> hook) { pointerReadHook_ = std::move(hook); }

  // ---- Records ----
  const std::optional<RecordedFrame>& LastGraphicsFrame() const { return lastGraphics_; }
  const std::optional<RecordedFrame>& LastTextFrame() const { return lastText_; }
  // Every presented frame since RecordAllFrames(true).
  const std::vector<RecordedFrame>& Frames() const { return frames_; }
  int PresentCount() const { return presentCount_; }
  const std::vector<PlayedTune>& Tunes() const { return tunes_; }
  const std::vector<TerminalOutput>& Terminal() const { return terminal_; }
  // Everything written to the terminal since it was last cleared.
  std::string TerminalText() const;
  const std::vector<std::pair<int, int>>& Warps() const { return warps_; }
  std::int64_t PollCount() const { return pollCount_; }
  // Every announcement, in order: what a player with a screen reader heard, and of what
  // kind each was (the same index).
  const std::vector<std::string>& Announcements() const { return announcements_; }
  const std::vector<host::Host::Spoken>& AnnouncementKinds() const { return announcementKinds_; }
  // The language the program said its texts are in (empty until it says).
  const std::string& TextsLanguage() const { return textsLanguage_; }
  // What the program last said it waits for.
  host::Host::Typing Typing() const { return typing_; }

  // ---- host::Host ----
  host::Micros Now() override { return now_; }
  int TimeOfDayHundredths() override;
  void Poll(host::Micros until, host::InputSink& sink) override;
  void Present(const host::Frame& frame) override;
  void PlayTones(const std::vector<host::Tone>& tones) override;
  host::FileStore& Files() override { return *filesInUse_; }
  bool DisplayAvailable() override { return displayAvailable_; }
  std::string DisplayProblem() override { return displayProblem_; }
  bool MouseAvailable() override { return mouseAvailable_; }
  void WarpPointer(int x, int y) override;
  void PointerRead() override {
    if (pointerReadHook_) pointerReadHook_();
  }
  void TerminalClear() override;
  void TerminalWrite(std::string_view text, int colour) override;
  void TerminalWaitKey() override;
  void TypingWanted(host::Host::Typing what) override { typing_ = what; }
  void Announce(std::string_view text, host::Host::Spoken kind) override {
    announcements_.emplace_back(text);
    announcementKinds_.push_back(kind);
  }
  void TextsLanguage(std::string_view tag) override { textsLanguage_ = tag; }

 private:
  struct Event {
    enum class Kind { kKey, kLetter, kPointer, kButton } kind;
    int a = 0, b = 0;
  };

  host::Micros now_ = 0;
  int timeOfDay_ = 0;
  bool displayAvailable_ = true;
  std::string displayProblem_;
  bool mouseAvailable_ = true;
  bool recordAll_ = false;
  bool closed_ = false;

  std::deque<Event> queue_;
  int pointerX_ = 160, pointerY_ = 100;
  PollHook hook_;
  std::function<void()> pointerReadHook_;
  std::int64_t pollCount_ = 0;

  std::optional<RecordedFrame> lastGraphics_, lastText_;
  std::vector<RecordedFrame> frames_;
  int presentCount_ = 0;
  std::vector<PlayedTune> tunes_;
  std::vector<TerminalOutput> terminal_;
  std::vector<std::pair<int, int>> warps_;
  std::vector<std::string> announcements_;
  std::vector<host::Host::Spoken> announcementKinds_;
  std::string textsLanguage_;
  host::Host::Typing typing_ = host::Host::Typing::kNone;
  // Real files in the working directory, which tests set up and look at; a test run needs
  // no syncing to disk.
  host_common::PosixFiles files_{false};
  host::FileStore* filesInUse_ = &files_;
};

}  // namespace headless
