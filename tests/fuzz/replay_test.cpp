// Replays every committed fuzz corpus file through its target's entry function, so the
// cases the fuzzers found stay fixed in every test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "fuzz_entries.h"

namespace {

namespace fs = std::filesystem;

fs::path CorpusFolder(const char* target) {
  const char* source = std::getenv("GAME_SOURCE_DIR");
  return fs::path(source ? source : ".") / "tests" / "fuzz" / "corpus" / target;
}

struct Target {
  const char* name;
  void (*entry)(const std::uint8_t*, std::size_t);
};

// Names the case by its target in test listings.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class CorpusReplay : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryFileRunsCleanly) {
  const fs::path folder = CorpusFolder(GetParam().name);
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  int files = 0;
  for (const auto& file : fs::directory_iterator(folder)) {
    std::ifstream in(file.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    SCOPED_TRACE(file.path().filename().string());
    GetParam().entry(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GT(files, 0) << "the corpus of " << GetParam().name << " is empty";
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values(Target{"library_lookup", FuzzLibraryLookup},
                                           Target{"pcx", FuzzPcx},
                                           Target{"gif", FuzzGif},
                                           Target{"flic", FuzzFlic},
                                           Target{"pixel_runs", FuzzPixelRuns},
                                           Target{"font", FuzzFont},
                                           Target{"score_records", FuzzScoreRecords},
                                           Target{"word_records", FuzzWordRecords}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
