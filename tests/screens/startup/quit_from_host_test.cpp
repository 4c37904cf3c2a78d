// The player closes the window in the middle of things: the program ends at once with exit
// code 0, and no file of the game folder is written, made or removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "game_main.h"
#include "headless_driver/screen_driver.h"
#include "headless_driver/work_dir.h"
#include "support/fixture_libraries.h"

namespace {

using headless::HeadlessHost;
using headless::ScreenDriver;

// Every file of the working folder with its bytes.
std::map<std::string, std::string> FolderContents() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

void WriteWordList(const char* name) {
  std::ofstream out(name, std::ios::binary);
  for (const char* word : {"gallows", "rope", "letter"}) {
    WordEntry entry;
    SetEntryWord(entry, word);
    SetEntryHint(entry, "a word");
    out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
}

struct QuitCase {
  const char* where;
  std::function<void(ScreenDriver&)> reach;  // from the main menu
  bool atMenu = false;
};

TEST(QuitFromHost, ClosingTheWindowEndsTheGameWithZeroAndSavesNothing) {
  const QuitCase cases[] = {
      {"at the main menu", [](ScreenDriver&) {}, true},
      {"in play, after a letter",
       [](ScreenDriver& d) {
         d.Click(80, 57);    // configuration
         d.Click(145, 135);  // play
         d.Type("e");
       }},
      {"in the editor, while a word is typed",
       [](ScreenDriver& d) {
         d.Click(80, 82);   // the BASIC list
         d.Click(160, 68);  // add words: the list file is open
         d.Type("abc");
         EXPECT_NE(d.TextRow(10).find("abc"), std::string::npos) << d.TextRow(10);
       }},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.where);
    test_support::WorkDir dir;
    WriteFixtureGameFiles();
    WriteWordList("BASIC.WRD");
    const std::map<std::string, std::string> before = FolderContents();

    ScreenDriver d([](HeadlessHost& host) {
      char program[] = "wordgallows", soundOff[] = "n";
      char* argv[] = {program, soundOff, nullptr};
      return GameMain(host, 2, argv);
    });
    const std::vector<std::uint8_t> menu = d.Frame().pixels;
    c.reach(d);
    ASSERT_FALSE(d.Finished());
    EXPECT_EQ(d.Frame().pixels == menu, c.atMenu) << "the screen reached";

    d.Host().CloseWindow();
    d.MovePointer(10, 10);  // the program polls again, and learns of it there

    ASSERT_TRUE(d.Finished());
    EXPECT_EQ(d.ExitCode(), 0);
    EXPECT_EQ(FolderContents(), before);
  }
}

}  // namespace
