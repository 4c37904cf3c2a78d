// The gallows animation played by the game's own code on the real pictures and sprites,
// checked at every frame: whatever moved is erased cleanly, and no sprite's rectangle
// hides a piece of the scene. Set ART_REVIEW_DIR to also get every frame as a PNG file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art_files.h"
#include "game/gallows.h"
#include "headless/headless_host.h"
#include "headless_driver/png_file.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"
#include "posix_files.h"
#include "support/item_draws.h"

namespace art_test {
namespace {

struct Rect {
  int x1, x2, y1, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

Rect SpriteRect(std::string_view item, int x, int y) {
  const fgi::Item& sprite = FindItem("ANIMATE.FGI", std::string(item));
  long pixels = 0;
  for (size_t i = 1; i < sprite.bytes.size(); i += 2) pixels += sprite.bytes[i];
  const int height = sprite.width ? static_cast<int>(pixels / sprite.width) : 0;
  return {x, x + sprite.width - 1, y - height + 1, y};
}

// The game's gallows code on the headless host, which keeps every frame the animation
// shows; the sprites are told from where the kit reads them in their library. The speed
// makes every step wait, so each sprite drawn is shown before the scene is restored for
// the next one.
class GallowsFrames : public ::testing::Test {
 protected:
  struct Drawn {
    std::string item;
    int x, y;
    std::size_t framesBefore;  // frames shown before it was drawn
  };

  void SetUp() override {
    host_.RecordAllFrames(true);
    host_.SetFiles(&draws_);
    kit::Attach(host_);
    kit::SetVideoMode(kit::kGraphicsMode);
  }
  void TearDown() override { kit::Detach(); }

  static constexpr int kSpeed = 4000;  // a fast machine: the rope waits as long as the walk
  test_support::WorkDir folder_;
  headless::HeadlessHost host_;
  std::vector<Drawn> drawn_;

 private:
  host_common::PosixFiles files_{false};
  test_support::ItemDraws draws_{
      files_, (GameDir() / "ANIMATE.FGI").string(), [this](std::string_view item, int x, int y) {
        drawn_.push_back({std::string(item), x, y, host_.Frames().size()});
      }};
};

TEST_F(GallowsFrames, EveryStepOfEveryLevelErasesCleanlyOverAFlatSky) {
  const std::string screens = (GameDir() / "PCXLIB.FGI").string();
  const std::string sprites = (GameDir() / "ANIMATE.FGI").string();
  const char* review = std::getenv("ART_REVIEW_DIR");
  const int board = MasterPalette()["board"];
  const fgi::Picture& play = Picture("PLAY.PCX");
  std::array<std::uint8_t, 768> palette{};
  std::copy_n(play.palette.begin(), palette.size(), palette.begin());

  for (int level = 1; level <= kMaxLevel; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    int library = kit::OpenLibrary(screens);
    ASSERT_NE(library, 0);
    kit::MoveTo(0, 0);
    kit::ShowLibraryImage("PLAY.PCX", 0, library);
    kit::CloseFile(library);
    kit::CopyPage(0, 2);
    const std::vector<std::uint8_t> clean(kit::Page(2).begin(), kit::Page(2).end());

    int animate = kit::OpenLibrary(sprites);
    ASSERT_NE(animate, 0);
    StartGallows(animate, kSpeed);
    drawn_.clear();
    const std::size_t firstFrame = host_.Frames().size();
    // The man standing, and what the last step leaves, wait for no clock: show them.
    ResetGallows();
    kit::PresentNow();
    for (int misses = 1; misses <= level; ++misses) {
      AdvanceGallows(level, misses);
      kit::PresentNow();
    }
    kit::CloseFile(animate);
    // The walk, the rope frames the level lowers, and the hanging: 1 + 17 + rope + 27.
    const int ropeFrames[] = {22, 22, 22, 14, 15, 18, 19, 18};
    EXPECT_EQ(drawn_.size(), static_cast<std::size_t>(1 + 17 + ropeFrames[level - 1] + 27));

    // Each frame against the sprite drawn last before it.
    int failures = 0;
    std::size_t last = 0;
    for (std::size_t f = firstFrame; f < host_.Frames().size() && failures < 5; ++f) {
      while (last + 1 < drawn_.size() && drawn_[last + 1].framesBefore <= f) ++last;
      if (drawn_.empty() || drawn_[last].framesBefore > f) continue;
      const Drawn& sprite = drawn_[last];
      const std::string_view item = sprite.item;
      const int x = sprite.x, y = sprite.y;
      const Rect rect = SpriteRect(item, x, y);
      // Pieces of earlier frames that are meant to stay: the man under the rope, and
      // the top of the rope above what the hanging frames redraw.
      const int rope = item.starts_with("ROPE") ? std::stoi(std::string(item.substr(4))) : 0;
      Rect extra{0, -1, 0, -1};
      if (rope >= 1 && rope <= 22) extra = SpriteRect("MAN.SPR", 70, 138);
      if (item == "ROPE23.SPR" || item == "ROPE24.SPR" || item == "ROPE25.SPR")
        extra = {71, 83, 49, 61};
      if (item == "ROPE26.SPR") extra = {71, 83, 49, rect.y1 - 1};
      const std::vector<std::uint8_t>& page = host_.Frames()[f].pixels;
      for (int py = 0; py < 200 && failures < 5; ++py)
        for (int px = 0; px < 320 && failures < 5; ++px) {
          const int shown = page[py * 320 + px], scene = clean[py * 320 + px];
          if (shown == scene) continue;
          if (!rect.Contains(px, py) && !extra.Contains(px, py)) {
            ADD_FAILURE() << item << " at " << x << "," << y << ": stray pixel at " << px << ","
                          << py;
            ++failures;
          } else if (shown == board && rect.Contains(px, py)) {
            ADD_FAILURE() << item << " at " << x << "," << y << " hides the scene at " << px << ","
                          << py;
            ++failures;
          }
        }
      if (review) {
        char name[64];
        std::snprintf(name, sizeof name, "level%d-%03zu.png", level, f - firstFrame);
        WritePng((std::filesystem::path(review) / name).string(), page, palette);
      }
    }
  }
}

}  // namespace
}  // namespace art_test
