// The player's own folder: where it is, and how the shipped files come into it.
#include "player_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "headless_driver/work_dir.h"
#include "pending_file.h"

namespace host_common {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// By the mode bits: a test may run as root, for whom every file is writable.
bool OwnerWritable(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_write) != fs::perms::none;
}

TEST(PlayerFolderFor, FollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/data", "/home/ann", "/data/wordgallows"},
      {nullptr, "/home/ann", "/home/ann/.local/share/wordgallows"},
      {"", "/home/ann", "/home/ann/.local/share/wordgallows"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/wordgallows"},
      {nullptr, nullptr, ""},
      {"relative", "also/relative", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerFolderFor(c.xdg, c.home), fs::path(c.folder))
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(ReadStarterNote, TakesEveryNonEmptyLine) {
  EXPECT_EQ(ReadStarterNote(""), std::set<std::string>{});
  EXPECT_EQ(ReadStarterNote("BASIC.WRD\nMISC1.WRD\n"),
            (std::set<std::string>{"BASIC.WRD", "MISC1.WRD"}));
  // An older launcher appended to the note: doubles, blank lines and a last line without
  // its line end.
  EXPECT_EQ(ReadStarterNote("\nBASIC.WRD\n\nBASIC.WRD\nMISC1.WRD"),
            (std::set<std::string>{"BASIC.WRD", "MISC1.WRD"}));
}

class RefreshPlayerFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(shipped_);
    for (const std::string_view name : kGameLibraries)
      Write(shipped_ / name, std::string(name) + " v2");
    Write(shipped_ / "BASIC.WRD", "starter basic");
    Write(shipped_ / "MISC1.WRD", "starter misc1");
  }

  std::string Refresh(std::string_view language = "en") {
    return RefreshPlayerFolder(shipped_, player_, language);
  }

  test_support::WorkDir work_;
  fs::path shipped_ = work_.Path() / "shipped";
  // Not there yet: the first start makes it.
  fs::path player_ = work_.Path() / "data" / "wordgallows";
};

TEST_F(RefreshPlayerFolderTest, AFirstStartGetsEverythingAndNothingElse) {
  Write(shipped_ / "wordgallows", "the program");
  Write(shipped_ / "BASIC.SCO", "scores played in the build folder");
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(Read(player_ / "PCXLIB.FGI"), "PCXLIB.FGI v2");
  EXPECT_EQ(Read(player_ / "FILES.EXE"), "FILES.EXE v2");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "starter basic");
  EXPECT_EQ(Read(player_ / "MISC1.WRD"), "starter misc1");
  EXPECT_FALSE(fs::exists(player_ / "wordgallows"));
  EXPECT_FALSE(fs::exists(player_ / "BASIC.SCO"));
  // Nothing half-written is left behind: only the files and the note.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(player_)) {
    ++files;
    EXPECT_TRUE(entry.path().filename() == kStarterNote ||
                entry.path().filename().string()[0] != '.')
        << entry.path();
  }
  EXPECT_EQ(files, 7);
}

TEST_F(RefreshPlayerFolderTest, LibrariesAreBroughtUpToDateListsAndScoresAreNeverOverwritten) {
  fs::create_directories(player_);
  Write(player_ / "PCXLIB.FGI", "pictures v1");
  Write(player_ / "BASIC.WRD", "the player's own words");
  Write(player_ / "BASIC.SCO", "scores");
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(Read(player_ / "PCXLIB.FGI"), "PCXLIB.FGI v2");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "the player's own words");
  EXPECT_EQ(Read(player_ / "BASIC.SCO"), "scores");
  // Noted as handed out: a list the player later erases does not come back.
  fs::remove(player_ / "BASIC.WRD");
  EXPECT_EQ(Refresh(), "");
  EXPECT_FALSE(fs::exists(player_ / "BASIC.WRD"));
}

