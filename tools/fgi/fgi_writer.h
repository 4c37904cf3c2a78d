// Building and reading image library files (.FGI) and the picture items they hold.
//
// A library is a chain of 792-byte directory blocks (33 slots of 24 bytes: up to 32
// entries and an end slot whose offset points at the next block, or 0) followed by the
// items' bytes. The game only reads libraries; the build tools use this to produce
// PCXLIB.FGI, ANIMATE.FGI and FONTLIB.FGI from our own sources.
//
// Pixels are palette indices, row by row, top row first. Palettes are 768 values of red,
// green, blue, each 0..63 (6-bit DAC values, as the kit keeps them).
//
// Errors (a bad item name, a file that cannot be written or read, a damaged library)
// throw std::runtime_error with a message fit for a build log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "facts/library_format.h"

namespace fgi {

// Item types and the directory's sizes, as the game's kit reads them.
using library_format::kDirectoryBlockSize;
using library_format::kEntriesPerBlock;
using library_format::kPackedRunItem;
using library_format::kPcxItem;
using library_format::kPixelRunItem;
using library_format::kRawItem;
using library_format::kSlotSize;

struct Item {
  std::string name;  // at most 12 characters; stored upper-cased
  int type = kRawItem;
  int width = 0;  // image width in pixels, used by the pixel-run types only
  std::vector<std::uint8_t> bytes;
};

// A 256-colour PCX file (version 5, 8 bits per pixel, one plane, run-length coded, even
// bytes per line) with the 769-byte palette tail (12, then each value shifted left by 2).
// The picture's top-left corner is (left, top): the kit draws it there.
// pixels: width * height bytes; palette: 768 values 0..63.
std::vector<std::uint8_t> EncodePcx(std::span<const std::uint8_t> pixels, int width, int height,
                                    std::span<const std::uint8_t> palette, int left = 0,
                                    int top = 0);

// A decoded PCX picture (8-bit, single plane); palette holds 6-bit values, and
// hasPalette tells whether the file carried a 256-colour tail.
struct Picture {
  int left = 0, top = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> palette;  // 768 values, 0..63
  bool hasPalette = false;
};
Picture DecodePcx(std::span<const std::uint8_t> bytes);

// A type-3 item: (colour, count) pairs covering the whole rectangle, the bottom row first,
// left to right; a run may carry on into the row above, counts are at most 255.
std::vector<std::uint8_t> EncodePixelRuns(std::span<const std::uint8_t> pixels, int width,
                                          int height);
// A type-4 item: the same runs packed in 3-byte groups (colours must be 0..15). An odd
// number of runs is completed with a run of count 0.
std::vector<std::uint8_t> EncodePackedRuns(std::span<const std::uint8_t> pixels, int width,
                                           int height);

// The whole library file as bytes: directory blocks of up to 32 entries each, chained,
// all at the start of the file, then the items in the order given.
std::vector<std::uint8_t> BuildLibrary(const std::vector<Item>& items);
// BuildLibrary written to path (replacing any file there).
void WriteLibrary(const std::filesystem::path& path, const std::vector<Item>& items);

// Every entry of a library in directory order, with its bytes, as the game's kit reads the
// directory (a chain that loops or leaves the file, or an entry past its end, is an error;
// a block without an end slot ends the directory, as it ends the game's lookups).
std::vector<Item> ReadLibrary(const std::filesystem::path& path);
std::vector<Item> ParseLibrary(std::span<const std::uint8_t> bytes);

// Whole-file helpers for tools and tests.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace fgi
