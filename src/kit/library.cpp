// Image library files: a chain of 792-byte directory blocks naming the items, and the
// items' bytes anywhere in the file. Each open library keeps its own file, its size and
// its first directory block, so two libraries never share a lookup.
#include "kit/library.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host.h"
#include "kit/font.h"
#include "kit/kit.h"
#include "kit/kit_state.h"
#include "kit/library_flic.h"
#include "kit/library_gif.h"
#include "kit/pcx.h"
#include "kit/pixel_runs.h"

namespace kit {
namespace detail {
namespace {

std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The blocks one walk down a directory chain has entered. Every block of a sound chain
// takes 792 bytes of its own, so a chain with more blocks than the file has room for, or
// one that comes back to a block already seen, is damaged and would otherwise be walked
// for ever.
class ChainWalk {
 public:
  explicit ChainWalk(std::uint64_t fileSize) : maxBlocks_(fileSize / kDirectoryBlockSize + 1) {}
  // False when the chain is damaged by entering the block at offset.
  bool Enter(std::uint32_t offset) {
    return visited_.insert(offset).second && visited_.size() <= maxBlocks_;
  }

 private:
  std::uint64_t maxBlocks_;
  std::set<std::uint32_t> visited_;
};

// A stored name as text: up to its first NUL.
std::string SlotName(const std::uint8_t* slot) {
  std::string name;
  for (int i = 0; i < library_format::kNameSize && slot[i] != 0; ++i)
    name += static_cast<char>(slot[i]);
  return name;
}

}  // namespace

bool MakeLibraryKey(std::string_view name, LibraryKey& key) {
  key.fill(0);
  const std::size_t length = std::min(name.find('\0'), name.size());
  if (length > key.size()) return false;
  for (std::size_t i = 0; i < length; ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    key[i] = static_cast<std::uint8_t>(c);
  }
  return true;
}

int WalkLibraryDirectory(const DirectoryBlock& first, const LibraryKey& key,
                         const BlockReader& readBlock, std::uint64_t fileSize,
                         LibraryEntry& entry) {
  ChainWalk chain(fileSize);
  chain.Enter(0);
  DirectoryBlock block = first;
  for (;;) {
    int slot = 0;
    for (; slot < kDirectorySlots; ++slot) {
      const std::uint8_t* s = block.data() + slot * kDirectorySlotSize;
      if (s[0] == 0xFF) break;
      if (std::equal(key.begin(), key.end(), s)) {
        entry.offset = Get32(s + library_format::kOffsetAt);
        entry.size = Get32(s + library_format::kSizeAt);
        entry.type = s[library_format::kTypeAt];
        entry.width = static_cast<std::uint16_t>(s[library_format::kWidthAt] |
                                                 s[library_format::kWidthAt + 1] << 8);
        return 0;
      }
    }
    // A block without an end slot has no more entries to offer.
    if (slot == kDirectorySlots) return -2;
    const std::uint32_t next =
        Get32(block.data() + slot * kDirectorySlotSize + library_format::kOffsetAt);
    if (next == 0) return -2;
    if (!chain.Enter(next)) return -1;
    if (!readBlock(next, block)) return -1;
  }
}

kit::LibraryCheck ListLibraryDirectory(const LibraryReader& read, std::uint64_t fileSize,
                                       std::vector<ListedEntry>& listed) {
  listed.clear();
  if (fileSize == 0) return {kit::LibraryDamage::kEmpty, {}, {}};
  // The chain first, then the entries: a file cut inside its directory is told as that,
  // not by the items it no longer reaches.
  ChainWalk chain(fileSize);
  DirectoryBlock block;
  std::uint32_t offset = 0;
  for (bool more = true; more;) {
    if (!chain.Enter(offset)) return {kit::LibraryDamage::kDirectoryLoops, {}, {}};
    if (offset >= fileSize) return {kit::LibraryDamage::kDirectoryPastEnd, {}, {}};
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), fileSize - offset));
    const std::int64_t got = read(offset, block.data(), wanted);
    if (got < 0) return {kit::LibraryDamage::kUnreadable, {}, {}};
    // A file may end right after the block's end slot; every slot the walk reads must
    // be there. A block without an end slot ends the directory, as it ends a lookup.
    const int whole = static_cast<int>(got) / kDirectorySlotSize;
    more = false;
    for (int slot = 0; slot < kDirectorySlots; ++slot) {
      if (slot >= whole) return {kit::LibraryDamage::kDirectoryPastEnd, {}, {}};
      const std::uint8_t* s = block.data() + slot * kDirectorySlotSize;
      if (s[0] == 0xFF) {
        offset = Get32(s + library_format::kOffsetAt);
        more = offset != 0;
        break;
      }
      ListedEntry item;
      item.name = SlotName(s);
      std::copy(s, s + item.key.size(), item.key.begin());
      item.entry.offset = Get32(s + library_format::kOffsetAt);
      item.entry.size = Get32(s + library_format::kSizeAt);
      item.entry.type = s[library_format::kTypeAt];
      item.entry.width = static_cast<std::uint16_t>(s[library_format::kWidthAt] |
                                                    s[library_format::kWidthAt + 1] << 8);
      listed.push_back(std::move(item));
    }
  }
  for (const ListedEntry& item : listed) {
    if (std::uint64_t{item.entry.offset} + item.entry.size > fileSize)
      return {kit::LibraryDamage::kItemPastEnd, item.name, {}};
  }
  return {};
}