TEST_F(RefreshPlayerFolderTest, AnErasedStarterListStaysErasedAndANewOneArrives) {
  EXPECT_EQ(Refresh(), "");
  fs::remove(player_ / "MISC1.WRD");
  Write(shipped_ / "MISC2.WRD", "starter misc2");
  EXPECT_EQ(Refresh(), "");
  EXPECT_FALSE(fs::exists(player_ / "MISC1.WRD"));
  EXPECT_EQ(Read(player_ / "MISC2.WRD"), "starter misc2");
  EXPECT_EQ(ReadStarterNote(Read(player_ / kStarterNote)),
            (std::set<std::string>{"BASIC.WRD", "MISC1.WRD", "MISC2.WRD"}));
}

TEST_F(RefreshPlayerFolderTest, AnOlderVersionsFolderIsTakenOverAsItIs) {
  // The shape an install of an older version left: the program, the libraries, starter
  // lists the teacher has since edited, scores, and a note the old launcher appended to.
  fs::create_directories(player_);
  Write(player_ / "wordgallows", "old program");
  Write(player_ / "ANIMATE.FGI", "ANIMATE.FGI v1");
  Write(player_ / "BASIC.WRD", "edited by the teacher");
  Write(player_ / "BASIC.SCO", "scores");
  Write(player_ / kStarterNote, "BASIC.WRD\nMISC1.WRD");
  fs::permissions(player_ / "ANIMATE.FGI", fs::perms::owner_read);
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "edited by the teacher");
  EXPECT_EQ(Read(player_ / "BASIC.SCO"), "scores");
  EXPECT_EQ(Read(player_ / "wordgallows"), "old program");
  EXPECT_FALSE(fs::exists(player_ / "MISC1.WRD"));  // erased under the old launcher
  EXPECT_EQ(Read(player_ / "ANIMATE.FGI"), "ANIMATE.FGI v2");
  EXPECT_TRUE(OwnerWritable(player_ / "ANIMATE.FGI"));
}

TEST_F(RefreshPlayerFolderTest, ThePicturesComeInTheLanguageTheGameStartsIn) {
  fs::create_directories(shipped_ / "de");
  Write(shipped_ / "de" / "PCXLIB.FGI", "Bilder");
  // A folder, not a file, under a language's library name is not a library.
  fs::create_directories(shipped_ / "nl" / "PCXLIB.FGI");
  struct Case {
    const char* language;
    const char* pictures;
  };
  const Case cases[] = {
      {"de", "Bilder"},
      {"en", "PCXLIB.FGI v2"},  // English has no folder of its own
      {"fr", "PCXLIB.FGI v2"},  // a language shipped without pictures of its own
      {"nl", "PCXLIB.FGI v2"},
      {"", "PCXLIB.FGI v2"},
      {"../shipped/de", "PCXLIB.FGI v2"},  // names no folder outside the languages'
      {"de", "Bilder"},                    // and back: each start lays its language's pictures
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Refresh(c.language), "") << c.language;
    EXPECT_EQ(Read(player_ / "PCXLIB.FGI"), c.pictures) << c.language;
    // Only the pictures are drawn per language.
    EXPECT_EQ(Read(player_ / "ANIMATE.FGI"), "ANIMATE.FGI v2") << c.language;
    EXPECT_FALSE(fs::exists(player_ / "de")) << c.language;
  }
}

TEST_F(RefreshPlayerFolderTest, AChangeOfLanguageLeavesTheListsAndScoresAlone) {
  fs::create_directories(shipped_ / "de");
  Write(shipped_ / "de" / "PCXLIB.FGI", "Bilder");
  EXPECT_EQ(Refresh("en"), "");
  Write(player_ / "BASIC.WRD", "the player's own words");
  Write(player_ / "BASIC.SCO", "scores");
  fs::remove(player_ / "MISC1.WRD");
  EXPECT_EQ(Refresh("de"), "");
  EXPECT_EQ(Read(player_ / "PCXLIB.FGI"), "Bilder");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "the player's own words");
  EXPECT_EQ(Read(player_ / "BASIC.SCO"), "scores");
  EXPECT_FALSE(fs::exists(player_ / "MISC1.WRD"));
}

