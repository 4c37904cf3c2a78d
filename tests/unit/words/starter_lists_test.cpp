// The starter word lists the game ships with: they load through the game's own reading,
// every word can be won on the board and is a real English word, no hint gives its word
// away, and each list is long enough to play many games without repeats.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/word_list_file.h"
#include "headless_driver/work_dir.h"
#include "support/fixture_kit.h"
#include "word_rules.h"
#include "word_text.h"
#include "word_tool.h"

namespace fs = std::filesystem;

namespace {

struct StarterList {
  const char* id;
  int minimumWords;
};

const StarterList kStarterLists[] = {
    {"BASIC", 150}, {"ADVCD", 150}, {"MISC1", 80}, {"MISC2", 80}, {"MISC3", 80}, {"MISC4", 80},
};

constexpr const char* kDictionary = "/usr/share/dict/american-english";

struct Entry {
  std::string word;
  std::string hint;
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Copies the built list into the test's work folder and reads it by its plain name, as
// the game does from its working directory.
std::vector<Entry> LoadBuiltList(const std::string& id) {
  const std::string name = WordListFileName(id);
  fs::copy_file(fs::path(STARTER_LISTS_DIR) / name, name, fs::copy_options::overwrite_existing);
  std::vector<Entry> entries;
  const int count = OpenWordList(name);
  for (int n = 0; n < count; ++n) {
    CurrentEntry() = WordEntry{};
    ReadWordEntry(n);
    entries.push_back({EntryWord(CurrentEntry()), EntryHint(CurrentEntry())});
  }
  CloseWordList();
  return entries;
}

// The words of a hint, in lower case.
std::vector<std::string> HintWords(const std::string& hint) {
  std::vector<std::string> words;
  std::string current;
  for (const char c : hint + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      current += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!current.empty()) {
      words.push_back(current);
      current.clear();
    }
  }
  return words;
}

// The word without the ending that changes in its other forms: "bake" and "baking",
// "happy" and "happiness", "cloud" and "clouds".
std::string Stem(const std::string& word) {
  if (word.size() >= 4 && (word.back() == 'e' || word.back() == 'y' || word.back() == 's')) {
    return word.substr(0, word.size() - 1);
  }
  return word;
}

class StarterLists : public ::testing::TestWithParam<StarterList> {
 protected:
  test_support::WorkDir work;
  fixture::AttachedKit kit;
};

TEST_P(StarterLists, LoadThroughTheGameAndCanAllBeWon) {
  const StarterList& list = GetParam();
  const std::vector<Entry> entries = LoadBuiltList(list.id);

  EXPECT_GE(static_cast<int>(entries.size()), list.minimumWords);
  std::set<std::string> seen;
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.word);
    EXPECT_EQ(WordFault(entry.word), std::nullopt);
    EXPECT_EQ(HintFault(entry.hint), std::nullopt);
    EXPECT_NE(entry.hint, kNoHint) << "every starter word has a hint of its own";
    EXPECT_TRUE(seen.insert(entry.word).second) << "twice in " << list.id;
  }

  std::ostringstream report, err;
  EXPECT_EQ(CheckWords(WordListFileName(list.id), report, err), kToolDone)
      << report.str() << err.str();
}

TEST_P(StarterLists, NoHintGivesItsWordAway) {
  for (const Entry& entry : LoadBuiltList(GetParam().id)) {
    EXPECT_FALSE(HintGivesWordAway(entry.word, entry.hint)) << entry.word << ": " << entry.hint;
    const std::string stem = Stem(entry.word);
    for (const std::string& hintWord : HintWords(entry.hint)) {
      EXPECT_FALSE(entry.word.size() >= 4 && hintWord.rfind(stem, 0) == 0)
          << entry.word << ": \"" << hintWord << "\" in " << entry.hint;
    }
  }
}

TEST_P(StarterLists, EveryWordIsInTheDictionary) {
  std::ifstream dictionary(kDictionary);
  if (!dictionary) {
    GTEST_SKIP() << kDictionary << " is missing; install the Debian package wamerican";
  }
  std::set<std::string> known;
  for (std::string line; std::getline(dictionary, line);) known.insert(Lower(line));

  for (const Entry& entry : LoadBuiltList(GetParam().id)) {
    EXPECT_TRUE(known.count(entry.word)) << entry.word << " is not in " << kDictionary;
  }
}

TEST_P(StarterLists, SourceTextIsCleanAndNamesItsTheme) {
  const fs::path source = fs::path(STARTER_SOURCES_DIR) / (std::string(GetParam().id) + ".txt");
  std::ifstream file(source, std::ios::binary);
  ASSERT_TRUE(file) << source;
  std::ostringstream text;
  text << file.rdbuf();

  // Not even a warning: the build would show it every time.
  const ParsedWordText parsed = ParseWordText(text.str());
  for (const TextProblem& problem : parsed.problems) {
    ADD_FAILURE() << source.string() << ":" << problem.line << ": " << problem.message;
  }
  EXPECT_EQ(text.str().rfind("# ", 0), 0u) << "the first line is a comment naming the theme";
}

INSTANTIATE_TEST_SUITE_P(Each, StarterLists, ::testing::ValuesIn(kStarterLists),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
