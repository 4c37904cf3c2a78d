// The speaker is there only while the game makes sound: nothing of the audio system runs
// before the first tune, and it is all closed again a while after the last one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "audio.h"

namespace sdl {
namespace {

TEST(AudioLifecycle, OpensForATuneAndClosesAfterTheQuietThatFollows) {
  // SDL's own silent driver: it runs an audio thread like a real device does.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Audio audio;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(audio.NextDeadline(), host::kForever);

    const host::Micros start = 1'000'000;
    audio.Play({{440, 20'000}, {0, 10'000}}, start);
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const host::Micros quietFrom = start + 30'000 + Audio::kLinger;
    EXPECT_EQ(audio.NextDeadline(), quietFrom);

    // Let the device play the tune out in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    audio.Service(quietFrom - 1);
    EXPECT_TRUE(audio.IsOpen()) << "closed before the quiet was long enough";

    // A second tune inside the quiet keeps the device and starts the wait afresh.
    audio.Play({{880, 10'000}}, quietFrom - 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    audio.Service(quietFrom + 5'000);
    EXPECT_TRUE(audio.IsOpen());

    audio.Service(quietFrom - 1 + 10'000 + Audio::kLinger);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio system is shut down, not paused";
    EXPECT_EQ(audio.NextDeadline(), host::kForever);

    // And it comes back for the next tune.
    audio.Play({{440, 10'000}}, quietFrom + 10 * Audio::kLinger);
    EXPECT_TRUE(audio.IsOpen());
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace sdl
