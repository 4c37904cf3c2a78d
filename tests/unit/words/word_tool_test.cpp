// The word list tool: what import accepts and rejects, that a rejected import leaves
// everything as it was, export and import round trips, and what check reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "fold_text.h"
#include "headless_driver/work_dir.h"
#include "support/fixture_kit.h"
#include "support/param_name.h"
#include "tool_run.h"
#include "word_tool.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Every file in the work folder, to show that nothing was left behind.
std::vector<std::string> FolderContents() {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(".")) names.push_back(item.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A word list file made byte by byte, not by the tool, for check and export.
WordEntry RawEntry(const std::string& word, const std::string& hint) {
  WordEntry entry;
  SetEntryWord(entry, word);
  SetEntryHint(entry, hint);
  return entry;
}

void WriteList(const std::string& path, const std::vector<WordEntry>& entries) {
  std::ofstream file(path, std::ios::binary);
  for (const WordEntry& entry : entries) {
    file.write(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
}

std::vector<std::pair<std::string, std::string>> LoadWithGameReading(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> entries;
  const int count = OpenWordList(path);
  for (int n = 0; n < count; ++n) {
    ReadWordEntry(n);
    entries.emplace_back(EntryWord(CurrentEntry()), EntryHint(CurrentEntry()));
  }
  CloseWordList();
  return entries;
}

struct BadLine {
  const char* what;
  const char* line;
  const char* message;
};

const BadLine kBadLines[] = {
    {"no tab", "giraffe The animal with the longest neck", "missing tab"},
    {"empty word", "\tA hint without its word", "the word is empty"},
    // Spaces, hyphens, apostrophes and the letters of the European languages are kept;
    // a sign, a digit or a letter the fonts lack is not.
    {"a sign", "c++\tA language", "the word \"c++\" has \"+\" at column 2"},
    {"digit", "b4\tEarlier", "the word \"b4\" has \"4\" at column 2"},
    {"a letter the fonts lack", "x\xC7\x8E\tPinyin",
     "the word \"x\xC7\x8E\" has \"\xC7\x8E\" at column 2"},
    // Columns count characters, not bytes, and start where the line starts.
    {"a sign after an accent", "  na\xC3\xAFve!\tA simple soul",
     "the word \"na\xC3\xAFve!\" has \"!\" at column 8"},
    {"not UTF-8", "caf\xE9\tA coffee shop",
     "the word \"caf\\xE9\" has byte 0xE9 (the file is not UTF-8"},
    {"capital duplicate", "Apple\tAgain", "the word \"apple\" is already on line 1"},
    {"26 letters", "abcdefghijklmnopqrstuvwxyz\tToo long",
     "the word \"abcdefghijklmnopqrstuvwxyz\" takes 26 bytes; the word field holds 25"},
    {"13 letters of two bytes",
     "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3"
     "\xA4\xC3\xA4\tToo long",
     "the word "
     "\"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4"
     "\xC3\xA4\xC3\xA4\" takes 26 bytes; the word field holds 25"},
    {"blank marker", "blank\tNot a word", "the word \"blank\" marks an entry left empty"},
    {"hint of 44", "owl\tAbcdefghij abcdefghij abcdefghij abcdefghijk",
     "the hint takes 44 bytes; at most 43 fit"},
    {"a sign in the hint",
     "cafe\tCaf\xC3\xA9 \xE2\x82\xAC"
     "2",
     "the hint has \"\xE2\x82\xAC\" at column 11"},
    {"second tab", "cat\tA pet\tthat purrs", "the hint has a tab at column 10"},
    {"duplicate", "apple\tAgain", "the word \"apple\" is already on line 1"},
};

void PrintTo(const BadLine& bad, std::ostream* os) { *os << bad.what; }

class ImportRejects : public ::testing::TestWithParam<BadLine> {
 protected:
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

// With --strict a teacher's own file is written whole or not at all, as it stands.
TEST_P(ImportRejects, StrictlyReportsTheLineAndWritesNothing) {
  const BadLine& bad = GetParam();
  WriteFile("words.txt", std::string("apple\tA crunchy fruit\n") + bad.line + "\nzebra\tStripes\n");

  const ToolRun run = RunTool({"import", "--strict", "words.txt", "BASIC.WRD"});

  EXPECT_EQ(run.status, kToolProblemsFound);
  EXPECT_THAT(run.out, HasSubstr(std::string("words.txt:2: error: ") + bad.message));
  EXPECT_THAT(run.out, HasSubstr("1 line needs fixing; nothing was written"));
  EXPECT_THAT(run.out, Not(HasSubstr("words.txt:1:")));
  EXPECT_THAT(run.out, Not(HasSubstr("words.txt:3:")));
  EXPECT_THAT(run.out, Not(HasSubstr("were written")));
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"words.txt"});
}

// Without it, the line is left out (or its hint mended) and the rest is written.
TEST_P(ImportRejects, OtherwiseLeavesOutOrMendsTheLineAndWritesTheRest) {
  const BadLine& bad = GetParam();
  WriteFile("words.txt", std::string("apple\tA crunchy fruit\n") + bad.line + "\nzebra\tStripes\n");

  const ToolRun run = RunTool({"import", "words.txt", "BASIC.WRD"});

  EXPECT_EQ(run.status, kToolDone);
  EXPECT_THAT(run.out, HasSubstr("words.txt:2: "));
  EXPECT_THAT(run.out, HasSubstr("3 lines: "));
  const auto written = LoadWithGameReading("BASIC.WRD");
  ASSERT_GE(written.size(), 2u);
  EXPECT_EQ(written.front().first, "apple");
  EXPECT_EQ(written.back().first, "zebra");
}

INSTANTIATE_TEST_SUITE_P(BadLines, ImportRejects, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return test_support::ParamName(info.param.what); });

class WordTool : public ::testing::Test {
 protected:
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_F(WordTool, RejectedImportLeavesAnExistingListAsItWas) {
  WriteList("BASIC.WRD", {RawEntry("cat", "A pet that purrs")});
  const std::string before = ReadFile("BASIC.WRD");
  WriteFile("words.txt", "dog\tBarks\nDog\tBarks too\nx\t\n\nowl hoots\n");

  const ToolRun run = RunTool({"import", "--strict", "words.txt", "BASIC.WRD"});

  EXPECT_EQ(run.status, kToolProblemsFound);
  EXPECT_THAT(run.out, HasSubstr("words.txt:2: error: "));
  EXPECT_THAT(run.out, HasSubstr("words.txt:5: error: missing tab"));
  EXPECT_THAT(run.out,
              HasSubstr("2 lines need fixing; nothing was written and BASIC.WRD is unchanged"));
  EXPECT_EQ(ReadFile("BASIC.WRD"), before);
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"BASIC.WRD", "words.txt"}));
}

