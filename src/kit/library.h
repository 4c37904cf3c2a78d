// The image library reader's inner parts, shared with the image decoders' tests and the
// fuzz targets. Screens use the library operations of kit.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "facts/library_format.h"
#include "kit/kit.h"

namespace kit::detail {

inline constexpr int kDirectoryBlockSize = library_format::kDirectoryBlockSize;
inline constexpr int kDirectorySlotSize = library_format::kSlotSize;
inline constexpr int kDirectorySlots = library_format::kSlotsPerBlock;

using DirectoryBlock = std::array<std::uint8_t, kDirectoryBlockSize>;
using LibraryKey = std::array<std::uint8_t, library_format::kNameSize>;

struct LibraryEntry {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  std::uint8_t type = 0;
  std::uint16_t width = 0;
};

// The 12-byte key of a name: its characters up to a NUL, a..z raised, NUL padded.
// False when the name has more than 12 characters (no entry can hold it).
bool MakeLibraryKey(std::string_view name, LibraryKey& key);

// Reads the directory block at a file offset; bytes past the end of the file read as 0.
// False when the block cannot be read at all (a seek or read error, or an offset at or
// past the end of the file).
using BlockReader = std::function<bool(std::uint32_t offset, DirectoryBlock& block)>;

// Walks the chain of directory blocks from `first` (the block at offset 0) of a file of
// fileSize bytes looking for key: 0 with the entry filled in, -2 when the chain ends
// without it (an end slot with offset 0, or a block without an end slot), -1 when a
// block cannot be read or the chain is damaged (it comes back to a block it has already
// visited, or has more blocks than the file has room for).
int WalkLibraryDirectory(const DirectoryBlock& first, const LibraryKey& key,
                         const BlockReader& readBlock, std::uint64_t fileSize, LibraryEntry& entry);

// Reads up to size bytes at offset: the count read, -1 when the read fails.
using LibraryReader =
    std::function<std::int64_t(std::uint64_t offset, std::uint8_t* buffer, std::size_t size)>;

// One entry of a library's directory: its name as stored (up to its first NUL), the 12
// bytes a lookup compares, and where its data lies.
struct ListedEntry {
  std::string name;
  LibraryKey key{};
  LibraryEntry entry;
};

// Walks the whole directory of a library of fileSize bytes, as lookups would, and lists
// its entries in directory order. The damage it finds, as CheckLibraryDirectory tells it
// (kNone when every block, slot and entry's data lies inside the file).
LibraryCheck ListLibraryDirectory(const LibraryReader& read, std::uint64_t fileSize,
                                  std::vector<ListedEntry>& entries);

// Walks the whole directory of a library of fileSize bytes, as lookups would, and checks
// that every block and slot it reads lies inside the file and every entry's data too. A
// block that ends without an end slot ends the directory, as it ends a lookup. Then checks
// the font items named (kit.h, CheckLibrary).
LibraryCheck CheckLibraryDirectory(const LibraryReader& read, std::uint64_t fileSize,
                                   std::span<const std::string_view> fontItems = {});

// Draws an item of the given type from its bytes (an animation plays through, waiting
// on the kit's clock between frames): 0 done, -3 a type that cannot be drawn or an item
// that fails its own check.
int DrawLibraryItem(const LibraryEntry& entry, std::span<const std::uint8_t> bytes);

// Closes every open library (a fresh kit starts with none).
void CloseAllLibraries();

}  // namespace kit::detail
