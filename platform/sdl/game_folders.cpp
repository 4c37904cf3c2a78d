#include "game_folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "facts/game_files.h"
#include "player_folder.h"
#include "translation/translation.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

bool HoldsGameFiles(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / game_files::kScreenLibrary, error);
}

}  // namespace

fs::path ProgramFolder(const char* argv0) {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error && argv0 && std::strchr(argv0, '/')) program = fs::weakly_canonical(argv0, error);
  if (error) return {};
  return program.parent_path();
}

fs::path FindShippedFolder(const fs::path& programFolder) {
  if (programFolder.empty()) return {};
  for (const fs::path& folder :
       {programFolder, programFolder / ".." / "share" / "games" / "wordgallows"}) {
    if (HoldsGameFiles(folder)) return folder.lexically_normal();
  }
  return {};
}

std::string EnterPlayerFolder(const fs::path& programFolder) {
  const fs::path shipped = FindShippedFolder(programFolder);
  if (shipped.empty()) {
    return FormatText(
        Tr("cannot find the game's files beside %s or in %s"),
        {programFolder.string(),
         (programFolder / ".." / "share" / "games" / "wordgallows").lexically_normal().string()});
  }
  const fs::path player =
      host_common::PlayerFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (player.empty())
    return std::string(Tr("neither XDG_DATA_HOME nor HOME names a folder for your game files"));
  // A new folder gets the starter lists of the language the game speaks, and every start
  // the pictures of that language.
  const std::string failed =
      host_common::RefreshPlayerFolder(shipped, player, translation::Language());
  if (!failed.empty())
    return FormatText(Tr("cannot prepare your game folder %s: %s"), {player.string(), failed});
  if (::chdir(player.c_str()) != 0)
    return FormatText(Tr("cannot enter %s: %s"), {player.string(), std::strerror(errno)});
  return {};
}

}  // namespace sdl
