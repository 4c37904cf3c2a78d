// Cost of one PickWord on the longest list the format allows, at three points of a cycle:
// the first pick (a fresh history), a pick halfway through, and the last pick, when only
// one entry of the 32767 is left to play. Each pick opens the list, counts it, reads the
// drawn entry and closes it, as in the game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "game/word_picker.h"
#include "host.h"
#include "posix_files.h"
#include "services/kit/kit.h"
#include "data/word_list_file.h"

namespace {

constexpr int kEntries = 32767;

// The picker reads the time of day for its seed and the list from the working directory;
// nothing else of a host is used.
class ClockHost final : public host::Host {
 public:
  host::Micros Now() override { return 0; }
  int TimeOfDayHundredths() override { return ++hundredths_ % 8640000; }
  void Poll(host::Micros, host::InputSink&) override {}
  void Present(const host::Frame&) override {}
  void PlayTones(const std::vector<host::Tone>&) override {}
  bool DisplayAvailable() override { return true; }
  bool MouseAvailable() override { return true; }
  void WarpPointer(int, int) override {}
  void TerminalClear() override {}
  void TerminalWrite(std::string_view, int) override {}
  void TerminalWaitKey() override {}
  host::FileStore& Files() override { return files_; }

 private:
  int hundredths_ = 0;
  host_common::PosixFiles files_{false};
};

class LongList {
 public:
  LongList() {
    std::string pattern = (std::filesystem::temp_directory_path() / "picker-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a work folder");
    folder_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    std::ofstream out("BASIC.WRD", std::ios::binary);
    for (int i = 0; i < kEntries; ++i) {
      WordEntry entry;
      SetEntryWord(entry, "word" + std::to_string(i));
      SetEntryHint(entry, "hint");
      out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
    kit::Attach(host_);
  }
  ~LongList() {
    kit::Detach();
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  ClockHost host_;
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

LongList& List() {
  static LongList list;
  return list;
}

// Times the pick that follows `before` untimed picks of the same cycle.
void PickAfter(benchmark::State& state) {
  List();
  const int before = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ResetPickHistory();
    for (int i = 0; i < before; ++i) PickWord("BASIC");
    state.ResumeTiming();
    benchmark::DoNotOptimize(PickWord("BASIC"));
  }
}

}  // namespace

BENCHMARK(PickAfter)->Arg(0)->Name("FirstPickOfCycle")->Unit(benchmark::kMicrosecond);
BENCHMARK(PickAfter)->Arg(kEntries / 2)->Name("MiddlePickOfCycle")->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(PickAfter)->Arg(kEntries - 1)->Name("LastPickOfCycle")->Unit(benchmark::kMicrosecond)->Iterations(20);

BENCHMARK_MAIN();
