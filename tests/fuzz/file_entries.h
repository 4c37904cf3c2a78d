// Fuzz entry functions for the paths that read real files: each writes the bytes to a
// file in a private work folder and runs the game's or a tool's own file code on it, so
// the targets follow whatever file layer lies beneath. The libFuzzer targets and the
// corpus replay test call them, as they do those of fuzz_entries.h.
#pragma once

#include <cstddef>
#include <cstdint>

// Bytes as a library file: opened by name, a few items looked up through the directory
// chain, read and drawn, and the library closed.
void FuzzLibraryFile(const std::uint8_t* data, std::size_t size);
// Bytes as the font library: the item named in the first directory slot loaded as the
// current font and a line of text drawn with it.
void FuzzFontLibrary(const std::uint8_t* data, std::size_t size);
// Two bytes of words won (signed 16-bit), then the bytes of an existing score table; the
// game's result is ranked into it and the table read back.
void FuzzScoreTableFile(const std::uint8_t* data, std::size_t size);
// Bytes as a word list: opened, counted and read entry by entry, then a few words picked.
void FuzzWordListFile(const std::uint8_t* data, std::size_t size);
// A byte choosing the file's kind (text or KVTML) and the options, then the bytes of the
// file given to `wordtool import`; what it writes is exported again, as text and KVTML.
void FuzzWordtoolImport(const std::uint8_t* data, std::size_t size);
// Bytes as a word list given to `wordtool check` and `wordtool export` (text and KVTML).
void FuzzWordtoolListCommands(const std::uint8_t* data, std::size_t size);
// Bytes as a library given to `fgi list`, then to `fgi extract` of its first item.
void FuzzFgiTool(const std::uint8_t* data, std::size_t size);
