// Runs a program (a screen, or the whole game) on the headless host and lets a test play
// it like a player: move the pointer, click, type, and look at what is shown.
//
// The program runs on its own thread in lock-step with the test: only one of the two runs
// at any time, so a test may look at the host and the kit between its steps. Every step
// hands the program its input and lets it run until it is idle again, that is until it
// waits for input with nothing left to do (an input read that found nothing new, WaitKey,
// a console key read).
//
//   ScreenDriver d([] { return RunSomething(); });  // runs until the program idles
//   d.Click(100, 50);
//   EXPECT_EQ(d.Pixel(100, 40), 12);
//
// A program that keeps running without ever waiting for input (over 200000 input reads,
// or 10 hours of virtual time) fails the test, as does an exception escaping it. When the
// driver is destroyed while the program still runs, the program is stopped by an
// exception thrown from its next host call and the thread is joined.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "headless/headless_host.h"
#include "pc_keys.h"

namespace headless {

class ScreenDriver {
 public:
  struct Options {
    bool displayAvailable = true;
    std::string displayProblem;  // what the host says of a missing display
    bool mouseAvailable = true;
    int timeOfDayHundredths = 0;
    bool recordAllFrames = false;
    // Runaway guards: input reads and virtual time between two idle points.
    std::int64_t maxReads = 200'000;
    host::Micros maxBusy = 10LL * 3600 * 1'000'000;
    // The program's files, when not the host's own (see HeadlessHost::SetFiles).
    host::FileStore* files = nullptr;
  };

  // Attaches the kit to a fresh headless host and runs program until it idles or ends.
  explicit ScreenDriver(std::function<int()> program);
  ScreenDriver(std::function<int()> program, Options options);
  // A program that is given the host, as a platform's main() gives it to GameMain.
  explicit ScreenDriver(std::function<int(HeadlessHost&)> program);
  ScreenDriver(std::function<int(HeadlessHost&)> program, Options options);
  ~ScreenDriver();
  ScreenDriver(const ScreenDriver&) = delete;
  ScreenDriver& operator=(const ScreenDriver&) = delete;

  // ---- Input; each runs the program until it idles again ----
  void MovePointer(int x, int y);
  // Holds down exactly the buttons of mask (1 left, 2 right, 4 middle).
  void Press(int buttons);
  void Release() { Press(0); }
  // Moves and presses; runs until the program has read the pointer with the button down
  // and comes to its next input read; releases; runs until idle.
  void Click(int x, int y, int buttons = 1);
  void Key(std::uint8_t character, std::uint8_t scan);
  void Key(pc_keys::Code code) { Key(code.character, code.scan); }
  // Types each character as its own key press (US layout scan codes), a letter beyond
  // ASCII as the keyboard gives it.
  void Type(std::string_view text);
  // An extended key (character 0), e.g. Extended(59) for F1.
  void Extended(std::uint8_t scan) { Key(0, scan); }

  // Runs the program until it idles or ends. A program that is already idle and has no
  // new input stays where it is.
  void RunUntilIdle();
  // Runs the program until its next input read (or until it idles or ends).
  void Step();

  // ---- What the program showed ----
  // Page 0 at (x, y) in the last presented graphics frame (no pan, no pointer); -1 when
  // no graphics frame was presented yet.
  int Pixel(int x, int y) const;
  // The last presented graphics frame (empty when there was none).
  const RecordedFrame& Frame() const;
  // Row r of the last presented text screen as 80 characters, and one cell.
  std::string TextRow(int row) const;
  std::uint16_t TextCell(int row, int column) const;
  const std::vector<PlayedTune>& Tunes() const { return host_.Tunes(); }
  // What the terminal shows: everything written since it was last cleared.
  std::string Terminal() const { return host_.TerminalText(); }

  bool Finished() const;
  int ExitCode() const;
  HeadlessHost& Host() { return host_; }
  const HeadlessHost& Host() const { return host_; }
  host::Micros Now() { return host_.Now(); }

 private:
  // kUntilPointerSeen: until the program has read the pointer and then comes to its
  // next input read.
  enum class RunMode { kUntilIdle, kUntilRead, kUntilPointerSeen };
  struct Stop {};  // unwinds the program thread

  void ThreadMain();
  void OnPoll(host::Micros until);
  void Resume(RunMode mode);
  void QueueButtons(int buttons);
  void Fail(std::string message);

  HeadlessHost host_;
  std::function<int()> program_;
  Options options_;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable turn_;
  bool programTurn_ = false;
  bool stopping_ = false;
  bool finished_ = false;
  bool pausedIdle_ = false;  // stopped in a wait for input
  int exitCode_ = 0;
  RunMode mode_ = RunMode::kUntilIdle;
  std::int64_t readsSinceResume_ = 0;
  host::Micros resumedAt_ = 0;
  std::string failure_;
  int buttons_ = 0;
  bool pointerSeen_ = false;
};

}  // namespace headless
