// Replays every committed fuzz corpus file through its target's entry function, so the
// cases the fuzzers found stay fixed in every test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "file_entries.h"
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

const Target kTargets[] = {
    {"library_lookup", FuzzLibraryLookup},
    {"pcx", FuzzPcx},
    {"gif", FuzzGif},
    {"flic", FuzzFlic},
    {"pixel_runs", FuzzPixelRuns},
    {"font", FuzzFont},
    {"score_records", FuzzScoreRecords},
    {"word_records", FuzzWordRecords},
    {"library_file", FuzzLibraryFile},
    {"font_library", FuzzFontLibrary},
    {"score_table_file", FuzzScoreTableFile},
    {"word_list_file", FuzzWordListFile},
    {"wordtool_import", FuzzWordtoolImport},
    {"wordtool_list_commands", FuzzWordtoolListCommands},
#ifdef FUZZ_WITH_FGI
    {"fgi_tool", FuzzFgiTool},
#endif
};

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
