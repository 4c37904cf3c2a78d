// The lookup of the player's language: patterns, the environment's choice, the compiled
// catalogues and a damaged catalogue.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "translation/catalogue_file.h"
#include "translation/compiled_catalogues.h"
#include "translation/translation.h"

namespace {

// Every test leaves the game in English, as it starts.
class Translation : public ::testing::Test {
 protected:
  void TearDown() override { translation::SetLanguage("en"); }
};

TEST_F(Translation, PatternsTakeTheirValuesInOrderOrByNumber) {
  struct Case {
    std::string pattern;
    std::string expected;
  };
  const Case cases[] = {
      {"Entry %s of %s", "Entry a of b"},
      {"%2$s before %1$s", "b before a"},
      {"100%% sure, %s", "100% sure, a"},
      {"%s %s %s", "a b "},  // a value that is missing leaves nothing
      {"ends with %", "ends with %"},
      {"%d stays", "%d stays"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatText(c.pattern, {"a", "b"}), c.expected) << c.pattern;
  }
}

TEST_F(Translation, EnvironmentChoosesLikeEveryDesktopProgram) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      {{{"LANG", "ja_JP.UTF-8"}}, "en"},  // no catalogue: English
      {{{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "pl"},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, "es"},
      {{{"LANGUAGE", "nl"}, {"LC_ALL", "es_ES.UTF-8"}}, "nl"},
      // The first language of the list that the game speaks wins.
      {{{"LANGUAGE", "ja:sv:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
      // English named in the list is an answer too.
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      // A list without a language the game speaks falls back to English, as gettext does.
      {{{"LANGUAGE", "ja:sv"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", ""}, {"LANG", "nl_BE.UTF-8"}}, "nl"},
      {{{"LANGUAGE", "::de"}}, "de"},
  };
  for (const Case& c : cases) {
    const std::string chosen = translation::LanguageFromEnvironment([&](std::string_view name) {
      const auto found = c.environment.find(std::string(name));
      return found == c.environment.end() ? std::string() : found->second;
    });
    EXPECT_EQ(chosen, c.expected) << (c.environment.empty() ? "(nothing set)"
                                                            : c.environment.begin()->second);
  }
}

TEST_F(Translation, EveryCatalogueIsCarriedAndSpeaks) {
  for (const std::string code : {"de", "fr", "es", "pl", "nl"}) {
    ASSERT_TRUE(translation::SetLanguage(code)) << code;
    EXPECT_EQ(translation::Language(), code);
    EXPECT_NE(Tr("Play"), "Play") << code;
    EXPECT_NE(TrIn("answer yes", "y"), "y") << code;
  }
  ASSERT_TRUE(translation::SetLanguage("de_AT.UTF-8"));
  EXPECT_EQ(Tr("Play"), "Spielen");
  // A text the catalogue does not have stays English.
  EXPECT_EQ(Tr("A text no catalogue has"), "A text no catalogue has");
  // A context tells apart texts that are alike.
  EXPECT_EQ(TrIn("answer no", "n"), "n");
  EXPECT_EQ(Tr("n"), "n");
}

// Each language takes the form its grammar asks for: Polish has three.
TEST_F(Translation, PluralFormsFollowTheLanguage) {
  struct Case {
    std::string language;
    long n;
    std::string expected;
  };
  const Case cases[] = {
      {"en", 1, "%s word was written"},
      {"en", 0, "%s words were written"},
      {"en", 2, "%s words were written"},
      {"de", 1, "%s Wort wurde geschrieben"},
      {"de", 0, "%s Wörter wurden geschrieben"},
      {"fr", 0, "%s mot a été écrit"},
      {"fr", 1, "%s mot a été écrit"},
      {"fr", 2, "%s mots ont été écrits"},
      {"pl", 1, "zapisano %s słowo"},
      {"pl", 3, "zapisano %s słowa"},
      {"pl", 5, "zapisano %s słów"},
      {"pl", 12, "zapisano %s słów"},
      {"pl", 22, "zapisano %s słowa"},
      {"pl", 112, "zapisano %s słów"},
  };
  for (const Case& c : cases) {
    translation::SetLanguage(c.language);
    EXPECT_EQ(TrPlural("%s word was written", "%s words were written", c.n), c.expected)
        << c.language << " " << c.n;
  }
}

TEST_F(Translation, EnglishAndUnknownLanguagesGiveTheTextsAsWritten) {
  for (const std::string code : {"en", "en_US.UTF-8", "C", "POSIX", "", "xx", "de_"}) {
    translation::SetLanguage("de");
    const bool taken = translation::SetLanguage(code);
    if (code == "de_") continue;  // a stray separator still names German
    EXPECT_FALSE(taken) << code;
    EXPECT_EQ(translation::Language(), "en") << code;
    EXPECT_EQ(Tr("Play"), "Play") << code;
  }
}

// Every cut of a real catalogue is read without a step outside it (the sanitizers watch),
// and what it finds is a text of the catalogue or nothing.
TEST_F(Translation, DamagedCatalogueIsNeverReadOutside) {
  const auto compiled = translation::CompiledCatalogues();
  ASSERT_FALSE(compiled.empty());
  const std::vector<std::uint8_t> whole(compiled[0].bytes.begin(), compiled[0].bytes.end());
  const translation::CatalogueFile full(whole);
  ASSERT_TRUE(full.Valid());
  ASSERT_GT(full.Count(), 10u);
  const std::string key(full.Original(5));
  for (std::size_t size = 0; size < whole.size(); size += 7) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
    const translation::CatalogueFile file(cut);
    const auto found = file.Find(key);
    if (found) {
      EXPECT_EQ(*found, *full.Find(key));
    }
  }
  // Offsets pointing far away.
  std::vector<std::uint8_t> wild = whole;
  for (std::size_t at = 16; at < 16 + 8 * 8 && at + 3 < wild.size(); ++at) wild[at] = 0xFF;
  const translation::CatalogueFile file(wild);
  for (std::uint32_t n = 0; n < 12; ++n) file.Find(std::string(full.Original(n)));
  EXPECT_FALSE(translation::CatalogueFile(std::vector<std::uint8_t>{1, 2, 3}).Valid());
}

TEST_F(Translation, ACatalogueHandedOverStandsInForACompiledOne) {
  const std::span<const std::uint8_t> german = translation::CompiledCatalogues()[0].bytes;
  ASSERT_EQ(translation::CompiledCatalogues()[0].language, "de");
  const std::vector<std::uint8_t> bytes(german.begin(), german.end());
  struct Case {
    const char* language;
    std::vector<std::uint8_t> bytes;
    bool taken;
    const char* chosen;
  };
  const Case cases[] = {
      {"de", bytes, true, "de"},
      {"de_AT.UTF-8", bytes, true, "de_AT"},
      {"de", {}, false, "en"},
      {"de", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40), false,
       "en"},                      // cut short
      {"en", bytes, false, "en"},  // English has no catalogue
  };
  for (const Case& c : cases) {
    translation::SetLanguage("fr");
    EXPECT_EQ(translation::UseCatalogue(c.language, c.bytes), c.taken) << c.language;
    EXPECT_EQ(translation::Language(), c.chosen) << c.language;
    EXPECT_EQ(std::string(Tr("PLAY")), c.taken ? "LOS" : "PLAY") << c.language;
    EXPECT_EQ(std::string(TrIn("answer yes", "y")), c.taken ? "j" : "y") << c.language;
  }
  // The next choice lets go of the handed bytes.
  translation::UseCatalogue("de", bytes);
  translation::SetLanguage("en");
  EXPECT_EQ(std::string(TrIn("answer yes", "y")), "y");
}

}  // namespace