TEST_F(WordTool, ImportWithoutAnyWordWritesNothing) {
  WriteFile("words.txt", "# only a comment\n\n   \n");
  const ToolRun run = RunTool({"import", "words.txt", "BASIC.WRD"});
  EXPECT_EQ(run.status, kToolProblemsFound);
  EXPECT_THAT(run.out, HasSubstr("no words found (blank lines and lines starting with # are "
                                 "skipped); nothing was written"));
  EXPECT_FALSE(fs::exists("BASIC.WRD"));
}

TEST_F(WordTool, ImportTakesTextFromAnyEditorAndRoundTripsThroughExport) {
  const std::string longest = "abcdefghijklmnopqr";                            // 18 letters
  const std::string fullHint = "Abcdefghij abcdefghij abcdefghij abcdefghij";  // 43 characters
  WriteFile("words.txt",
            "\xEF\xBB\xBF# Our class words, saved by an editor on Windows\r\n"
            "apple\tA crunchy fruit\r\n"
            "  zebra  \t  Stripes, black and white  \n"
            "\n"
            "   # an indented comment\n"
            "owl\t\n" +
                longest + "\t" + fullHint);  // the last line has no line end

  const ToolRun imported = RunTool({"import", "words.txt", "BASIC.WRD"});
  ASSERT_EQ(imported.status, kToolDone) << imported.err;
  EXPECT_THAT(imported.out, HasSubstr("BASIC.WRD: 4 words were written"));
  EXPECT_THAT(imported.out,
              HasSubstr("words.txt:6: no hint; the game will show \"No hint was entered.\""));
  EXPECT_THAT(imported.out, HasSubstr("words.txt: 4 lines: 4 kept as they were"));

  // The game's own reading sees exactly the words, with the empty hint filled in.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"apple", "A crunchy fruit"},
      {"zebra", "Stripes, black and white"},
      {"owl", std::string(kNoHint)},
      {longest, fullHint}};
  EXPECT_EQ(fs::file_size("BASIC.WRD"), 4u * kWordEntrySize);
  EXPECT_EQ(LoadWithGameReading("BASIC.WRD"), expected);

  const ToolRun exported = RunTool({"export", "BASIC.WRD", "again.txt"});
  ASSERT_EQ(exported.status, kToolDone) << exported.err;
  const ToolRun reimported = RunTool({"import", "again.txt", "ADVCD.WRD"});
  ASSERT_EQ(reimported.status, kToolDone) << reimported.err;
  EXPECT_EQ(ReadFile("ADVCD.WRD"), ReadFile("BASIC.WRD"));

  // Without a file name the text goes to standard output.
  const ToolRun shown = RunTool({"export", "BASIC.WRD"});
  EXPECT_EQ(shown.status, kToolDone);
  EXPECT_EQ(shown.out, ReadFile("again.txt"));
  EXPECT_THAT(shown.out, HasSubstr("apple\tA crunchy fruit\nzebra\tStripes, black and white\n"));
}

