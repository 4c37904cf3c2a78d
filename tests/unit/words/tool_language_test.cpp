// The word tool in the teacher's language: --help, the import report, the reasons an
// entry is refused, check and export all speak the chosen language, while the names of
// commands, options and files stay as they are typed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "headless_driver/work_dir.h"
#include "support/fixture_kit.h"
#include "tool_run.h"
#include "translation/translation.h"
#include "word_tool.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct Speaking {
  const char* language;
  const char* help;     // a phrase of --help in that language
  const char* written;  // the import's closing line
  const char* refused;  // why the word with a digit is refused
  const char* checked;  // check's closing line
};

const Speaking kLanguages[] = {
    {"de", "Optionen von import:", "BASIC.WRD: 3 Wörter wurden geschrieben",
     "das Wort \"rake7\" hat \"7\" in Spalte 5", "BASIC.WRD: 3 Einträge, alle können gewonnen"},
    {"fr", "mets tes propres mots dans le jeu", "BASIC.WRD: 3 mots ont été écrits",
     "le mot \"rake7\" contient \"7\" à la colonne 5", "BASIC.WRD: 3 entrées, toutes peuvent"},
    {"es", "Opciones de import:", "BASIC.WRD: se han escrito 3 palabras",
     "la palabra \"rake7\" tiene \"7\" en la columna 5", "BASIC.WRD: 3 entradas, todas se pueden"},
    {"pl", "Opcje polecenia import:", "BASIC.WRD: zapisano 3 słowa",
     "słowo \"rake7\" zawiera \"7\" w kolumnie 5", "BASIC.WRD: 3 pozycje, wszystkie do wygrania"},
    {"nl", "Opties van import:", "BASIC.WRD: 3 woorden zijn geschreven",
     "het woord \"rake7\" heeft \"7\" in kolom 5", "BASIC.WRD: 3 items, alle te winnen"},
};

// English phrases of every part of the tool's output: none is left in a translation.
const char* const kEnglish[] = {
    "Options of import", "Exit status",   "were written",   "kept as they were",
    "left out",          "at column",     "is longer than", "all can be won",
    "# Each line",       "Exported from", "entry",          "bytes that fit",
};

class ToolLanguage : public ::testing::TestWithParam<Speaking> {
 protected:
  void SetUp() override { ASSERT_TRUE(translation::SetLanguage(GetParam().language)); }
  void TearDown() override { translation::SetLanguage("en"); }
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_P(ToolLanguage, EveryCommandSpeaksTheLanguage) {
  const Speaking& speaking = GetParam();
  std::ofstream("words.txt") << "Owl\tHoots at night\n"
                                "rake7\tA garden tool\n"
                                "hedgehog\tA small animal with spines that sleeps through the "
                                "winter\n"
                                "cat\n";
  const ToolRun help = RunTool({"--help"});
  const ToolRun imported = RunTool({"import", "words.txt", "BASIC.WRD"});
  const ToolRun checked = RunTool({"check", "BASIC.WRD"});
  const ToolRun exported = RunTool({"export", "BASIC.WRD", "words.kvtml"});
  const ToolRun shown = RunTool({"export", "BASIC.WRD"});
  ASSERT_EQ(imported.status, kToolDone) << imported.out << imported.err;

  EXPECT_THAT(help.out, HasSubstr(speaking.help));
  EXPECT_THAT(imported.out, HasSubstr(speaking.written));
  EXPECT_THAT(imported.out, HasSubstr(speaking.refused));
  EXPECT_THAT(checked.out, HasSubstr(speaking.checked));
  const std::string everything =
      help.out + imported.out + checked.out + exported.out + exported.err + shown.out;
  for (const char* english : kEnglish) EXPECT_THAT(everything, Not(HasSubstr(english)));
  // What is typed stays as it is typed.
  for (const char* typed : {"wordtool import WORDS.txt LIST.WRD", "--strict", "--any-name", "KVTML",
                            "BASIC.WRD", "MISC6.WRD"}) {
    EXPECT_THAT(help.out, HasSubstr(typed));
  }
}

TEST_P(ToolLanguage, MistakesOnTheCommandLineAreExplainedInTheLanguage) {
  const ToolRun run = RunTool({"import", "--frob"});
  EXPECT_EQ(run.status, kToolFailed);
  EXPECT_THAT(run.err, HasSubstr("\"--frob\""));
  EXPECT_THAT(run.err, HasSubstr("wordtool --help"));
  EXPECT_THAT(run.err, Not(HasSubstr("unknown option")));
  EXPECT_THAT(run.err, Not(HasSubstr("explains the commands")));
}

INSTANTIATE_TEST_SUITE_P(Each, ToolLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