TEST_F(RefreshPlayerFolderTest, AnUnchangedLibraryIsNotWrittenAgain) {
  EXPECT_EQ(Refresh(), "");
  const fs::file_time_type earlier =
      fs::last_write_time(player_ / "PCXLIB.FGI") - std::chrono::hours(1);
  fs::last_write_time(player_ / "PCXLIB.FGI", earlier);
  EXPECT_EQ(Refresh(), "");
  EXPECT_EQ(fs::last_write_time(player_ / "PCXLIB.FGI"), earlier);
}

TEST_F(RefreshPlayerFolderTest, ReadOnlyShippedFilesArriveWritable) {
  // Installed under /usr, the shipped files are read-only; the game takes a read-only
  // file for a missing one.
  fs::permissions(shipped_ / "BASIC.WRD", fs::perms::owner_read);
  fs::permissions(shipped_ / "FONTLIB.FGI", fs::perms::owner_read);
  EXPECT_EQ(Refresh(), "");
  EXPECT_TRUE(OwnerWritable(player_ / "BASIC.WRD"));
  EXPECT_TRUE(OwnerWritable(player_ / "FONTLIB.FGI"));
}

TEST_F(RefreshPlayerFolderTest, ADanglingLinkInPlaceOfAListIsNotWrittenThrough) {
  fs::create_directories(player_);
  fs::create_symlink(work_.Path() / "elsewhere.WRD", player_ / "BASIC.WRD");
  EXPECT_EQ(Refresh(), "");
  EXPECT_FALSE(fs::exists(work_.Path() / "elsewhere.WRD"));
  EXPECT_TRUE(fs::is_symlink(player_ / "BASIC.WRD"));
}

TEST_F(RefreshPlayerFolderTest, FailuresAreReportedAndTheOtherFilesStillArrive) {
  fs::create_directories(player_ / "PCXLIB.FGI" / "inside");  // a folder where a library belongs
  fs::remove(shipped_ / "FONTLIB.FGI");
  const std::string failed = Refresh();
  EXPECT_NE(failed.find("PCXLIB.FGI"), std::string::npos) << failed;
  EXPECT_NE(failed.find("FONTLIB.FGI"), std::string::npos) << failed;
  EXPECT_EQ(Read(player_ / "ANIMATE.FGI"), "ANIMATE.FGI v2");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "starter basic");
  EXPECT_EQ(RefreshPlayerFolder(work_.Path() / "nowhere", player_, "en").find("cannot read"), 0u);
}

TEST_F(RefreshPlayerFolderTest, TheShippedFolderIsNeverTakenForThePlayers) {
  Write(shipped_ / "BASIC.SCO", "scores");
  const std::string failed = RefreshPlayerFolder(shipped_, shipped_ / ".." / "shipped", "en");
  EXPECT_NE(failed.find("same folder"), std::string::npos) << failed;
  EXPECT_FALSE(fs::exists(shipped_ / kStarterNote));
}

// A shipped folder with German and French lists of their own beside the English ones.
class LanguageStarterListsTest : public RefreshPlayerFolderTest {
 protected:
  void SetUp() override {
    RefreshPlayerFolderTest::SetUp();
    fs::create_directories(shipped_ / "de");
    Write(shipped_ / "de" / "BASIC.WRD", "german basic");
    Write(shipped_ / "de" / "ADVCD.WRD", "german advcd");
    fs::create_directories(shipped_ / "fr");
    Write(shipped_ / "fr" / "BASIC.WRD", "french basic");
  }

  std::string RefreshIn(std::string_view language) {
    return RefreshPlayerFolder(shipped_, player_, language);
  }
};