TEST_F(WordTool, ImportReplacesAnExistingListAndKeepsItsPermissions) {
  WriteList("BASIC.WRD", {RawEntry("cat", "A pet"), RawEntry("dog", "Another pet")});
  ::chmod("BASIC.WRD", 0640);
  WriteFile("words.txt", "owl\tHoots at night\n");

  ASSERT_EQ(RunTool({"import", "words.txt", "BASIC.WRD"}).status, kToolDone);

  EXPECT_EQ(LoadWithGameReading("BASIC.WRD"),
            (std::vector<std::pair<std::string, std::string>>{{"owl", "Hoots at night"}}));
  EXPECT_EQ(fs::status("BASIC.WRD").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"BASIC.WRD", "words.txt"}));
}

TEST_F(WordTool, ImportWarnsAboutAHintThatGivesTheWordAwayButTakesIt) {
  WriteFile("words.txt", "cat\tA Cat is a pet\n");
  const ToolRun run = RunTool({"import", "words.txt", "BASIC.WRD"});
  EXPECT_EQ(run.status, kToolDone);
  EXPECT_THAT(run.out, HasSubstr("words.txt:1: the hint spells out the word \"cat\""));
  EXPECT_EQ(fs::file_size("BASIC.WRD"), static_cast<std::uintmax_t>(kWordEntrySize));
}

TEST_F(WordTool, NeitherCommandWritesOverItsOwnInput) {
  WriteFile("words.txt", "owl\tHoots\n");
  EXPECT_EQ(RunTool({"import", "words.txt", "./words.txt"}).status, kToolFailed);
  EXPECT_EQ(ReadFile("words.txt"), "owl\tHoots\n");

  WriteList("BASIC.WRD", {RawEntry("owl", "Hoots")});
  const std::string list = ReadFile("BASIC.WRD");
  EXPECT_EQ(RunTool({"export", "BASIC.WRD", "BASIC.WRD"}).status, kToolFailed);
  EXPECT_EQ(ReadFile("BASIC.WRD"), list);
}

