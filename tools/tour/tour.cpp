// tour: plays the game headless with a scripted player and writes a picture of every
// screen it passes, for the README and for reviewing the artwork.
//
//   tour <game folder> <output folder> [language]
//
// The game folder is the one the asset build lays out. The tour plays in a fresh copy of
// its libraries and word lists, so the folder's own score tables are never touched.
// Beside the pictures it writes digests.txt, a line per picture with a digest of what the
// player saw (palette indices and palette): a test compares it with the committed one, so
// a change that alters any screen by one pixel shows.
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/word_list_file.h"
#include "headless_driver/png_file.h"
#include "headless_driver/screen_driver.h"
#include "headless_driver/work_dir.h"
#include "pc_keys.h"
#include "player_folder.h"
#include "shell/startup.h"
#include "translation/translation.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kF1 = 59;

// The files the game reads; nothing else is copied into the tour's folder.
bool IsGameFile(const fs::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".FGI" || ext == ".WRD" || file.filename() == "FILES.EXE";
}

// A temporary work folder holding a copy of the game's files.
class TourFolder {
 public:
  // The libraries come in the chosen language, by the rule of the player's folder.
  explicit TourFolder(const fs::path& gameDir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir)) {
      if (entry.is_regular_file() && IsGameFile(entry.path())) {
        const fs::path name = entry.path().filename();
        fs::copy_file(host_common::ShippedLibrary(gameDir, translation::Language(), name.string()),
                      folder_.Path() / name);
      }
    }
  }

 private:
  test_support::WorkDir folder_;
};

class Tour {
 public:
  explicit Tour(fs::path outDir)
      : outDir_(std::move(outDir)),
        driver_([] { return RunProgram(std::vector<std::string_view>{}); }, Options()),
        digests_(outDir_ / "digests.txt") {
    if (!digests_) throw std::runtime_error("cannot write digests.txt");
  }

  headless::ScreenDriver& D() { return driver_; }

  // Writes the screen as the player sees it, pointer included.
  void Snap(const std::string& name) {
    const headless::RecordedFrame& frame = driver_.Frame();
    if (frame.pixels.empty()) throw std::runtime_error("nothing shown before " + name);
    std::vector<std::uint8_t> shown(320 * 200);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x)
        shown[y * 320 + x] = static_cast<std::uint8_t>(frame.ShownPixel(x, y));
    }
    const fs::path file = outDir_ / (name + ".png");
    if (!WritePng(file.string(), shown, frame.palette)) {
      throw std::runtime_error("cannot write " + file.string());
    }
    digests_ << name << ' ' << Digest(shown, frame.palette) << '\n';
    if (!digests_) throw std::runtime_error("cannot write digests.txt");
    std::printf("%s\n", file.string().c_str());
  }

  // A click held while the screen goes once round its polling loop, as a real one is.
  void Tap(int x, int y) {
    driver_.MovePointer(x, y);
    driver_.Host().QueueButton(0, true);
    driver_.Step();
    driver_.Step();
    driver_.Host().QueueButton(0, false);
    driver_.RunUntilIdle();
  }

 private:
  static headless::ScreenDriver::Options Options() {
    headless::ScreenDriver::Options options;
    options.timeOfDayHundredths = 4321;  // the same words on every tour
    return options;
  }

  // FNV-1a over the pixels and then the palette: enough to tell two pictures apart, and
  // the same on every machine (unlike the PNG bytes, which depend on the zlib version).
  static std::string Digest(const std::vector<std::uint8_t>& pixels,
                            const std::array<std::uint8_t, 768>& palette) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](std::uint8_t byte) {
      hash ^= byte;
      hash *= 1099511628211ull;
    };
    for (std::uint8_t byte : pixels) add(byte);
    for (std::uint8_t byte : palette) add(byte);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
  }

  fs::path outDir_;
  headless::ScreenDriver driver_;
  std::ofstream digests_;
};

// Letters to miss with: the rarest first, none of them in the word.
std::string Misses(const std::string& word, std::size_t count) {
  std::string misses;
  for (char c : std::string("zqxjkvwyfbgpmhcdulnrtsoiea")) {
    bool inWord = false;
    for (char w : word) inWord = inWord || std::tolower(static_cast<unsigned char>(w)) == c;
    if (!inWord) misses += c;
    if (misses.size() == count) break;
  }
  return misses;
}