kit::LibraryCheck CheckLibraryDirectory(const LibraryReader& read, std::uint64_t fileSize,
                                        std::span<const std::string_view> fontItems) {
  std::vector<ListedEntry> listed;
  if (kit::LibraryCheck damage = ListLibraryDirectory(read, fileSize, listed);
      damage.damage != kit::LibraryDamage::kNone)
    return damage;
  // Every item now lies inside the file. A font is checked as the screens load it: the
  // first entry of its name, read by the low 16 bits of its size (fonts are smaller than
  // 64 KB).
  for (const std::string_view font : fontItems) {
    LibraryKey key;
    const bool named = MakeLibraryKey(font, key);
    const auto found = std::find_if(listed.begin(), listed.end(), [&](const ListedEntry& item) {
      return named && item.key == key;
    });
    if (found == listed.end()) return {kit::LibraryDamage::kFontMissing, std::string(font), {}};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(found->entry.size & 0xFFFF));
    if (read(found->entry.offset, bytes.data(), bytes.size()) !=
        static_cast<std::int64_t>(bytes.size())) {
      return {kit::LibraryDamage::kUnreadable, {}, {}};
    }
    if (const char* fault = FontItemFault(bytes)) {
      return {kit::LibraryDamage::kFontDamaged, found->name, fault};
    }
  }
  return {};
}

int DrawLibraryItem(const LibraryEntry& entry, std::span<const std::uint8_t> bytes) {
  switch (entry.type) {
    case library_format::kPcxItem: return DrawPcx(bytes);
    case library_format::kGifItem: return DrawGif(bytes);
    case library_format::kPixelRunItem: DrawPixelRuns(bytes, entry.width, false); return 0;
    case library_format::kPackedRunItem: DrawPixelRuns(bytes, entry.width, true); return 0;
    case library_format::kFlicItem:
    case library_format::kFlicItemToo:
      return PlayFlic(bytes, [](std::int64_t micros) {
        State& s = S();
        if (s.host) WaitUntil(s.host->Now() + micros);
      });
    default: return -3;
  }
}

}  // namespace detail

namespace {

struct OpenLibraryFile {
  std::unique_ptr<host::File> file;
  std::uint64_t size = 0;
  std::uint64_t position = 0;  // where ReadBytes goes on reading
  detail::DirectoryBlock first{};
};

// Handles are 1 + the index in this table.
constexpr int kMaxOpenLibraries = 16;
std::array<OpenLibraryFile, kMaxOpenLibraries> libraries;

OpenLibraryFile* Library(int handle) {
  if (handle < 1 || handle > kMaxOpenLibraries) return nullptr;
  OpenLibraryFile& library = libraries[handle - 1];
  return library.file ? &library : nullptr;
}

// Reads exactly size bytes at offset: false when they are not all there.
bool ReadExactly(host::File& file, std::uint64_t offset, void* buffer, std::size_t size) {
  return file.ReadAt(static_cast<std::int64_t>(offset), buffer, size) ==
         static_cast<std::int64_t>(size);
}

// Reads up to one block at offset; what lies past the end of the file stays 0. ReadBytes
// goes on after the block, as after any read of the library.
bool ReadBlock(OpenLibraryFile& library, std::uint32_t offset, detail::DirectoryBlock& block) {
  block.fill(0);
  if (offset >= library.size) return false;
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), library.size - offset));
  if (!ReadExactly(*library.file, offset, block.data(), wanted)) return false;
  library.position = offset + wanted;
  return true;
}

