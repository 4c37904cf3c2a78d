// The image library format (.FGI) as the kit reads it and the build tools write it.
//
// A library is a chain of directory blocks (slots of 24 bytes: up to 32 entries and an end
// slot whose offset points at the next block, or 0) followed by the items' bytes. A slot
// holds the item's name (12 bytes, NUL padded), its offset and size (32 bits each, least
// significant byte first), its type (one byte) and, two bytes on, the width of a pixel-run item (16
// bits).
#pragma once

namespace library_format {

inline constexpr int kSlotSize = 24;
inline constexpr int kSlotsPerBlock = 33;
inline constexpr int kEntriesPerBlock = kSlotsPerBlock - 1;             // the last slot chains
inline constexpr int kDirectoryBlockSize = kSlotsPerBlock * kSlotSize;  // 792
inline constexpr int kNameSize = 12;

// Where a slot keeps its fields.
inline constexpr int kNameAt = 0;
inline constexpr int kOffsetAt = 12;
inline constexpr int kSizeAt = 16;
inline constexpr int kTypeAt = 20;
inline constexpr int kWidthAt = 22;

// Item types: how the kit draws an item of the library.
inline constexpr int kRawItem = 0;        // read only by name (fonts, data)
inline constexpr int kPcxItem = 1;        // run-length coded PCX picture
inline constexpr int kGifItem = 2;        // GIF picture
inline constexpr int kPixelRunItem = 3;   // (colour, count) byte pairs, bottom row first
inline constexpr int kPackedRunItem = 4;  // two 4-bit colours and two counts per 3 bytes
inline constexpr int kFlicItem = 5;       // animation, played through
inline constexpr int kFlicItemToo = 6;    // animation, the same way

}  // namespace library_format
