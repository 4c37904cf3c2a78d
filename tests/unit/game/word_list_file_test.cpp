#include "data/word_list_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string_view>

#include "data/score_table.h"
#include "data/word_lists.h"

#include "support/fixture_kit.h"
#include "unit/game/word_list_fixture.h"

namespace {

using namespace wordlist_fixture;

class WordListFileTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseWordList(); }
  test_support::WorkDir folder_;
  fixture::AttachedKit kit_;
};

TEST_F(WordListFileTest, CountsWholeEntriesOnly) {
  struct Case {
    std::uintmax_t bytes;
    int count;
  };
  for (const Case& c : {Case{0, 0}, Case{69, 0}, Case{70, 1}, Case{75, 1}, Case{140, 2},
                        Case{70ull * 40000, 32767}}) {
    WriteList("BASIC.WRD", {});
    std::filesystem::resize_file("BASIC.WRD", c.bytes);
    EXPECT_EQ(OpenWordList("BASIC.WRD"), c.count) << c.bytes;
    EXPECT_EQ(WordListCount(), c.count) << c.bytes;
    CloseWordList();
  }
}

TEST_F(WordListFileTest, AppendingOverwritesAStrayTail) {
  WriteList("BASIC.WRD", {Record("cat")});
  std::filesystem::resize_file("BASIC.WRD", 75);
  const int next = OpenWordListForAppending("BASIC.WRD");
  ASSERT_EQ(next, 1);
  CurrentEntry() = Record("dog", "barks");
  WriteWordEntry(next);
  CloseWordList();
  EXPECT_EQ(std::filesystem::file_size("BASIC.WRD"), 140u);
  OpenWordList("BASIC.WRD");
  ReadWordEntry(1);
  EXPECT_EQ(EntryWord(CurrentEntry()), "dog");
  EXPECT_EQ(EntryHint(CurrentEntry()), "barks");
}

TEST_F(WordListFileTest, OpeningForAppendingCreatesAMissingListEmpty) {
  EXPECT_EQ(OpenWordListForAppending("MISC3.WRD"), 0);
  CloseWordList();
  ASSERT_TRUE(std::filesystem::exists("MISC3.WRD"));
  EXPECT_EQ(std::filesystem::file_size("MISC3.WRD"), 0u);
  // Plain opening never creates.
  EXPECT_EQ(OpenWordList("MISC4.WRD"), 0);
  EXPECT_FALSE(std::filesystem::exists("MISC4.WRD"));
}

TEST_F(WordListFileTest, OverwritesInPlaceAndStoresTheRecordAsIs) {
  WriteWords("ADVCD.WRD", {"one", "two", "three"});
  OpenWordList("ADVCD.WRD");
  ReadWordEntry(1);
  SetEntryWord(CurrentEntry(), "Big Cat");
  WriteWordEntry(1);
  CloseWordList();
  const auto bytes = FileBytes("ADVCD.WRD");
  ASSERT_EQ(bytes.size(), 210u);
  EXPECT_EQ(bytes[70], 7);
  EXPECT_EQ(std::string(bytes.begin() + 71, bytes.begin() + 78), "Big Cat");
  // "two" was shorter: nothing behind the new text changed but what it covers.
  EXPECT_EQ(bytes[96], static_cast<char>(std::string("hint of two").size()));
  EXPECT_EQ(std::string(bytes.begin() + 97, bytes.begin() + 108), "hint of two");
}

TEST_F(WordListFileTest, FailedReadLeavesTheCurrentEntry) {
  WriteWords("BASIC.WRD", {"cat"});
  CurrentEntry() = Record("kept", "kept hint");
  OpenWordList("BASIC.WRD");
  ReadWordEntry(5);
  ReadWordEntry(-1);
  CloseWordList();
  ReadWordEntry(0);  // no file open
  EXPECT_EQ(EntryWord(CurrentEntry()), "kept");
  EXPECT_EQ(EntryHint(CurrentEntry()), "kept hint");
}

TEST_F(WordListFileTest, FieldsAreCutToTheirCapacity) {
  WordEntry entry = Record("");
  SetEntryWord(entry, std::string(30, 'w'));
  SetEntryHint(entry, std::string(50, 'h'));
  EXPECT_EQ(entry.wordLength, kWordCapacity);
  EXPECT_EQ(entry.hintLength, kHintCapacity);
  // A record from elsewhere whose length bytes claim more than the fields hold.
  entry.wordLength = 200;
  entry.hintLength = 255;
  EXPECT_EQ(EntryWord(entry), std::string(25, 'w'));
  EXPECT_EQ(EntryHint(entry), std::string(43, 'h'));
}

TEST_F(WordListFileTest, ShorterTextKeepsTheBytesBehindIt) {
  WordEntry entry = Record("elephant");
  SetEntryWord(entry, "ox");
  EXPECT_EQ(EntryWord(entry), "ox");
  EXPECT_EQ(std::string(entry.word, 8), "oxephant");
}

TEST_F(WordListFileTest, DeletingRemovesOnlyTheList) {
  WriteWords("MISC1.WRD", {"cat"});
  std::ofstream("MISC1.SCO") << std::string(80, 'x');  // closed at the end of the line
  EXPECT_EQ(DeleteWordList("MISC1.WRD"), 0);
  EXPECT_FALSE(std::filesystem::exists("MISC1.WRD"));
  EXPECT_TRUE(std::filesystem::exists("MISC1.SCO"));
  EXPECT_GT(DeleteWordList("MISC1.WRD"), 0);
}

TEST(WordListFileName, AddsTheExtension) { EXPECT_EQ(WordListFileName("MISC6"), "MISC6.WRD"); }

// The table is the one place the eight names are written out; a slip in it would send a
// menu, the picker and the score table to different files.
TEST(WordListTable, EveryListFollowsTheNameRuleAndFitsAScoreEntry) {
  std::set<std::string_view> ids;
  for (const WordList& list : kWordLists) {
    SCOPED_TRACE(list.id);
    EXPECT_EQ(list.wordFile, WordListFileName(list.id));
    EXPECT_EQ(list.scoreFile, ScoreTableFileName(list.id));
    EXPECT_LE(list.id.size(), static_cast<std::size_t>(kScoreListCapacity))
        << "stored in every score entry";
    EXPECT_TRUE(ids.insert(list.id).second) << "listed twice";
  }
}

}  // namespace