TEST_F(LanguageStarterListsTest, ANewFolderGetsTheListsOfTheLanguageItStartsIn) {
  struct Case {
    const char* language;
    const char* basic;
    const char* advcd;  // "" when the folder gets none
  };
  const Case cases[] = {
      {"de", "german basic", "german advcd"},
      {"de_AT", "german basic", "german advcd"},  // the language's lists serve its regions
      {"fr", "french basic", ""},                 // the English ones where it has none
      {"en", "starter basic", ""},
      {"", "starter basic", ""},
      {"es", "starter basic", ""},  // a language without lists of its own
      // Codes that are not plain language codes never lead into a folder.
      {"de/..", "starter basic", ""},
      {"../shipped/de", "starter basic", ""},
      {"de_", "starter basic", ""},
      {".", "starter basic", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    fs::remove_all(player_);
    EXPECT_EQ(RefreshIn(c.language), "");
    EXPECT_EQ(Read(player_ / "BASIC.WRD"), c.basic);
    EXPECT_EQ(Read(player_ / "MISC1.WRD"), "starter misc1");
    EXPECT_EQ(fs::exists(player_ / "ADVCD.WRD"), c.advcd[0] != '\0');
    if (c.advcd[0] != '\0') {
      EXPECT_EQ(Read(player_ / "ADVCD.WRD"), c.advcd);
    }
    // The language's folder itself never comes into the player's.
    EXPECT_FALSE(fs::exists(player_ / "de"));
  }
}

TEST_F(LanguageStarterListsTest, AStartInAnotherLanguageLaterHandsOutNothingAgain) {
  EXPECT_EQ(RefreshIn("fr"), "");
  fs::remove(player_ / "BASIC.WRD");  // erased by the player
  EXPECT_EQ(RefreshIn("de"), "");
  EXPECT_FALSE(fs::exists(player_ / "BASIC.WRD"));
  EXPECT_EQ(Read(player_ / "MISC1.WRD"), "starter misc1");
  // A list the French start never had is new to the folder, and comes in the language of
  // this start, as any list a later version brings.
  EXPECT_EQ(Read(player_ / "ADVCD.WRD"), "german advcd");
}

TEST_F(LanguageStarterListsTest, AnExistingFolderIsNeverTouched) {
  fs::create_directories(player_);
  Write(player_ / "BASIC.WRD", "the class's words");
  Write(player_ / kStarterNote, "BASIC.WRD\nADVCD.WRD\nMISC1.WRD\n");
  EXPECT_EQ(RefreshIn("de"), "");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "the class's words");
  EXPECT_FALSE(fs::exists(player_ / "ADVCD.WRD"));
  EXPECT_FALSE(fs::exists(player_ / "MISC1.WRD"));
}

TEST_F(LanguageStarterListsTest, AFileInPlaceOfTheLanguagesFolderLeavesTheEnglishLists) {
  fs::remove_all(shipped_ / "de");
  Write(shipped_ / "de", "a file where the folder belongs");
  EXPECT_EQ(RefreshIn("de"), "");
  EXPECT_EQ(Read(player_ / "BASIC.WRD"), "starter basic");
}

TEST(ReplaceFile, GivesTheNewBytesInAFileItsOwnerCanWrite) {
  test_support::WorkDir work;
  const fs::path file = work.Path() / "LIST.WRD";
  Write(file, "old");
  fs::permissions(file, fs::perms::owner_read);
  std::string error;
  ASSERT_TRUE(ReplaceFile(file.string(), std::string("new bytes"), error)) << error;
  EXPECT_EQ(Read(file), "new bytes");
  EXPECT_TRUE(OwnerWritable(file));
  EXPECT_FALSE(
      ReplaceFile((work.Path() / "nowhere" / "LIST.WRD").string(), std::string("x"), error));
  EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

TEST(ReplaceFile, MakesANewFileItsOwnersWhateverTheUmask) {
  // The browser's file system reports a umask of 0777; a new file must still be the
  // owner's to write.
  test_support::WorkDir work;
  const mode_t saved = ::umask(0777);
  std::string error;
  const bool replaced =
      ReplaceFile((work.Path() / "NEW.WRD").string(), std::string("words"), error);
  ::umask(saved);
  ASSERT_TRUE(replaced) << error;
  EXPECT_EQ(Read(work.Path() / "NEW.WRD"), "words");
  EXPECT_TRUE(OwnerWritable(work.Path() / "NEW.WRD"));
}

}  // namespace
}  // namespace host_common
