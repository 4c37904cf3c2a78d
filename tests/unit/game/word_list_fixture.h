// Word list files written byte for byte, for the tests of the list file and the picker.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/word_list_file.h"

namespace wordlist_fixture {

// A record with the given texts; the length bytes may be set apart to damage it.
inline WordEntry Record(std::string_view word, std::string_view hint = "a hint") {
  WordEntry entry;
  std::fill(std::begin(entry.word), std::end(entry.word), '.');
  std::fill(std::begin(entry.hint), std::end(entry.hint), '.');
  SetEntryWord(entry, word);
  SetEntryHint(entry, hint);
  return entry;
}

inline void WriteList(const std::string& name, const std::vector<WordEntry>& entries) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  for (const WordEntry& entry : entries) {
    out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
}

inline void WriteWords(const std::string& name, const std::vector<std::string>& words) {
  std::vector<WordEntry> entries;
  for (const std::string& word : words) entries.push_back(Record(word, "hint of " + word));
  WriteList(name, entries);
}

inline std::vector<char> FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace wordlist_fixture
