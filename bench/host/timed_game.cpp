// The game on the desktop host with a stopwatch around the host, for bench/whole_process.sh.
// The stopwatch is a host that hands every call on to the SDL host and writes to standard
// error:
//
//   timing first-frame <wall clock, microseconds since the epoch> cpu <process CPU microseconds>
//   timing input-to-frame <microseconds from the Poll that delivered input to the next frame>
//
// A frame counts when the SDL host has taken it (Present returned); it may put it on the
// screen at the display's next refresh. The game is the same as wordgallows: the figures
// are those of the shipped program, with nothing of the measuring inside it.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "game_main.h"
#include "host.h"
#include "sdl_host.h"

namespace {

class Stopwatch final : public host::Host {
 public:
  explicit Stopwatch(host::Host& inner) : inner_(inner) {}

  void Poll(host::Micros until, host::InputSink& sink) override {
    Noticing noticing(sink);
    inner_.Poll(until, noticing);
    if (noticing.delivered && inputAt_ < 0) inputAt_ = inner_.Now();
  }

  void Present(const host::Frame& frame) override {
    inner_.Present(frame);
    if (!firstFrameReported_) {
      firstFrameReported_ = true;
      using namespace std::chrono;
      const auto wall = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000LL +
                            usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
      std::fprintf(stderr, "timing first-frame %lld cpu %lld\n", static_cast<long long>(wall), cpu);
    }
    if (inputAt_ >= 0) {
      std::fprintf(stderr, "timing input-to-frame %lld\n",
                   static_cast<long long>(inner_.Now() - inputAt_));
      inputAt_ = -1;
    }
  }

  host::Micros Now() override { return inner_.Now(); }
  int TimeOfDayHundredths() override { return inner_.TimeOfDayHundredths(); }
  void PlayTones(const std::vector<host::Tone>& tones) override { inner_.PlayTones(tones); }
  host::FileStore& Files() override { return inner_.Files(); }
  bool DisplayAvailable() override { return inner_.DisplayAvailable(); }
  bool MouseAvailable() override { return inner_.MouseAvailable(); }
  void WarpPointer(int x, int y) override { inner_.WarpPointer(x, y); }
  void PointerRead() override { inner_.PointerRead(); }
  void TerminalClear() override { inner_.TerminalClear(); }
  void TerminalWrite(std::string_view text, int colour) override { inner_.TerminalWrite(text, colour); }
  void TerminalWaitKey() override { inner_.TerminalWaitKey(); }

 private:
  // Passes input on and notes that some came.
  struct Noticing final : host::InputSink {
    explicit Noticing(host::InputSink& to) : to(to) {}
    void Key(std::uint8_t character, std::uint8_t scan) override {
      delivered = true;
      to.Key(character, scan);
    }
    void PointerAt(int x, int y) override {
      delivered = true;
      to.PointerAt(x, y);
    }
    void Button(int button, bool down) override {
      delivered = true;
      to.Button(button, down);
    }
    host::InputSink& to;
    bool delivered = false;
  };

  host::Host& inner_;
  bool firstFrameReported_ = false;
  host::Micros inputAt_ = -1;  // input delivered and not yet answered by a frame
};

}  // namespace

int main(int argc, char** argv) {
  host::SdlHost sdl;
  Stopwatch stopwatch(sdl);
  const int code = GameMain(stopwatch, argc, argv);
  sdl.FinishTerminal();
  return code;
}