TEST_F(WordTool, ExportKeepsBlankEntriesAsCommentsAndTheLinesIntact) {
  WriteList("LIST.WRD", {RawEntry("cat", "A pet"), RawEntry("blank", "Left empty"),
                         RawEntry("", "No word at all"), RawEntry("Dog", "Tab\there"),
                         RawEntry("owl", "Line\nbreak")});

  const ToolRun run = RunTool({"export", "LIST.WRD"});

  EXPECT_EQ(run.status, kToolDone);
  EXPECT_THAT(run.out, HasSubstr("\ncat\tA pet\n"));
  EXPECT_THAT(run.out, HasSubstr("\n# entry 2 is blank and never played; its hint: Left empty\n"));
  EXPECT_THAT(run.out,
              HasSubstr("\n# entry 3 is blank and never played; its hint: No word at all\n"));
  EXPECT_THAT(run.out, HasSubstr("\nDog\tTab?here\n"));
  EXPECT_THAT(run.out, HasSubstr("\nowl\tLine?break\n"));
  EXPECT_THAT(run.err, HasSubstr("entry 4: the word \"Dog\" has \"D\""));
  EXPECT_THAT(run.err, HasSubstr("entry 5: control characters"));
}

// Whether an entry can be won is the game's rule (win_rule_test.cpp holds the two side by
// side); what the game reads differently from what was meant is a note.
TEST_F(WordTool, CheckListsEveryEntryTheGameNeverPlaysAndNotesTheRest) {
  WordEntry longWordByte = RawEntry("cat", "Fine hint");
  longWordByte.wordLength = 30;
  WordEntry longHintByte = RawEntry("dog", "Hint");
  longHintByte.hintLength = 50;
  WriteList("LIST.WRD", {RawEntry("cat", "A pet that purrs"),         // 1: fine
                         RawEntry("Cat", "A capital"),                // 2: fine
                         RawEntry("ice cream", "A space"),            // 3: the space shown
                         RawEntry("abcdefghijklmnopqrs", "19"),       // 4: drawn closer together
                         RawEntry("blank", "The editor's marker"),    // 5
                         RawEntry("", "Empty"),                       // 6
                         longWordByte,                                // 7
                         longHintByte,                                // 8
                         RawEntry("42", "No letter"),                 // 9
                         RawEntry("Ap3le", "Typed in the editor")});  // 10

  const ToolRun run = RunTool({"check", "LIST.WRD"});

  EXPECT_EQ(run.status, kToolProblemsFound);
  EXPECT_THAT(run.out, Not(HasSubstr("entry 1:")));
  EXPECT_THAT(run.out, Not(HasSubstr("entry 2:")));
  EXPECT_THAT(run.out, HasSubstr("entry 3: note: the word \"ice cream\" has \" \", which the board "
                                 "has no letter for; the game shows it from the start"));
  EXPECT_THAT(run.out, Not(HasSubstr("entry 4:")));
  EXPECT_THAT(run.out, HasSubstr("entry 5: the word \"blank\" marks an entry left empty in the "
                                 "editor; the game never plays it"));
  EXPECT_THAT(run.out, HasSubstr("entry 6: the word is empty; the game never plays it"));
  EXPECT_THAT(run.out, HasSubstr("entry 7: note: the word's length byte says 30"));
  EXPECT_THAT(run.out, HasSubstr("entry 8: note: the hint's length byte says 50"));
  EXPECT_THAT(run.out,
              HasSubstr("entry 9: the word \"42\" has no letter a to z to find on the board"));
  EXPECT_THAT(run.out, HasSubstr("entry 10: note: the word \"Ap3le\" has \"3\""));
  EXPECT_THAT(run.out, HasSubstr("LIST.WRD: 10 entries, 3 cannot be won"));
}

