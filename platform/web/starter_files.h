// The files that come with the page, laid into the player's own folder in the browser's
// storage, by the rule of the desktop launcher: the image libraries and FILES.EXE are
// brought up to date on every start; a starter word list is handed out once, and only when
// the folder has no list of that name, so a list the player made or edited is never
// overwritten and one the player erased stays erased. Score tables are never touched.
#pragma once

#include <filesystem>
#include <string>

namespace web {

// The note, in the player's folder, of the starter lists already handed out.
inline constexpr const char* kStarterNote = ".starter-lists";

// Lays the files of `shipped` into `player` (which must exist). Gives an empty string when
// all went well, else what failed; copying goes on past a failure, so one bad file does
// not keep the others away. Throws nothing.
std::string RefreshPlayerFolder(const std::filesystem::path& shipped, const std::filesystem::path& player);

}  // namespace web
