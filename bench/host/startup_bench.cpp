// The game's own part of starting up: from the first start-up check to the main menu
// waiting for the player, with the picture on the screen, on the headless host in the
// game folder the build lays out. What the desktop adds (SDL, the window, the driver) is
// measured from outside by bench/whole_process.sh.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "headless/headless_host.h"
#include "kit/kit.h"
#include "services/program_state.h"
#include "shell/startup.h"

namespace {

struct AtMainMenu {};

void BM_StartToMainMenu(benchmark::State& state) {
  if (chdir(GAME_FOLDER) != 0) {
    state.SkipWithError("no game folder; build game_files first");
    return;
  }
  for (auto _ : state) {
    headless::HeadlessHost host;
    // The first wait for input with nothing else to do: the menu is up.
    host.SetPollHook([](host::Micros until) {
      if (until == host::kForever) throw AtMainMenu{};
    });
    kit::Attach(host);
    try {
      RunProgram(std::vector<std::string_view>{"n"});
      state.SkipWithError("the program ended before the main menu waited");
    } catch (const AtMainMenu&) {
      // Left at the menu, so the screen library is still open.
      kit::CloseFile(ScreenLibrary);
      ScreenLibrary = 0;
    }
    if (host.PresentCount() == 0) {
      state.SkipWithError(("no frame was shown: " + host.TerminalText()).c_str());
    }
    kit::Detach();
  }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
