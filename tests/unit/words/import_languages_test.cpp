// Word lists from other languages, as teachers bring them: KVTML vocabulary files and
// text in German, French, Spanish, Polish, Dutch and Russian (fixtures/, written for
// these tests). Every Latin-script word is kept, as it is spelt or, with --fold, folded to
// the board's letters; no hint the source had is lost; the report's counts add up;
// another script is refused whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "data/word_play.h"
#include "entry_rules.h"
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

std::string Fixture(const std::string& name) {
  return std::string(GAME_SOURCE_PATH) + "/tests/unit/words/fixtures/" + name;
}

std::vector<std::pair<std::string, std::string>> ReadList(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> entries;
  const int count = OpenWordList(path);
  for (int n = 0; n < count; ++n) {
    ReadWordEntry(n);
    entries.emplace_back(EntryWord(CurrentEntry()), EntryHint(CurrentEntry()));
  }
  CloseWordList();
  return entries;
}

// The counts of the report's summary line: total, kept, folded, shortened, refused.
std::vector<int> SummaryCounts(const std::string& report) {
  static const std::regex summary(
      R"(: (\d+) (?:entries|lines|entry|line): (\d+) kept as they were, (\d+) folded to plain letters, (\d+) with the hint shortened, (\d+) refused)");
  std::smatch match;
  if (!std::regex_search(report, match, summary)) return {};
  std::vector<int> counts;
  for (std::size_t i = 1; i < match.size(); ++i) counts.push_back(std::stoi(match[i]));
  return counts;
}

struct LanguageFile {
  const char* file;
  std::vector<std::string> options;
  std::vector<std::string> words;  // what the list holds afterwards, in order
  int withoutHint;                 // entries whose source has no hint
  int shortened;
};

const LanguageFile kLanguageFiles[] = {
    {"tiere.de.kvtml",
     {"--fold"},
     {"fuchs", "baer", "eichhoernchen", "moewe", "strauss", "kuh", "igel", "schwein", "kaenguru",
      "uhu"},
     1,
     2},
    {"fruits.fr.kvtml",
     {"--fold"},
     {"pomme", "peche", "cerise", "poire", "mure", "abricot", "pamplemousse", "chataigne"},
     0,
     0},
    {"frutas.es.kvtml",
     {"--fold"},
     {"pina", "platano", "limon", "melocoton", "uva", "sandia", "calabacin"},
     0,
     0},
    {"zwierzeta.pl.kvtml",
     {"--fold"},
     {"zolw", "labedz", "slimak", "pies", "wiewiorka", "zrebie", "jez"},
     0,
     0},
    {"dieren.nl.kvtml",
     {"--fold"},
     {"kat", "eekhoorn", "ijsbeer", "reiger", "koe", "zeeegel"},
     0,
     0},
    {"woerter.de.txt",
     {"--lang", "de", "--join", "--fold"},
     {"apfel", "bruecke", "strasse", "kaese", "uboot", "schmetterling"},
     0,
     0},
};

void PrintTo(const LanguageFile& file, std::ostream* os) { *os << file.file; }

