// The player's own game folder, and the one rule by which the game's shipped files come
// into it, shared by the desktop program and the web page.
//
// The game reads and writes its files in its working folder, so every player gets a folder
// of their own, apart from the installed, read-only copy of the game's files. Before the
// game starts there:
//   - the image libraries and FILES.EXE are brought up to date from the shipped copy, the
//     pictures in the language the game starts in: the shipped copy keeps each language's
//     PCXLIB.FGI in a folder named after the language ("de/PCXLIB.FGI"), and the player's
//     folder holds the one library of that language under the English name, which the
//     game reads. A change of language replaces it on the next start, as an upgrade does;
//   - a starter word list is handed out once, and only when the folder has no list of that
//     name: its name then goes into the folder's note, so a list the player erased in the
//     game stays erased. A language may bring lists of its own (BASIC and ADVCD in German
//     words, in the shipped folder's "de"): they stand in for the English lists of the
//     same names, so a new folder gets the lists of the language the game first starts
//     in, and a later start in another language hands out nothing again;
//   - the player's word lists and score tables are never written, whatever the shipped
//     copy holds. A folder of an older version, with or without a note, is taken over as
//     it is: the lists there are the player's.
#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "facts/game_files.h"

namespace host_common {

// The files the game needs besides its lists, refreshed on every start.
inline constexpr auto kGameLibraries = game_files::kRequired;

// The note, in the player's folder, of the starter lists already handed out: one name a
// line.
inline constexpr const char* kStarterNote = ".starter-lists";

// The player's folder by the XDG rules: $XDG_DATA_HOME/wordgallows, or
// $HOME/.local/share/wordgallows when XDG_DATA_HOME is unset, empty or relative (a
// relative one is invalid there). Either may be null. Empty when neither gives an
// absolute folder.
std::filesystem::path PlayerFolderFor(const char* xdgDataHome, const char* home);

// The names a note holds: its non-empty lines, the last one with or without a line end.
std::set<std::string> ReadStarterNote(std::string_view text);

// The folder of `shipped` that holds the starter lists of `language` ("de"), or nothing
// for English, or for a code that is not a plain language code (letters, and a region
// after "_"): the code comes from the environment, and must not lead anywhere else.
std::filesystem::path StarterListsFolder(const std::filesystem::path& shipped,
                                         std::string_view language);

// Where the shipped copy keeps the library `name` for `language` ("de"): in the folder
// of that language when the file is there, else the English file beside it. A code that
// is not a plain language code ("de", "pt_BR") names no folder.
std::filesystem::path ShippedLibrary(const std::filesystem::path& shipped,
                                     std::string_view language, std::string_view name);

// Reads a regular file whole into `bytes`. Anything else (a folder under a library's name)
// is not read at all. Answers whether it was read whole.
bool ReadAll(const std::filesystem::path& file, std::vector<char>& bytes);

// Lays the shipped files into `player`, creating it when missing, with the libraries of
// `language` (see ShippedLibrary) and, where it has its own, its starter lists ("en": the
// English ones). Gives an empty string when all went well, else what failed; copying goes
// on past a failure, so one bad file does not keep the others away. Throws nothing.
std::string RefreshPlayerFolder(const std::filesystem::path& shipped,
                                const std::filesystem::path& player, std::string_view language);

}  // namespace host_common
