// Where the desktop program finds the game's shipped files and the player's own folder.
//
// The shipped files are found from the program's own place, so an installed tree works
// under any prefix and an unpacked archive wherever it lies: beside the program in a
// build's game folder, else in ../share/games/wordgallows (from bin/, or games/ as
// Debian's games have it). The player's folder follows the XDG rules
// (player_folder.h); the game runs in it, since it keeps its files in its working folder.
#pragma once

#include <filesystem>
#include <string>

namespace sdl {

// The folder the running program lies in: from /proc/self/exe, else from argv0 when it
// holds a path.
std::filesystem::path ProgramFolder(const char* argv0);

// The folder with the shipped game files, found from the program's folder; empty when
// none is there.
std::filesystem::path FindShippedFolder(const std::filesystem::path& programFolder);

// Lays the shipped files into the player's folder and makes it the working folder. Gives
// an empty string when the game can start there, else what went wrong, for the player.
std::string EnterPlayerFolder(const std::filesystem::path& programFolder);

}  // namespace sdl
