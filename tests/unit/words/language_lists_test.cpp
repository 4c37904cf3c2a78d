// Each language's own starter lists (assets/words/de/BASIC.txt ...): words as they are
// spelt, in small letters of the language, each one the game can play and win, none twice
// in a language, with a hint that fits and does not give the word away; and the build
// writes every entry of them into its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/word_list_file.h"
#include "data/word_play.h"
#include "headless_driver/work_dir.h"
#include "support/fixture_kit.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kWordBytes = 25;
constexpr std::size_t kHintBytes = 43;

struct Language {
  const char* code;
  // The letters beyond a to z its words are written with, and their capitals, which only
  // hints use (at the start of a sentence or a name).
  std::vector<std::string> small;
  std::vector<std::string> capitals;
};

const std::vector<Language>& Languages() {
  static const std::vector<Language> languages = {
      {"de", {"ä", "ö", "ü", "ß"}, {"Ä", "Ö", "Ü"}},
      {"fr",
       {"à", "â", "æ", "ç", "é", "è", "ê", "ë", "î", "ï", "ô", "œ", "ù", "û", "ü", "ÿ"},
       {"À", "Â", "Ç", "É", "È", "Ê", "Î", "Ô", "Œ"}},
      {"es", {"á", "é", "í", "ñ", "ó", "ú", "ü"}, {"Á", "É", "Í", "Ñ", "Ó", "Ú"}},
      {"pl", {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"}, {"Ć", "Ł", "Ó", "Ś", "Ź", "Ż"}},
      {"nl", {"á", "é", "ë", "ï", "ó", "ö", "ü"}, {"É"}},
  };
  return languages;
}

struct StarterList {
  const char* language;
  const char* id;
  int minimumWords;
};

const StarterList kLists[] = {
    {"de", "BASIC", 150}, {"de", "ADVCD", 100}, {"fr", "BASIC", 150}, {"fr", "ADVCD", 100},
    {"es", "BASIC", 150}, {"es", "ADVCD", 100}, {"pl", "BASIC", 150}, {"pl", "ADVCD", 100},
    {"nl", "BASIC", 150}, {"nl", "ADVCD", 100},
};

void PrintTo(const StarterList& list, std::ostream* out) {
  *out << list.language << "/" << list.id;
}

struct Entry {
  int line;
  std::string word;
  std::string hint;
};

struct Source {
  std::vector<std::string> comments;
  std::vector<Entry> entries;
  std::vector<std::string> faults;  // lines that are neither a comment nor word TAB hint
};

Source ReadSource(const std::string& language, const std::string& id) {
  const fs::path file = fs::path(STARTER_SOURCES_DIR) / language / (id + ".txt");
  std::ifstream in(file, std::ios::binary);
  Source source;
  if (!in) {
    source.faults.push_back("cannot read " + file.string());
    return source;
  }
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("#")) {
      source.comments.push_back(line);
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos ||
        line.find('\r') != std::string::npos) {
      source.faults.push_back(std::to_string(number) + ": " + line);
      continue;
    }
    source.entries.push_back({number, line.substr(0, tab), line.substr(tab + 1)});
  }
  return source;
}

const Language& LanguageOf(std::string_view code) {
  for (const Language& language : Languages()) {
    if (code == language.code) return language;
  }
  throw std::runtime_error("no letters for " + std::string(code));
}

