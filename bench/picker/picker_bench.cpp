// Cost of one PickWord on the longest list the format allows, at three points of a cycle:
// the first pick (a fresh history), a pick halfway through, and the last pick, when only
// one entry of the 32767 is left to play. Each pick opens the list, counts it, reads the
// drawn entry and closes it, as in the game.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "data/word_list_file.h"
#include "game/word_picker.h"
#include "headless_driver/null_host.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"

namespace {

constexpr int kEntries = 32767;

// The list in a work folder, with the kit attached to a host that has nothing but files.
class LongList {
 public:
  LongList() {
    std::ofstream out("BASIC.WRD", std::ios::binary);
    for (int i = 0; i < kEntries; ++i) {
      WordEntry entry;
      SetEntryWord(entry, "word" + std::to_string(i));
      SetEntryHint(entry, "hint");
      out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
    out.close();
    kit::Attach(host_);
  }
  ~LongList() { kit::Detach(); }

  // Every pick reads the time of day for its seed: a new one each time, as in play.
  void NextTimeOfDay() { host_.SetTimeOfDay(++hundredths_ % 8640000); }

 private:
  test_support::WorkDir folder_;
  test_support::NullHost host_;
  int hundredths_ = 0;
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
    for (int i = 0; i < before; ++i) {
      List().NextTimeOfDay();
      PickWord("BASIC");
    }
    List().NextTimeOfDay();
    state.ResumeTiming();
    benchmark::DoNotOptimize(PickWord("BASIC"));
  }
}

}  // namespace

BENCHMARK(PickAfter)->Arg(0)->Name("FirstPickOfCycle")->Unit(benchmark::kMicrosecond);
BENCHMARK(PickAfter)
    ->Arg(kEntries / 2)
    ->Name("MiddlePickOfCycle")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
BENCHMARK(PickAfter)
    ->Arg(kEntries - 1)
    ->Name("LastPickOfCycle")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

BENCHMARK_MAIN();