// The lookup both FindLibraryEntry and ShowLibraryImage make; on success ReadBytes goes on
// from the item's first byte.
int Lookup(std::string_view itemName, int handle, detail::LibraryEntry& entry) {
  OpenLibraryFile* library = Library(handle);
  if (!library) return -1;
  detail::LibraryKey key;
  if (!detail::MakeLibraryKey(itemName, key)) return -2;
  const int found = detail::WalkLibraryDirectory(
      library->first, key,
      [library](std::uint32_t offset, detail::DirectoryBlock& block) {
        return ReadBlock(*library, offset, block);
      },
      library->size, entry);
  if (found != 0) return found;
  library->position = entry.offset;
  return 0;
}

}  // namespace

void detail::CloseAllLibraries() {
  for (int handle = 1; handle <= kMaxOpenLibraries; ++handle) CloseFile(handle);
}

int OpenLibrary(std::string_view fileName) {
  auto slot = std::find_if(libraries.begin(), libraries.end(),
                           [](const OpenLibraryFile& l) { return l.file == nullptr; });
  if (slot == libraries.end()) return 0;
  const std::string_view name = fileName.substr(0, fileName.find('\0'));
  host::FileStore* files = detail::Files();
  if (name.empty() || !files) return 0;
  OpenLibraryFile library;
  library.file = files->Open(name, host::OpenMode::kRead).file;
  if (!library.file) return 0;
  // A library with no bytes has no directory to read: its first read fails.
  const std::int64_t size = library.file->Size();
  if (size <= 0) return 0;
  library.size = static_cast<std::uint64_t>(size);
  // A file shorter than one block is still a library; the rest of the block reads as 0.
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(library.first.size(), library.size));
  if (!ReadExactly(*library.file, 0, library.first.data(), wanted)) return 0;
  library.position = wanted;
  *slot = std::move(library);
  return static_cast<int>(slot - libraries.begin()) + 1;
}

LibraryCheck CheckLibrary(std::string_view fileName, std::span<const std::string_view> fontItems) {
  const std::string_view name = fileName.substr(0, fileName.find('\0'));
  host::FileStore* files = detail::Files();
  if (name.empty() || !files) return {LibraryDamage::kUnreadable, {}, {}};
  const std::unique_ptr<host::File> file = files->Open(name, host::OpenMode::kRead).file;
  const std::int64_t size = file ? file->Size() : -1;
  if (size < 0) return {LibraryDamage::kUnreadable, {}, {}};
  return detail::CheckLibraryDirectory(
      [&file](std::uint64_t offset, std::uint8_t* buffer, std::size_t count) {
        return file->ReadAt(static_cast<std::int64_t>(offset), buffer, count);
      },
      static_cast<std::uint64_t>(size), fontItems);
}

std::int32_t FindLibraryEntry(std::string_view itemName, int handle) {
  detail::LibraryEntry entry;
  const int found = Lookup(itemName, handle, entry);
  if (found != 0) return found;
  return static_cast<std::int32_t>(entry.size);
}

int ReadBytes(std::uint8_t* buffer, std::int32_t count, int handle) {
  OpenLibraryFile* library = Library(handle);
  if (!library || count < 0 || (count > 0 && !buffer)) return -1;
  if (count == 0) return 0;
  const std::int64_t got = library->file->ReadAt(static_cast<std::int64_t>(library->position),
                                                 buffer, static_cast<std::size_t>(count));
  if (got < 0) return -1;
  library->position += static_cast<std::uint64_t>(got);
  return got == count ? 0 : -2;
}

// The game always passes flags 0: items are drawn as they are, with no other mode.
int ShowLibraryImage(std::string_view itemName, int /*flags*/, int handle) {
  detail::LibraryEntry entry;
  const int found = Lookup(itemName, handle, entry);
  if (found != 0) return found;
  OpenLibraryFile& library = *Library(handle);
  // An item that claims more bytes than the file holds is drawn from what is there.
  const std::uint64_t available = entry.offset < library.size ? library.size - entry.offset : 0;
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(std::min<std::uint64_t>(entry.size, available)));
  const std::int64_t got = library.file->ReadAt(entry.offset, bytes.data(), bytes.size());
  bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(got, 0)));
  library.position = entry.offset + bytes.size();
  return detail::DrawLibraryItem(entry, bytes);
}

void CloseFile(int handle) {
  OpenLibraryFile* library = Library(handle);
  if (!library) return;
  *library = OpenLibraryFile{};
}

}  // namespace kit