// The characters of UTF-8 text, each as its bytes; a broken sequence gives an empty one.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 0;
    bool whole = length > 0 && at + length <= text.size();
    for (std::size_t n = 1; whole && n < length; ++n) {
      whole = (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80;
    }
    if (!whole) {
      characters.emplace_back();
      ++at;
      continue;
    }
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

bool Among(const std::string& character, const std::vector<std::string>& letters) {
  return std::find(letters.begin(), letters.end(), character) != letters.end();
}

// The hint's words in small letters, the language's capitals included.
std::vector<std::string> HintWords(const std::string& hint, const Language& language) {
  std::vector<std::string> words;
  std::string current;
  for (std::string c : Characters(hint + " ")) {
    if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') c[0] = static_cast<char>(c[0] - 'A' + 'a');
    const auto capital = std::find(language.capitals.begin(), language.capitals.end(), c);
    if (capital != language.capitals.end()) {
      // Each capital's small letter is the one of the same name in `small`, found by
      // lowering through the shared Latin-1 and Latin Extended-A layout.
      const std::string text = *capital;
      const unsigned codepoint = ((static_cast<unsigned char>(text[0]) & 0x1F) << 6) |
                                 (static_cast<unsigned char>(text[1]) & 0x3F);
      const unsigned small = codepoint < 0x100 ? codepoint + 0x20 : codepoint + 1;
      c = {static_cast<char>(0xC0 | (small >> 6)), static_cast<char>(0x80 | (small & 0x3F))};
    }
    const bool letter = (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') || Among(c, language.small);
    if (letter) {
      current += c;
    } else if (!current.empty()) {
      words.push_back(current);
      current.clear();
    }
  }
  return words;
}

// Copies the built list into the test's work folder and reads it as the game does.
std::vector<std::string> BuiltWords(const std::string& language, const std::string& id) {
  const std::string name = WordListFileName(id);
  fs::copy_file(fs::path(STARTER_LISTS_DIR) / language / name, name,
                fs::copy_options::overwrite_existing);
  std::vector<std::string> words;
  const int count = OpenWordList(name);
  for (int n = 0; n < count; ++n) {
    CurrentEntry() = WordEntry{};
    ReadWordEntry(n);
    words.push_back(EntryWord(CurrentEntry()));
  }
  CloseWordList();
  return words;
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

class LanguageStarterLists : public ::testing::TestWithParam<StarterList> {
 protected:
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_P(LanguageStarterLists, HeaderNamesTheThemeAndAsksForReview) {
  const StarterList& list = GetParam();
  const Source source = ReadSource(list.language, list.id);
  for (const std::string& fault : source.faults) ADD_FAILURE() << fault;
  ASSERT_FALSE(source.comments.empty());
  EXPECT_TRUE(source.comments.front().starts_with("# ")) << "the first line names the theme";
  EXPECT_TRUE(std::any_of(source.comments.begin(), source.comments.end(), [](const auto& line) {
    return line.find("awaits review by a native speaker") != std::string::npos;
  }));
}

TEST_P(LanguageStarterLists, EveryWordIsSpeltInTheLanguagesSmallLettersAndCanBeWon) {
  const StarterList& list = GetParam();
  const Language& language = LanguageOf(list.language);
  const Source source = ReadSource(list.language, list.id);
  EXPECT_GE(static_cast<int>(source.entries.size()), list.minimumWords);
  for (const Entry& entry : source.entries) {
    SCOPED_TRACE(std::to_string(entry.line) + ": " + entry.word);
    EXPECT_LE(entry.word.size(), kWordBytes);
    EXPECT_EQ(JudgeStoredWord(entry.word), WordPlay::kPlayable);
    for (const std::string& c : Characters(entry.word)) {
      EXPECT_TRUE((c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') || Among(c, language.small))
          << "\"" << c << "\" is not a small letter of " << list.language
          << " (a capital, a sign, or an accent written apart from its letter)";
    }
  }
}

TEST_P(LanguageStarterLists, EveryHintFitsAndKeepsItsWordSecret) {
  const StarterList& list = GetParam();
  const Language& language = LanguageOf(list.language);
  for (const Entry& entry : ReadSource(list.language, list.id).entries) {
    SCOPED_TRACE(std::to_string(entry.line) + ": " + entry.word + "\t" + entry.hint);
    EXPECT_FALSE(entry.hint.empty());
    EXPECT_LE(entry.hint.size(), kHintBytes) << "bytes, an accented letter counting two";
    EXPECT_EQ(entry.hint.find_first_of("\t\""), std::string::npos);
    for (const std::string& c : Characters(entry.hint)) {
      EXPECT_TRUE((c.size() == 1 && c[0] >= ' ' && c[0] <= '~') || Among(c, language.small) ||
                  Among(c, language.capitals))
          << "\"" << c << "\" in the hint";
    }
    for (const std::string& hintWord : HintWords(entry.hint, language)) {
      // Nowhere in a word of the hint, as the word tool warns: "gras" in "grasveld", and
      // a short word too, "ei" in "ein".
      EXPECT_EQ(hintWord.find(entry.word), std::string::npos)
          << "\"" << hintWord << "\" spells out the word";
    }
  }
}

TEST_P(LanguageStarterLists, TheBuildWritesEveryEntry) {
  const StarterList& list = GetParam();
  const Source source = ReadSource(list.language, list.id);
  const std::vector<std::string> built = BuiltWords(list.language, list.id);
  ASSERT_EQ(built.size(), source.entries.size()) << "an entry was left out";
  for (std::size_t n = 0; n < built.size(); ++n) {
    SCOPED_TRACE(source.entries[n].word);
    EXPECT_EQ(JudgeStoredWord(built[n]), WordPlay::kPlayable);
    // As it is spelt, or in plain letters where the word tool writes them so.
    if (IsAscii(source.entries[n].word) || built[n] == source.entries[n].word) continue;
    EXPECT_TRUE(IsAscii(built[n])) << built[n];
  }
}

INSTANTIATE_TEST_SUITE_P(Each, LanguageStarterLists, ::testing::ValuesIn(kLists),
                         [](const auto& info) {
                           return std::string(info.param.language) + info.param.id;
                         });

// A word in both lists of a language would come up in either; the English lists keep
// theirs apart too.
TEST(LanguageStarterListsTogether, NoWordComesTwiceInALanguage) {
  for (const Language& language : Languages()) {
    std::map<std::string, std::string> seen;
    for (const char* id : {"BASIC", "ADVCD"}) {
      for (const Entry& entry : ReadSource(language.code, id).entries) {
        const std::string where = std::string(id) + ":" + std::to_string(entry.line);
        const auto [at, added] = seen.emplace(entry.word, where);
        EXPECT_TRUE(added) << language.code << " " << entry.word << " at " << at->second << " and "
                           << where;
      }
    }
  }
}

// Every language folder of the sources is one this test knows the letters of.
TEST(LanguageStarterListsTogether, EveryLanguageFolderIsChecked) {
  for (const auto& folder : fs::directory_iterator(STARTER_SOURCES_DIR)) {
    if (!folder.is_directory()) continue;
    const std::string code = folder.path().filename().string();
    EXPECT_NO_THROW(LanguageOf(code)) << code;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      const std::string id = file.path().stem().string();
      EXPECT_TRUE(std::any_of(std::begin(kLists), std::end(kLists), [&](const StarterList& list) {
        return code == list.language && id == list.id;
      })) << file.path();
    }
  }
}

}  // namespace
