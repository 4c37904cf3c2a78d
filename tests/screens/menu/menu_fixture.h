// Runs the whole program on the headless host in a fresh game folder made of the fixture
// files (flat pictures, the predictable font) and reads back what the menus show: frames,
// pictures, text in the fixture font, and the tunes played.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "headless_driver/screen_driver.h"
#include "headless_driver/work_dir.h"
#include "pc_keys.h"
#include "shell/startup.h"
#include "support/fixture_libraries.h"

namespace menu_fixture {

inline constexpr std::uint8_t kF1 = 59;
inline constexpr int kFrameColour = 1;

// A hot zone as the screens' tables give it: inside means x1 < x < x2 and y1 < y < y2.
struct Zone {
  int x1, x2, y1, y2;
  int CentreX() const { return (x1 + x2) / 2; }
  int CentreY() const { return (y1 + y2) / 2; }
};

enum class Sound { kClick, kBuzz, kOther };

inline Sound Classify(const headless::PlayedTune& tune) {
  if (tune.tones.size() == 1 && tune.tones.front().hz == 2093) return Sound::kClick;
  if (tune.tones.size() == 5 && tune.tones.front().hz == 33) return Sound::kBuzz;
  return Sound::kOther;
}

inline int Colour(std::string_view picture) { return fixture::PictureColour(picture); }

// A word list file of n entries; only its presence matters to the menus.
inline void WriteListFile(const std::string& name, int entries = 3) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < entries; ++i) {
    char record[70] = {4, 't', 'r', 'e', 'e', 4, 'h', 'i', 'n', 't'};
    out.write(record, sizeof record);
  }
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFixtureGameFiles("."); }
  void TearDown() override { Stop(); }

  // Ends the program where it stands.
  void Stop() { driver_.reset(); }

  // Starts the program with its command-line arguments; it runs until the main menu
  // waits for the player.
  void Start(std::vector<std::string> arguments = {},
             headless::ScreenDriver::Options options = {}) {
    soundsSeen_ = 0;
    driver_ = std::make_unique<headless::ScreenDriver>(
        [arguments] {
          std::vector<std::string_view> views(arguments.begin(), arguments.end());
          return RunProgram(views);
        },
        options);
  }

  // A click held while the screen goes once round its loop, as even the quickest real
  // click is. The driver's own Click lets go at the program's next input read, and in a
  // loop that reads the key after the pointer that read may be the key's, so the pointer
  // read would never see the button down.
  void Tap(int x, int y, int buttons = 1) {
    D().MovePointer(x, y);
    for (int b = 0; b < 3; ++b) {
      if (buttons & (1 << b)) D().Host().QueueButton(b, true);
    }
    D().Step();
    D().Step();
    for (int b = 0; b < 3; ++b) {
      if (buttons & (1 << b)) D().Host().QueueButton(b, false);
    }
    D().RunUntilIdle();
  }

  headless::ScreenDriver& D() { return *driver_; }
  const headless::ScreenDriver& D() const { return *driver_; }
  int Pixel(int x, int y) const { return driver_->Pixel(x, y); }
  int Background() const { return Pixel(0, 0); }
  bool Showing(std::string_view picture) const { return Background() == Colour(picture); }

  // Every pixel of the screen is the picture's flat colour.
  bool ShowsCleanPicture(std::string_view picture) const {
    const int colour = Colour(picture);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (Pixel(x, y) != colour) return false;
      }
    }
    return true;
  }
  int CountOf(int colour) const {
    int n = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) n += Pixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }

  bool Outline(int x1, int x2, int y1, int y2, int colour) const {
    for (int x = x1; x <= x2; ++x) {
      if (Pixel(x, y1) != colour || Pixel(x, y2) != colour) return false;
    }
    for (int y = y1; y <= y2; ++y) {
      if (Pixel(x1, y) != colour || Pixel(x2, y) != colour) return false;
    }
    return true;
  }
  // The highlight frame stands on the zone's bounds and just inside them, and nowhere
  // else: the rest of the screen holds no pixel of the frame colour.
  bool FramedExactly(const Zone& z) const {
    const int framePixels =
        2 * ((z.x2 - z.x1) + (z.y2 - z.y1)) + 2 * ((z.x2 - z.x1 - 2) + (z.y2 - z.y1 - 2));
    return Outline(z.x1, z.x2, z.y1, z.y2, kFrameColour) &&
           Outline(z.x1 + 1, z.x2 - 1, z.y1 + 1, z.y2 - 1, kFrameColour) &&
           CountOf(kFrameColour) == framePixels;
  }
  bool NoFrame() const { return CountOf(kFrameColour) == 0; }

  ::testing::AssertionResult PointerAt(int x, int y) const {
    const auto& frame = D().Frame();
    if (frame.pointerX == x && frame.pointerY == y) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pointer stands at (" << frame.pointerX << ", "
                                         << frame.pointerY << "), not (" << x << ", " << y << ")";
  }
  // Moved to two opposite corners of the screen, the pointer stops at the window's edges.
  ::testing::AssertionResult PointerConfinedTo(int minX, int maxX, int minY, int maxY) {
    D().MovePointer(0, 0);
    if (auto at = PointerAt(minX, minY); !at) return at << " after a move to (0, 0)";
    D().MovePointer(319, 199);
    if (auto at = PointerAt(maxX, maxY); !at) return at << " after a move to (319, 199)";
    return ::testing::AssertionSuccess();
  }

  // The character drawn in the fixture font with its lower-left corner at (x, y) in the
  // colour; ' ' for a cell without ink of that colour, '?' for anything else.
  char GlyphAt(int x, int y, int colour) const {
    const int top = y - fixture::kGlyphHeight + 1;
    auto ink = [&](int dx, int row) { return Pixel(x + dx, top + row) == colour; };
    if (!ink(0, 0) || !ink(4, 0) || !ink(0, 6) || !ink(4, 6)) {
      for (int row = 0; row < fixture::kGlyphHeight; ++row) {
        for (int dx = 0; dx < fixture::kGlyphWidth; ++dx) {
          if (ink(dx, row)) return '?';
        }
      }
      return ' ';
    }
    int code = 0;
    for (int row = 1; row <= 5; ++row) {
      if (ink(2, row)) code |= 1 << (row - 1);
    }
    if (ink(1, 2)) code |= 0x20;
    if (ink(1, 4)) code |= 0x40;
    return static_cast<char>(code);
  }
  // n characters of text from (x, y), trailing blanks dropped.
  std::string TextAt(int x, int y, int colour, int n) const {
    std::string text;
    for (int i = 0; i < n; ++i) text += GlyphAt(x + i * fixture::kGlyphWidth, y, colour);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  // The sounds played since the last call.
  std::vector<Sound> NewSounds() {
    std::vector<Sound> sounds;
    const auto& tunes = D().Tunes();
    for (; soundsSeen_ < tunes.size(); ++soundsSeen_)
      sounds.push_back(Classify(tunes[soundsSeen_]));
    return sounds;
  }

  test_support::WorkDir dir_;
  std::unique_ptr<headless::ScreenDriver> driver_;
  std::size_t soundsSeen_ = 0;
};

}  // namespace menu_fixture