TEST_F(WordTool, CheckOfPlayableListsAndOfListsTheGameCannotUse) {
  WriteList("GOOD.WRD", {RawEntry("cat", "A pet"), RawEntry("owl", "Hoots")});
  // A stray tail after the last whole entry is ignored by the game, so it is only a note.
  WriteFile("TAIL.WRD", ReadFile("GOOD.WRD") + "12345");
  WriteFile("EMPTY.WRD", "");
  WriteList("LOCKED.WRD", {RawEntry("cat", "A pet")});
  ::chmod("LOCKED.WRD", 0444);

  const ToolRun good = RunTool({"check", "GOOD.WRD"});
  EXPECT_EQ(good.status, kToolDone);
  EXPECT_THAT(good.out, HasSubstr("GOOD.WRD: 2 entries, all can be won"));

  const ToolRun tail = RunTool({"check", "TAIL.WRD"});
  EXPECT_EQ(tail.status, kToolDone);
  EXPECT_THAT(tail.err, HasSubstr("the last 5 bytes"));

  const ToolRun empty = RunTool({"check", "EMPTY.WRD"});
  EXPECT_EQ(empty.status, kToolProblemsFound);
  EXPECT_THAT(empty.out, HasSubstr("no entries"));

  const ToolRun locked = RunTool({"check", "LOCKED.WRD"});
  EXPECT_EQ(locked.status, kToolFailed);
  EXPECT_THAT(locked.err, HasSubstr("read-only"));

  EXPECT_EQ(RunTool({"check", "MISSING.WRD"}).status, kToolFailed);
  // Several lists at once: the worst result counts.
  EXPECT_EQ(RunTool({"check", "GOOD.WRD", "EMPTY.WRD"}).status, kToolProblemsFound);
  EXPECT_EQ(RunTool({"check", "MISSING.WRD", "EMPTY.WRD"}).status, kToolFailed);
}

TEST_F(WordTool, ImportMakesCapitalsSmallAndGivesAWordAloneTheEmptyHintMarker) {
  WriteFile("words.txt",
            "Giraffe\tThe animal with the longest neck\nOWL\nzebra\t\nGnu\tA wild ox\n");

  const ToolRun run = RunTool({"import", "words.txt", "MISC6.WRD"});

  ASSERT_EQ(run.status, kToolDone) << run.err;
  EXPECT_EQ(LoadWithGameReading("MISC6.WRD"), (std::vector<std::pair<std::string, std::string>>{
                                                  {"giraffe", "The animal with the longest neck"},
                                                  {"owl", std::string(kNoHint)},
                                                  {"zebra", std::string(kNoHint)},
                                                  {"gnu", "A wild ox"}}));
  EXPECT_THAT(run.out, HasSubstr("words.txt:2: no hint"));
  EXPECT_THAT(run.out, HasSubstr("words.txt:3: no hint"));
  // One summary line for all the capitals, not one a word.
  EXPECT_THAT(
      run.out,
      HasSubstr("MISC6.WRD: 4 words were written; 3 words had capitals, written in small letters"));
  EXPECT_THAT(run.out, Not(HasSubstr("words.txt:1:")));
}

// --no-fold, and a native build without ICU, refuse by name what the fonts cannot
// draw and would need folding; the letters they draw are kept; the rest is written.
TEST_F(WordTool, WithoutFoldingWhatTheFontsLackIsRefusedByName) {
  WriteFile("words.txt",
            "caf\xC3\xA9\tCoffee \xC3\xA0 la cr\xC3\xA8me\nx\xC7\x8E\tPinyin\nowl\tHoots\n"
            "cat\tPurrs for \xE2\x82\xAC"
            "5\n");
  std::vector<std::string> args = {"import", "words.txt", "BASIC.WRD"};
  if (CanFold()) args.push_back("--no-fold");

  const ToolRun run = RunTool(args);

  ASSERT_EQ(run.status, kToolDone) << run.out << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("words.txt:2: the word \"x\xC7\x8E\" has \"\xC7\x8E\" at column 2"));
  EXPECT_THAT(run.out, HasSubstr("words.txt:4: the hint has \"\xE2\x82\xAC\" at column 15"));
  EXPECT_THAT(run.out, HasSubstr("4 lines: 2 kept as they were, 0 folded to plain letters, 0 with "
                                 "the hint shortened, 2 refused"));
  EXPECT_EQ(LoadWithGameReading("BASIC.WRD"),
            (std::vector<std::pair<std::string, std::string>>{
                {"caf\xC3\xA9", "Coffee \xC3\xA0 la cr\xC3\xA8me"}, {"owl", "Hoots"}}));
}

