// The game in a web page: the browser host under the game. page.js has mounted the
// player's folder from the browser's storage before this runs.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "browser.h"
#include "environment_language.h"
#include "game_main.h"
#include "player_folder.h"
#include "translation/translation.h"
#include "web_host.h"

namespace {

// Where page.js mounts the storage and where the page's own files are packed.
constexpr const char* kPlayerFolder = "/game";
constexpr const char* kShippedFolder = "/shipped";
// The catalogue page.js fetched with the rest of its language's files, in that
// language's folder of the shipped files ("/shipped/de/wordgallows.mo").
constexpr const char* kCatalogueName = "wordgallows.mo";

// The language page.js chose (LANGUAGE), with the catalogue it fetched: the page's
// program carries none. English when the page fetched none, or what it fetched is no
// catalogue. The code is one of the game's own languages, never a path of the browser's.
void ChooseFetchedLanguage() {
  const std::string language = host_common::EnvironmentLanguage();
  if (language == "en" || translation::SetLanguage(language)) return;
  std::vector<char> bytes;
  if (!host_common::ReadAll(std::string(kShippedFolder) + "/" + language + "/" + kCatalogueName,
                            bytes)) {
    return;
  }
  translation::UseCatalogue(language, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace

int main(int argc, char** argv) {
  // The game's texts in the page's language: page.js sets LANGUAGE (the player's choice,
  // else the browser's first language the game speaks), which comes first, as on the
  // desktop.
  ChooseFetchedLanguage();
  // A file that could not be laid out is reported by the game's own start-up check. A new
  // folder gets the starter lists of the page's language.
  const std::string failed =
      host_common::RefreshPlayerFolder(kShippedFolder, kPlayerFolder, translation::Language());
  if (!failed.empty()) std::fprintf(stderr, "%s\n", failed.c_str());
  // What was laid out is kept in the browser's storage in one save (a starter list handed
  // out, the note of those handed out), made while the game starts: its first picture
  // does not wait for the browser's storage. A browser that keeps nothing says so beside
  // the game, and the game goes on with the files in memory.
  browser::StartSavingStorage();
  if (chdir(kPlayerFolder) != 0) std::perror(kPlayerFolder);
  // The browser gets a turn between laying out the files and the game's start-up, so the
  // page never blocks for the two together.
  browser::Wait(0, false);
  // The host holds whole frames (a quarter of a megabyte): on the heap, not on a stack
  // that the page keeps small.
  const auto host = std::make_unique<web::WebHost>();
  const int code = GameMain(*host, argc, argv);
  browser::Ended(code);
  return code;
}
