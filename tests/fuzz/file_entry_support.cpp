#include "file_entry_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "headless/headless_host.h"
#include "headless_driver/work_dir.h"
#include "kit/kit.h"

namespace file_fuzz {
namespace {

namespace fs = std::filesystem;

std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

void Check(bool holds) {
  if (!holds) std::abort();
}

InWorkFolder::InWorkFolder() : previous_(fs::current_path()) {
  // One folder for the whole run, emptied on every entry: a fresh one per input would
  // cost the fuzzer more than the input. Removed with everything in it at exit.
  static const test_support::WorkDir folder;
  for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
  fs::current_path(folder.Path());
  // The kit reaches every file through its host: without one attached, every open would
  // fail and the entries would look at nothing.
  static headless::HeadlessHost host;
  kit::Attach(host);
}

InWorkFolder::~InWorkFolder() {
  kit::Detach();
  fs::current_path(previous_);
}

void WriteFile(const char* name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  Check(static_cast<bool>(out));
}

Bytes ReadFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  Check(static_cast<bool>(in));
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> FolderNames() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
  return names;
}

kit::detail::DirectoryBlock FirstBlock(const std::uint8_t* data, std::size_t size) {
  kit::detail::DirectoryBlock block{};
  std::copy_n(data, std::min(size, block.size()), block.begin());
  return block;
}

std::string SlotName(const kit::detail::DirectoryBlock& block, int slot) {
  const char* at =
      reinterpret_cast<const char*>(block.data()) + slot * kit::detail::kDirectorySlotSize;
  return std::string(at, strnlen(at, 12));
}

std::optional<SlotEntry> FirstBlockEntry(const kit::detail::DirectoryBlock& block,
                                         std::string_view name) {
  kit::detail::LibraryKey key;
  if (!kit::detail::MakeLibraryKey(name, key)) return std::nullopt;
  for (int slot = 0; slot < kit::detail::kDirectorySlots; ++slot) {
    const std::uint8_t* s = block.data() + slot * kit::detail::kDirectorySlotSize;
    if (s[0] == 0xFF) return std::nullopt;
    if (std::equal(key.begin(), key.end(), s)) return SlotEntry{Get32(s + 12), Get32(s + 16)};
  }
  return std::nullopt;
}

Bytes ItemBytes(const std::uint8_t* data, std::size_t size, std::uint64_t offset,
                std::size_t count) {
  Bytes bytes(count, 0);
  if (offset < size)
    std::copy_n(data + offset, std::min<std::uint64_t>(count, size - offset), bytes.begin());
  return bytes;
}

}  // namespace file_fuzz