TEST_F(WordTool, ImportWritesAnyNameWhenAskedTo) {
  WriteFile("words.txt", "owl\tHoots\n");
  const ToolRun run = RunTool({"import", "--any-name", "words.txt", "spare.WRD"});
  EXPECT_EQ(run.status, kToolDone) << run.err;
  EXPECT_EQ(fs::file_size("spare.WRD"), static_cast<std::uintmax_t>(kWordEntrySize));
}

// A vocabulary file of KDE's KVTML 2 form, written for these tests: playable words, words
// with capitals, spaces, accents, digits, twenty letters, no hint, a hint too long, and a
// word given twice. --fold writes the accent with a to z; without it the word is kept.
TEST_F(WordTool, ImportFromKvtmlLeavesOutWhatCannotBePlayed) {
  if (!CanFold()) GTEST_SKIP() << "built without ICU: the accent is not folded";
  const std::string fixture =
      std::string(GAME_SOURCE_PATH) + "/tests/unit/words/fixtures/garden.kvtml";

  const ToolRun run = RunTool({"import", fixture, "MISC5.WRD", "--fold"});

  ASSERT_EQ(run.status, kToolDone) << run.err;
  EXPECT_EQ(LoadWithGameReading("MISC5.WRD"),
            (std::vector<std::pair<std::string, std::string>>{
                {"snail", "It carries its house on its back"},
                {"wheelbarrow", "One wheel, two handles & a tub"},
                {"garden gnome", "Two words: left out"},
                {"petale", "An accent: folded to plain letters"},
                {"forgetmenotsandroses", "Twenty letters: left out, not cut short"},
                {"spade", std::string(kNoHint)},
                {"hedgehog", "A small animal with spines that sleeps..."}}));
  const struct {
    int line;
    int entry;
    const char* says;
  } reported[] = {
      {35, 4, "the word \"p\xC3\xA9tale\" was written as \"petale\""},
      {47, 6, "no hint"},
      {52, 7,
       "the hint \"A small animal with spines that sleeps through the winter\" is longer than the "
       "43 bytes that fit"},
      {58, 8, "the word \"snail\" is already on line 17; left out"},
      {64, 9, "the word \"rake7\" has \"7\""},
  };
  for (const auto& problem : reported) {
    EXPECT_THAT(run.out, HasSubstr(fixture + ":" + std::to_string(problem.line) + " (entry " +
                                   std::to_string(problem.entry) + "): " + problem.says));
  }
  EXPECT_THAT(run.out, HasSubstr("9 entries: 5 kept as they were, 1 folded to plain letters, 1 "
                                 "with the hint shortened, 2 refused"));
  EXPECT_THAT(run.out, HasSubstr("7 words were written; 1 word had capitals"));

  const ToolRun kept = RunTool({"import", fixture, "MISC6.WRD"});
  ASSERT_EQ(kept.status, kToolDone) << kept.err;
  EXPECT_EQ(LoadWithGameReading("MISC6.WRD")[3].first, "p\xC3\xA9tale");
}

