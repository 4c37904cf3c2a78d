// What the desktop host spends on each frame it shows and on each second of sound: the
// part of the frame time and CPU budget that is ours rather than SDL's or the driver's.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "frame_image.h"
#include "frame_scaler.h"
#include "tone_synth.h"

namespace {

struct Screen {
  Screen() {
    for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<std::uint8_t>(i * 7);
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i % 64);
    for (std::size_t i = 0; i < cells.size(); ++i)
      cells[i] = static_cast<std::uint16_t>(0x1F00 | (32 + i % 90));
  }
  std::array<std::uint8_t, 64000> page{};
  std::array<std::uint8_t, 768> palette{};
  std::array<std::uint16_t, 2000> cells{};
};

void BM_ComposeGraphics(benchmark::State& state) {
  Screen s;
  host::Frame frame;
  frame.pixels = s.page.data();
  frame.palette = s.palette.data();
  frame.pointerVisible = state.range(0) != 0;
  frame.pointerX = 100;
  frame.pointerY = 80;
  for (auto& row : frame.screenMask) row = 0x3FFF;
  for (auto& row : frame.cursorMask) row = 0x4000;
  std::vector<std::uint32_t> out(320 * 200);
  for (auto _ : state) {
    host_common::ComposeGraphics(frame, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ComposeGraphics)->Arg(0)->Arg(1);

void BM_ComposeText(benchmark::State& state) {
  Screen s;
  host::Frame frame;
  frame.mode = host::Frame::Mode::kText;
  frame.cells = s.cells.data();
  frame.cursorVisible = true;
  std::vector<std::uint32_t> out(640 * 400);
  for (auto _ : state) {
    host_common::ComposeText(frame, true, true, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ComposeText);

// Enlarging into a 960x720 window: the whole picture (a new screen), and one text cell (a
// cursor blink).
void BM_ScaleIntoWindow(benchmark::State& state) {
  const bool text = state.range(0) != 0;
  const int w = text ? 640 : 320, h = text ? 400 : 200;
  const host_common::FrameScaler scaler(w, h, host_common::FitPicture(960, 720));
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h, 0x00123456);
  std::vector<std::uint8_t> window(960 * 720 * 4);
  const host_common::Rect part =
      state.range(1) ? host_common::Rect{200, 160, 8, 16} : host_common::Rect{0, 0, w, h};
  for (auto _ : state) {
    scaler.Scale(picture.data(), part, window.data(), 960 * 4, 4);
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK(BM_ScaleIntoWindow)->Args({0, 0})->Args({1, 0})->Args({1, 1});

// One second of a tune at 48 kHz, rendered in the audio callback's 512-sample buffers.
void BM_ToneSynthSecond(benchmark::State& state) {
  host_common::ToneSynth synth(48000);
  std::vector<host::Tone> tune;
  for (int i = 0; i < 50; ++i) tune.push_back({i % 2 ? 0 : 262 + i * 20, 20'000});
  std::vector<float> buffer(512);
  for (auto _ : state) {
    synth.Play(tune);
    for (int n = 0; n < 48000; n += 512) synth.Render(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_ToneSynthSecond);

}  // namespace