class ImportLanguage : public ::testing::TestWithParam<LanguageFile> {
 protected:
  void SetUp() override {
    if (!CanFold()) GTEST_SKIP() << "built without ICU: nothing is folded";
  }
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_P(ImportLanguage, KeepsEveryWordAndHintAndCountsEveryEntry) {
  const LanguageFile& file = GetParam();
  std::vector<std::string> args = {"import", Fixture(file.file), "MISC1.WRD"};
  args.insert(args.end(), file.options.begin(), file.options.end());

  const ToolRun run = RunTool(args);

  ASSERT_EQ(run.status, kToolDone) << run.out << run.err;
  const auto written = ReadList("MISC1.WRD");
  std::vector<std::string> words;
  int markers = 0;
  for (const auto& [word, hint] : written) {
    words.push_back(word);
    if (hint == kNoHint) ++markers;
    EXPECT_LE(hint.size(), static_cast<std::size_t>(kHintCapacity));
    for (const char c : hint) EXPECT_TRUE(c >= 32 && c <= 126) << hint;
  }
  EXPECT_EQ(words, file.words);
  EXPECT_EQ(markers, file.withoutHint) << "a hint the source had was lost";

  const std::vector<int> counts = SummaryCounts(run.out);
  ASSERT_EQ(counts.size(), 5u) << run.out;
  EXPECT_EQ(counts[0], static_cast<int>(file.words.size()));
  EXPECT_EQ(counts[1] + counts[2] + counts[3] + counts[4], counts[0]);
  EXPECT_EQ(counts[3], file.shortened);
  EXPECT_THAT(run.out, HasSubstr(std::to_string(file.words.size()) + " words were written"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ImportLanguage, ::testing::ValuesIn(kLanguageFiles),
                         [](const auto& info) { return test_support::ParamName(info.param.file); });

class Import : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CanFold()) GTEST_SKIP() << "built without ICU: nothing is folded";
  }
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_F(Import, ReportsEachChangeWithItsLineAndEntry) {
  const std::string file = Fixture("tiere.de.kvtml");
  const ToolRun run = RunTool({"import", file, "MISC1.WRD", "--fold"});
  ASSERT_EQ(run.status, kToolDone) << run.err;
  for (const char* line : {
           ":23 (entry 2): the word \"B\xC3\xA4r\" was written as \"baer\"\n",
           ":23 (entry 2): the hint \"Liebt Honig und schl\xC3\xA4"
           "ft im Winter\" was written as "
           "\"Liebt Honig und schlaeft im Winter\"\n",
           ":41 (entry 5): the word \"Strau\xC3\x9F\" was written as \"strauss\"\n",
           ":53 (entry 7): the hint \"Tr\xC3\xA4gt Stacheln auf dem R\xC3\xBC"
           "cken und rollt sich bei Gefahr "
           "zu einer Kugel zusammen\" is longer than the 43 bytes that fit (an accented letter "
           "takes two); it was shortened to "
           "\"Traegt Stacheln auf dem Ruecken und...\"\n",
           ":59 (entry 8): no hint; the game will show \"No hint was entered.\"\n",
       }) {
    EXPECT_THAT(run.out, HasSubstr(file + line));
  }
  // Capitals made small are no change a player sees: one line for all of them.
  EXPECT_THAT(run.out, Not(HasSubstr("\"Fuchs\"")));
  EXPECT_THAT(run.out, HasSubstr("10 words had capitals, written in small letters"));
}

TEST_F(Import, AnotherScriptIsRefusedWholeWithOneMessage) {
  const ToolRun run = RunTool({"import", Fixture("zhivotnye.ru.kvtml"), "MISC1.WRD"});
  EXPECT_EQ(run.status, kToolProblemsFound);
  EXPECT_EQ(run.out,
            Fixture("zhivotnye.ru.kvtml") +
                ": all its words are written in Cyrillic script, which the board cannot show "
                "(it has only the letters a to z); nothing was written\n");
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(fs::exists("MISC1.WRD"));
}

TEST_F(Import, AWordOfAnotherScriptAmongLatinOnesIsNamed) {
  std::ofstream("mixed.txt") << "Hund\tBellt\n\xD0\xBA\xD0\xBE\xD1\x82\tMiaut\n";
  const ToolRun run = RunTool({"import", "mixed.txt", "MISC1.WRD"});
  ASSERT_EQ(run.status, kToolDone);
  EXPECT_THAT(
      run.out,
      HasSubstr(
          "mixed.txt:2: the word \"\xD0\xBA\xD0\xBE\xD1\x82\" is written in Cyrillic script"));
  EXPECT_THAT(run.out, HasSubstr("2 lines: 1 kept as they were, 0 folded to plain letters, 0 with "
                                 "the hint shortened, 1 refused"));
  EXPECT_EQ(ReadList("MISC1.WRD").size(), 1u);
}

TEST_F(Import, LanguageComesFromTheFileUnlessGiven) {
  const std::string file = Fixture("tiere.de.kvtml");
  ASSERT_EQ(RunTool({"import", file, "MISC1.WRD", "--lang", "fr", "--fold"}).status, kToolDone);
  EXPECT_EQ(ReadList("MISC1.WRD")[1].first, "bar");

  std::ofstream("woerter.txt") << "M\xC3\xBChle\tMahlt Korn\n";
  const ToolRun unknown = RunTool({"import", "woerter.txt", "MISC2.WRD", "--fold"});
  EXPECT_EQ(ReadList("MISC2.WRD")[0].first, "muhle");
  EXPECT_THAT(unknown.out, HasSubstr("for German words give --lang de"));
  ASSERT_EQ(RunTool({"import", "woerter.txt", "MISC2.WRD", "--lang=de_AT.UTF-8", "--fold"}).status,
            kToolDone);
  EXPECT_EQ(ReadList("MISC2.WRD")[0].first, "muehle");
}

TEST_F(Import, OptionsChooseBetweenFoldingJoiningAndRefusing) {
  std::ofstream("words.txt") << "U-Boot\tF\xC3\xA4hrt unter Wasser\nilles "
                                "balears\tIslands\ncaf\xC3\xA9\tCoffee\nowl\tHoots\n";
  const struct {
    std::vector<std::string> options;
    int status;
    std::vector<std::string> words;
    const char* says;
  } cases[] = {
      {{},
       kToolDone,
       {"u-boot", "illes balears", "caf\xC3\xA9", "owl"},
       "4 lines: 4 kept as they were"},
      {{"--fold"},
       kToolDone,
       {"u-boot", "illes balears", "cafe", "owl"},
       "words.txt:3: the word \"caf\xC3\xA9\" was written as \"cafe\""},
      {{"--join"},
       kToolDone,
       {"uboot", "illesbalears", "caf\xC3\xA9", "owl"},
       "words.txt:2: the word \"illes balears\" was written as \"illesbalears\""},
      {{"--fold", "--join"},
       kToolDone,
       {"uboot", "illesbalears", "cafe", "owl"},
       "words.txt:1: the hint \"F\xC3\xA4hrt unter Wasser\" was written as \"Fahrt unter Wasser\""},
      {{"--strict"},
       kToolDone,
       {"u-boot", "illes balears", "caf\xC3\xA9", "owl"},
       "4 words were written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    fs::remove("MISC3.WRD");
    std::vector<std::string> args = {"import", "words.txt", "MISC3.WRD"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_THAT(run.out, HasSubstr(c.says));
    std::vector<std::string> words;
    for (const auto& entry : ReadList("MISC3.WRD")) words.push_back(entry.first);
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(fs::exists("MISC3.WRD"), c.status == kToolDone);
  }
}

// A KVTML comment may span lines, and a text line may hold control characters: the hint
// is one line on the screen, and what the fonts cannot draw shows as "?".
TEST_F(Import, HintsBecomeOneLineOfPlainText) {
  std::ofstream("lines.kvtml")
      << "<kvtml version=\"2.0\"><entries>"
         "<entry><translation id=\"0\"><text>owl</text><comment>\n  Hoots\n  at night  "
         "\n</comment></translation></entry>"
         "<entry><translation id=\"0\"><text>cat</text><comment>&#13;Purrs&#9;and "
         "\xE2\x82\xAC</comment></translation></entry>"
         "<entry><translation "
         "id=\"0\"><text>dog</text><comment>&#13;</comment></translation></entry>"
         "</entries></kvtml>";
  const ToolRun run = RunTool({"import", "lines.kvtml", "MISC1.WRD"});
  ASSERT_EQ(run.status, kToolDone) << run.out;
  EXPECT_EQ(ReadList("MISC1.WRD"),
            (std::vector<std::pair<std::string, std::string>>{
                {"owl", "Hoots at night"}, {"cat", "Purrs and ?"}, {"dog", std::string(kNoHint)}}));
  EXPECT_THAT(
      run.out,
      HasSubstr("(entry 1): the hint \"Hoots\\x0A  at night\" was written as \"Hoots at night\""));
  EXPECT_THAT(
      run.out,
      HasSubstr(
          "(entry 2): the hint \"Purrs\\x09and \xE2\x82\xAC\" was written as \"Purrs and ?\""));
  EXPECT_THAT(run.out, HasSubstr("3 entries: 1 kept as they were, 2 folded to plain letters"));
}

TEST_F(Import, TheWholeReportCanGoToAFile) {
  const std::string file = Fixture("tiere.de.kvtml");
  const ToolRun run = RunTool({"import", "--report", "report.txt", file, "MISC1.WRD", "--fold"});
  ASSERT_EQ(run.status, kToolDone) << run.err;
  std::ostringstream report;
  report << std::ifstream("report.txt").rdbuf();
  EXPECT_THAT(report.str(),
              HasSubstr("(entry 2): the word \"B\xC3\xA4r\" was written as \"baer\""));
  EXPECT_THAT(report.str(), HasSubstr("MISC1.WRD: 10 words were written"));
  EXPECT_THAT(run.out, Not(HasSubstr("(entry 2)")));
  EXPECT_THAT(run.out, HasSubstr("MISC1.WRD: 10 words were written"));
  EXPECT_THAT(run.out, HasSubstr("The whole report is in report.txt"));

  // A report that cannot be written is shown on the terminal instead.
  const ToolRun unwritten =
      RunTool({"import", "--report", "no/such/folder/report.txt", file, "MISC3.WRD", "--fold"});
  EXPECT_EQ(unwritten.status, kToolFailed);
  EXPECT_THAT(unwritten.err, HasSubstr("cannot create a file in no/such/folder"));
  EXPECT_THAT(unwritten.out,
              HasSubstr("(entry 2): the word \"B\xC3\xA4r\" was written as \"baer\""));

  EXPECT_EQ(RunTool({"import", "--report", "MISC1.WRD", file, "MISC1.WRD"}).status, kToolFailed);
  EXPECT_EQ(RunTool({"import", "--report", file, file, "MISC2.WRD"}).status, kToolFailed);
  EXPECT_FALSE(fs::exists("MISC2.WRD"));
}

TEST_F(Import, ExportedAsKvtmlAListComesBackTheSame) {
  ASSERT_EQ(RunTool({"import", Fixture("tiere.de.kvtml"), "MISC1.WRD"}).status, kToolDone);

  const ToolRun exported = RunTool({"export", "MISC1.WRD", "tiere.kvtml", "--lang", "de"});
  ASSERT_EQ(exported.status, kToolDone) << exported.err;
  EXPECT_THAT(exported.out, HasSubstr("tiere.kvtml: 10 entries from MISC1.WRD"));
  std::ostringstream xml;
  xml << std::ifstream("tiere.kvtml").rdbuf();
  EXPECT_THAT(xml.str(), HasSubstr("<locale>de</locale>"));
  EXPECT_THAT(xml.str(), HasSubstr("<text>b\xC3\xA4r</text>"));

  const ToolRun again = RunTool({"import", "tiere.kvtml", "MISC2.WRD"});
  ASSERT_EQ(again.status, kToolDone) << again.out;
  EXPECT_THAT(again.out, HasSubstr("10 entries: 10 kept as they were"));
  EXPECT_EQ(ReadList("MISC2.WRD"), ReadList("MISC1.WRD"));
}

TEST(ShortenHint, CutsAtAWordBoundaryWithinTheLimit) {
  const struct {
    const char* hint;
    const char* shortened;
  } cases[] = {
      {"Fits exactly in forty-three characters here",
       "Fits exactly in forty-three characters here"},
      {"One more than fits in forty-three characters", "One more than fits in forty-three..."},
      {"Ends, after a comma, just where the cut is made",
       "Ends, after a comma, just where the cut..."},
      {"Abcdefghijabcdefghijabcdefghijabcdefghijabcdef",
       "Abcdefghijabcdefghijabcdefghijabcdefghij..."},
      {"Short words a b c d e f g h i j k l m n o p q r",
       "Short words a b c d e f g h i j k l m n..."},
  };
  for (const auto& c : cases) {
    const std::string shortened = ShortenHint(c.hint, kHintCapacity);
    EXPECT_EQ(shortened, c.shortened);
    EXPECT_LE(shortened.size(), static_cast<std::size_t>(kHintCapacity));
  }
}

}  // namespace

// Vocabulary files as teachers of German, French, Spanish, Polish and Dutch keep them
// (fixtures/, written for these tests: umlauts and ß, accents and œ, ñ, Polish letters,
// country names with spaces, hyphens and an apostrophe). Every entry is kept with its
// letters but the one true duplicate of each file, and reads back the same through export.
struct Vocabulary {
  const char* file;
  int entries;
  std::vector<std::string> spelt;  // words the list must hold as they are spelt
};

const Vocabulary kVocabularies[] = {
    {"wortschatz.de.kvtml",
     50,
     {"m\xC3\xA4"
      "dchen",
      "gr\xC3\xB6\xC3\x9F"
      "e",
      "h\xC3\xA4nsel und gretel"}},
    {"vocabulaire.fr.kvtml",
     50,
     {"\xC3\xA9l\xC3\xA8ve", "aujourd'hui", "c\xC5\x93ur", "arc-en-ciel"}},
    {"vocabulario.es.kvtml",
     50,
     {"se\xC3\xB1or", "ping\xC3\xBCino",
      "cig\xC3\xBC"
      "e\xC3\xB1"
      "a"}},
    {"slownictwo.pl.kvtml",
     50,
     {"\xC5\x82\xC3\xB3"
      "d\xC5\xBA",
      "\xC5\xBC\xC3\xB3\xC5\x82w", "g\xC4\x99\xC5\x9B"}},
    {"landen.nl.kvtml",
     57,
     {"san marino", "noord-ierland", "verenigd koninkrijk", "bosni\xC3\xAB en herzegovina",
      "'s-hertogenbosch"}},
};

void PrintTo(const Vocabulary& file, std::ostream* os) { *os << file.file; }

class RealVocabulary : public ::testing::TestWithParam<Vocabulary> {
 protected:
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_P(RealVocabulary, KeepsAllButTrueDuplicatesWithTheirLetters) {
  const Vocabulary& file = GetParam();
  const ToolRun run = RunTool({"import", Fixture(file.file), "MISC4.WRD"});
  ASSERT_EQ(run.status, kToolDone) << run.out << run.err;

  const std::vector<int> counts = SummaryCounts(run.out);
  ASSERT_EQ(counts.size(), 5u) << run.out;
  EXPECT_EQ(counts[0], file.entries);
  EXPECT_EQ(counts[4], 1) << run.out;  // the one word given twice
  EXPECT_THAT(run.out, HasSubstr("is already on line"));
  EXPECT_GE((counts[0] - counts[4]) * 100, counts[0] * 98);

  const auto written = ReadList("MISC4.WRD");
  std::vector<std::string> words;
  for (const auto& [word, hint] : written) {
    words.push_back(word);
    EXPECT_EQ(JudgeStoredWord(word), WordPlay::kPlayable) << word;
    EXPECT_NE(hint, kNoHint) << word;
  }
  for (const std::string& word : file.spelt) EXPECT_THAT(words, ::testing::Contains(word));

  // Exported and brought in again, the list is the same.
  ASSERT_EQ(RunTool({"export", "MISC4.WRD", "back.kvtml"}).status, kToolDone);
  ASSERT_EQ(RunTool({"import", "back.kvtml", "MISC5.WRD"}).status, kToolDone);
  EXPECT_EQ(ReadList("MISC5.WRD"), written);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealVocabulary, ::testing::ValuesIn(kVocabularies),
                         [](const auto& info) { return test_support::ParamName(info.param.file); });
