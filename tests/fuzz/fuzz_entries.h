// The fuzz targets' entry functions: each takes arbitrary bytes and feeds them to one of
// the kit's readers of outside data. The libFuzzer targets call them, and the corpus
// replay test calls them with every committed corpus file, so both build the same code.
#pragma once

#include <cstddef>
#include <cstdint>

// Bytes as a library file: lookups of a few names through the directory chain, and the
// found item drawn.
void FuzzLibraryLookup(const std::uint8_t* data, std::size_t size);
// Bytes as a PCX item.
void FuzzPcx(const std::uint8_t* data, std::size_t size);
// Bytes as a GIF item.
void FuzzGif(const std::uint8_t* data, std::size_t size);
// Bytes as an FLI/FLC animation item (played without waiting between frames).
void FuzzFlic(const std::uint8_t* data, std::size_t size);
// Seven bytes of set-up (cursor x and y as signed 16-bit values, the width as an
// unsigned one, then a byte whose low bit picks the packed form), then the item.
void FuzzPixelRuns(const std::uint8_t* data, std::size_t size);
// Cursor x and y (signed 16-bit), a byte of text length (low six bits), the text, then
// a font item; measures the text and draws it.
void FuzzFont(const std::uint8_t* data, std::size_t size);
// Bytes as a score table file: 40-byte entries decoded, encoded and decoded again.
void FuzzScoreRecords(const std::uint8_t* data, std::size_t size);
// Bytes as a word list file: 70-byte entries read as WordEntry records.
void FuzzWordRecords(const std::uint8_t* data, std::size_t size);