void RunTour(Tour& tour) {
  headless::ScreenDriver& d = tour.D();
  if (d.Finished()) throw std::runtime_error("the game did not start: " + d.Terminal());

  // Main menu, its help and the quit question.
  d.MovePointer(80, 57);
  tour.Snap("main-menu");
  d.MovePointer(160, 182);
  d.Extended(kF1);
  tour.Snap("main-help-1");
  d.Key(pc_keys::kDown);
  tour.Snap("main-help-2");
  d.Key(pc_keys::kEsc);
  d.MovePointer(160, 70);  // through a gap, so the Leave zone gets its frame
  d.MovePointer(240, 157);
  d.Key(pc_keys::kEsc);
  tour.Snap("quit-dialog");
  d.Type("n");

  // Configuration: level 6, hints on, a name.
  tour.Tap(80, 57);
  tour.Tap(35, 135);
  d.MovePointer(60, 45);
  d.MovePointer(145, 135);
  tour.Snap("configuration");
  d.MovePointer(60, 45);
  d.Extended(kF1);
  tour.Snap("configuration-help-1");
  d.Key(pc_keys::kDown);
  tour.Snap("configuration-help-2");
  d.Key(pc_keys::kEsc);
  tour.Tap(150, 95);
  d.Type("ann");
  tour.Snap("name-entry");
  d.Key(pc_keys::kEnter);
  d.MovePointer(60, 45);

  // A game: one letter found, then misses until the word is lost.
  tour.Tap(145, 135);
  const std::string word = EntryWord(CurrentEntry());
  tour.Snap("play");
  d.Type(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(word.at(0))))));
  const std::string misses = Misses(word, 6);
  for (std::size_t i = 0; i < misses.size(); ++i) {
    d.Type(misses.substr(i, 1));
    if (i == 1 || i == 3) tour.Snap("play-" + std::to_string(i + 1) + "-misses");
  }
  tour.Snap("word-lost");
  d.Type("n");
  d.Key(pc_keys::kEsc);
  tour.Snap("leave-question");
  d.Type("y");
  tour.Snap("score-table");
  d.Key(pc_keys::kSpace);
  tour.Snap("main-menu-after-game");

  // The word list editor's menu for BASIC, its help, and the erase screen left with no.
  d.MovePointer(160, 70);  // through a gap, so the list's zone gets its frame
  tour.Tap(80, 82);
  d.MovePointer(160, 68);
  tour.Snap("word-list-menu");
  d.MovePointer(160, 80);
  d.Extended(kF1);
  tour.Snap("word-list-help-1");
  d.Key(pc_keys::kDown);
  tour.Snap("word-list-help-2");
  d.Key(pc_keys::kEsc);
  d.MovePointer(160, 80);
  d.MovePointer(160, 93);
  tour.Snap("word-list-menu-erase");
  tour.Tap(160, 93);
  d.MovePointer(160, 100);
  tour.Snap("erase-list");
  tour.Tap(160, 67);
  tour.Snap("erase-question");
  d.Type("n");
  tour.Snap("word-list-menu-after-erase");
  d.MovePointer(160, 80);  // Esc counts only where no zone under the pointer takes the pass
  d.Key(pc_keys::kEsc);
  tour.Snap("main-menu-after-word-lists");
  d.Type("y");
  if (!d.Finished() || d.ExitCode() != 0) throw std::runtime_error("the game did not end");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: tour <game folder> <output folder> [language]\n");
    return 2;
  }
  // English unless a language is named: the committed digests are of the English screens.
  if (argc == 4 && !translation::SetLanguage(argv[3])) {
    std::fprintf(stderr, "tour: no catalogue of the language %s\n", argv[3]);
    return 2;
  }
  try {
    const fs::path gameDir = fs::absolute(argv[1]);
    const fs::path outDir = fs::absolute(argv[2]);
    fs::create_directories(outDir);
    TourFolder folder(gameDir);
    Tour tour(outDir);
    RunTour(tour);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tour: %s\n", e.what());
    return 1;
  }
  return 0;
}
