// What the file fuzz entries share: a private work folder, whole-file reads and writes,
// and the first directory block of a library as the kit must read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/library.h"

namespace file_fuzz {

using Bytes = std::vector<std::uint8_t>;

// A property every input must keep; the fuzzer reports the input that breaks it.
void Check(bool holds);

// Works, until the end of the scope, in a private folder made once per process under the
// system's temporary folder and emptied on every entry; goes back to the caller's folder
// afterwards so the caller's relative paths keep their meaning.
class InWorkFolder {
 public:
  InWorkFolder();
  ~InWorkFolder();
  InWorkFolder(const InWorkFolder&) = delete;
  InWorkFolder& operator=(const InWorkFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

void WriteFile(const char* name, const std::uint8_t* data, std::size_t size);
Bytes ReadFile(const char* name);
// The names in the current folder.
std::set<std::string> FolderNames();

// The first directory block of a library file, its missing bytes read as 0.
kit::detail::DirectoryBlock FirstBlock(const std::uint8_t* data, std::size_t size);
// The name in a slot of that block: its bytes up to a NUL, at most 12.
std::string SlotName(const kit::detail::DirectoryBlock& block, int slot);

struct SlotEntry {
  std::uint32_t offset;
  std::uint32_t size;
};
// Where a lookup of `name` must land when the first block lists it: the first slot before
// the end slot that holds the name's key. Empty when the first block does not settle it
// (the lookup then goes on down the chain).
std::optional<SlotEntry> FirstBlockEntry(const kit::detail::DirectoryBlock& block,
                                         std::string_view name);

// The bytes of an item as far as the file holds them, then 0 up to `count`.
Bytes ItemBytes(const std::uint8_t* data, std::size_t size, std::uint64_t offset,
                std::size_t count);

}  // namespace file_fuzz