TEST_F(WordTool, ImportRefusesXmlThatIsNoVocabularyOrHasNoPlayableWord) {
  const struct {
    const char* name;
    const char* xml;
    int status;
    const char* says;
  } cases[] = {
      {"broken.kvtml", "<kvtml version=\"2.0\">\n<entries>\n<entry>\n</kvtml>", kToolFailed,
       "broken.kvtml: line 4: not well-formed XML"},
      {"other.xml", "<?xml version=\"1.0\"?><html><body/></html>", kToolFailed,
       "not a KVTML vocabulary file"},
      {"old.kvtml", "<kvtml><e><o>cat</o></e></kvtml>", kToolFailed, "old version 1 form"},
      {"phrases.kvtml",
       "<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>24/7"
       "</text>"
       "</translation></entry></entries></kvtml>",
       kToolProblemsFound, "no word could be kept; nothing was written"},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.name);
    WriteFile(file.name, file.xml);
    const ToolRun run = RunTool({"import", file.name, "BASIC.WRD"});
    EXPECT_EQ(run.status, file.status);
    EXPECT_THAT(run.out + run.err, HasSubstr(file.says));
    EXPECT_FALSE(fs::exists("BASIC.WRD"));
  }
}

struct CommandLine {
  std::vector<std::string> args;
  int status;
  const char* says;
};

TEST_F(WordTool, CommandLineMistakesGetAFriendlyAnswer) {
  WriteFile("words.txt", "owl\tHoots\n");
  const CommandLine cases[] = {
      {{}, kToolFailed, "which command?"},
      {{"--help"}, kToolDone, "wordtool import WORDS.txt LIST.WRD"},
      {{"import", "--help"}, kToolDone, "Exit status"},
      {{"frob"}, kToolFailed, "unknown command \"frob\""},
      {{"import", "words.txt"}, kToolFailed, "import needs a text file and a word list"},
      {{"export"}, kToolFailed, "export needs a word list"},
      {{"export", "a", "b", "c"}, kToolFailed, "export needs a word list"},
      {{"check"}, kToolFailed, "check needs a word list"},
      {{"import", "missing.txt", "BASIC.WRD"}, kToolFailed, "cannot read missing.txt"},
      {{"import", ".", "BASIC.WRD"}, kToolFailed, "cannot read .: it is a folder"},
      {{"check", "."}, kToolFailed, ". is not a word list file"},
      {{"import", "words.txt", "no/such/folder/BASIC.WRD"},
       kToolFailed,
       "cannot create a file in no/such/folder"},
      // Only the names the game reads, spelt as it spells them.
      {{"import", "words.txt", "FOO.WRD"},
       kToolFailed,
       "the game reads only the word lists BASIC.WRD, ADVCD.WRD"},
      {{"import", "words.txt", "basic.wrd"}, kToolFailed, "\"basic.wrd\" is none of them"},
      {{"import", "words.txt", "MISC7.WRD"}, kToolFailed, "is none of them"},
      {{"import", "words.txt", "lists/BASIC.WRD.bak"}, kToolFailed, "is none of them"},
      {{"--version"}, kToolDone, "wordtool "},
      {{"check", "--frob", "x.WRD"}, kToolFailed, "unknown option \"--frob\""},
      {{"export", "missing.WRD"}, kToolFailed, "cannot open missing.WRD"},
      {{"import", "--lang", "german", "words.txt", "BASIC.WRD"},
       kToolFailed,
       "\"german\" is no language code"},
      {{"import", "words.txt", "BASIC.WRD", "--lang"}, kToolFailed, "--lang needs a language code"},
      {{"import", "words.txt", "BASIC.WRD", "--report"}, kToolFailed, "--report needs a file name"},
  };
  for (const CommandLine& command : cases) {
    SCOPED_TRACE(::testing::PrintToString(command.args));
    const ToolRun run = RunTool(command.args);
    EXPECT_EQ(run.status, command.status);
    EXPECT_THAT(run.out + run.err, HasSubstr(command.says));
  }
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"words.txt"});
}

}  // namespace
