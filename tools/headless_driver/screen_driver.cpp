#include "headless_driver/screen_driver.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "kit/kit.h"
#include "typed_text.h"

#ifdef SCREEN_DRIVER_WITH_GTEST
#include <gtest/gtest.h>
#endif

namespace headless {

namespace {

// The test fails with message; outside a test program the run ends.
void ReportFailure(const std::string& message) {
#ifdef SCREEN_DRIVER_WITH_GTEST
  ADD_FAILURE() << message;
#else
  std::fprintf(stderr, "screen driver: %s\n", message.c_str());
  std::abort();
#endif
}

}  // namespace

ScreenDriver::ScreenDriver(std::function<int()> program)
    : ScreenDriver(std::move(program), Options{}) {}

ScreenDriver::ScreenDriver(std::function<int(HeadlessHost&)> program)
    : ScreenDriver(std::move(program), Options{}) {}

ScreenDriver::ScreenDriver(std::function<int(HeadlessHost&)> program, Options options)
    : ScreenDriver([this, program = std::move(program)] { return program(host_); }, options) {}

ScreenDriver::ScreenDriver(std::function<int()> program, Options options)
    : program_(std::move(program)), options_(options) {
  host_.SetDisplayAvailable(options_.displayAvailable);
  host_.SetDisplayProblem(options_.displayProblem);
  host_.SetMouseAvailable(options_.mouseAvailable);
  host_.SetTimeOfDay(options_.timeOfDayHundredths);
  host_.RecordAllFrames(options_.recordAllFrames);
  host_.SetFiles(options_.files);
  host_.SetPollHook([this](host::Micros until) { OnPoll(until); });
  host_.SetPointerReadHook([this] { pointerSeen_ = true; });
  thread_ = std::thread([this] { ThreadMain(); });
  Resume(RunMode::kUntilIdle);
}

ScreenDriver::~ScreenDriver() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  turn_.notify_all();
  thread_.join();
  kit::Detach();
}

void ScreenDriver::ThreadMain() {
  {
    std::unique_lock lock(mutex_);
    turn_.wait(lock, [this] { return programTurn_ || stopping_; });
    if (stopping_) {
      finished_ = true;
      return;
    }
  }
  int code = 0;
  std::string failure;
  try {
    kit::Attach(host_);
    code = program_();
    kit::PresentNow();
  } catch (const Stop&) {
  } catch (const std::exception& e) {
    failure = std::string("the program ended with an exception: ") + e.what();
  } catch (...) {
    failure = "the program ended with an unknown exception";
  }
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
    exitCode_ = code;
    if (failure_.empty()) failure_ = std::move(failure);
    programTurn_ = false;
  }
  turn_.notify_all();
}

// Runs on the program's thread at the start of every Poll.
void ScreenDriver::OnPoll(host::Micros until) {
  std::unique_lock lock(mutex_);
  // While the program unwinds, its clean-up may poll again: let it finish quietly.
  if (std::uncaught_exceptions() > 0) return;
  if (stopping_) throw Stop{};

  const host::Micros now = host_.Now();
  const bool read = until == host::kForever || until <= now;
  const bool idle = until == host::kForever && !host_.InputPending();
  if (read && ++readsSinceResume_ > options_.maxReads) {
    failure_ = "the program made " + std::to_string(options_.maxReads) +
               " input reads without waiting for input (a busy loop that never idles?)";
    stopping_ = true;
    throw Stop{};
  }
  if (now - resumedAt_ > options_.maxBusy) {
    failure_ = "the program ran for over " + std::to_string(options_.maxBusy / 3'600'000'000) +
               " hours of virtual time without waiting for input";
    stopping_ = true;
    throw Stop{};
  }
  const bool stopHere = idle || (read && (mode_ == RunMode::kUntilRead ||
                                          (mode_ == RunMode::kUntilPointerSeen && pointerSeen_)));
  if (!stopHere) return;

  pausedIdle_ = idle;
  programTurn_ = false;
  turn_.notify_all();
  turn_.wait(lock, [this] { return programTurn_ || stopping_; });
  pausedIdle_ = false;
  if (stopping_) throw Stop{};
}

void ScreenDriver::Resume(RunMode mode) {
  std::unique_lock lock(mutex_);
  if (finished_) return;
  // A program asleep waiting for input has nothing to do until some arrives.
  if (pausedIdle_ && !host_.InputPending()) return;
  mode_ = mode;
  pointerSeen_ = false;
  readsSinceResume_ = 0;
  resumedAt_ = host_.Now();
  programTurn_ = true;
  turn_.notify_all();
  turn_.wait(lock, [this] { return !programTurn_; });
  if (!failure_.empty()) {
    const std::string message = std::move(failure_);
    failure_.clear();
    lock.unlock();
    ReportFailure(message);
  }
}

void ScreenDriver::RunUntilIdle() { Resume(RunMode::kUntilIdle); }
void ScreenDriver::Step() { Resume(RunMode::kUntilRead); }

void ScreenDriver::QueueButtons(int buttons) {
  for (int b = 0; b < 3; ++b) {
    const int bit = 1 << b;
    if ((buttons & bit) != (buttons_ & bit)) host_.QueueButton(b, (buttons & bit) != 0);
  }
  buttons_ = buttons;
}

void ScreenDriver::MovePointer(int x, int y) {
  host_.QueuePointer(x, y);
  RunUntilIdle();
}

void ScreenDriver::Press(int buttons) {
  QueueButtons(buttons);
  RunUntilIdle();
}

void ScreenDriver::Click(int x, int y, int buttons) {
  host_.QueuePointer(x, y);
  QueueButtons(buttons);
  Resume(RunMode::kUntilPointerSeen);
  QueueButtons(0);
  RunUntilIdle();
}

void ScreenDriver::Key(std::uint8_t character, std::uint8_t scan) {
  host_.QueueKey(character, scan);
  RunUntilIdle();
}

void ScreenDriver::Type(std::string_view text) {
  for (const host_common::TypedKey& typed : host_common::TranslateText(text, false)) {
    if (typed.letter != 0) {
      host_.QueueLetter(typed.letter);
      RunUntilIdle();
    } else {
      Key(typed.code);
    }
  }
}

int ScreenDriver::Pixel(int x, int y) const {
  const auto& frame = host_.LastGraphicsFrame();
  if (!frame) return -1;
  return frame->Pixel(x, y);
}

const RecordedFrame& ScreenDriver::Frame() const {
  static const RecordedFrame kNone;
  const auto& frame = host_.LastGraphicsFrame();
  return frame ? *frame : kNone;
}

std::string ScreenDriver::TextRow(int row) const {
  const auto& frame = host_.LastTextFrame();
  return frame ? frame->TextRow(row) : std::string();
}

std::uint16_t ScreenDriver::TextCell(int row, int column) const {
  const auto& frame = host_.LastTextFrame();
  return frame ? frame->TextCell(row, column) : 0;
}

bool ScreenDriver::Finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

int ScreenDriver::ExitCode() const {
  std::lock_guard lock(mutex_);
  return exitCode_;
}

}  // namespace headless
