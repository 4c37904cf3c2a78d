// The gallows animation played by the game's own code on the real pictures and sprites,
// checked at every frame: whatever moved is erased cleanly, and no sprite's rectangle
// hides a piece of the scene. Set ART_REVIEW_DIR to also get every frame as a PPM file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art_files.h"
#include "game/gallows.h"
#include "support/fixture_kit.h"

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

void WritePpm(const std::filesystem::path& path, const std::uint8_t* pixels, const fgi::Picture& play) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P6\n320 200\n255\n");
  for (int i = 0; i < 320 * 200; ++i)
    for (int k = 0; k < 3; ++k) std::fputc(play.palette[pixels[i] * 3 + k] * 255 / 63, file);
  std::fclose(file);
}

class GallowsFrames : public fixture::KitTest {};

TEST_F(GallowsFrames, EveryStepOfEveryLevelErasesCleanlyOverAFlatSky) {
  const std::string screens = (GameDir() / "PCXLIB.FGI").string();
  const std::string sprites = (GameDir() / "ANIMATE.FGI").string();
  const char* review = std::getenv("ART_REVIEW_DIR");
  const int board = MasterPalette()["board"];
  const fgi::Picture& play = Picture("PLAY.PCX");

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
    StartGallows(animate, 0);
    int frame = 0, failures = 0;
    ObserveSprites([&](std::string_view item, int x, int y) {
      const Rect rect = SpriteRect(item, x, y);
      // Pieces of earlier frames that are meant to stay: the man under the rope, and
      // the top of the rope above what the hanging frames redraw.
      const int rope = item.starts_with("ROPE") ? std::stoi(std::string(item.substr(4))) : 0;
      Rect extra{0, -1, 0, -1};
      if (rope >= 1 && rope <= 22) extra = SpriteRect("MAN.SPR", 70, 138);
      if (item == "ROPE23.SPR" || item == "ROPE24.SPR" || item == "ROPE25.SPR") extra = {71, 83, 49, 61};
      if (item == "ROPE26.SPR") extra = {71, 83, 49, rect.y1 - 1};
      const auto page = kit::Page(0);
      for (int py = 0; py < 200 && failures < 5; ++py)
        for (int px = 0; px < 320 && failures < 5; ++px) {
          const int shown = page[py * 320 + px], scene = clean[py * 320 + px];
          if (shown == scene) continue;
          if (!rect.Contains(px, py) && !extra.Contains(px, py)) {
            ADD_FAILURE() << item << " at " << x << "," << y << ": stray pixel at " << px << "," << py;
            ++failures;
          } else if (shown == board && rect.Contains(px, py)) {
            ADD_FAILURE() << item << " at " << x << "," << y << " hides the scene at " << px << "," << py;
            ++failures;
          }
        }
      if (review) {
        char name[64];
        std::snprintf(name, sizeof name, "level%d-%03d.ppm", level, frame);
        WritePpm(std::filesystem::path(review) / name, page.data(), play);
      }
      ++frame;
    });
    ResetGallows();
    for (int misses = 1; misses <= level; ++misses) AdvanceGallows(level, misses);
    ObserveSprites(nullptr);
    kit::CloseFile(animate);
    // The walk, the rope frames the level lowers, and the hanging: 1 + 17 + rope + 27.
    const int ropeFrames[] = {22, 22, 22, 14, 15, 18, 19, 18};
    EXPECT_EQ(frame, 1 + 17 + ropeFrames[level - 1] + 27);
  }
}

}  // namespace
}  // namespace art_test
