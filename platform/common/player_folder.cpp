#include "player_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <system_error>
#include <vector>

#include "pending_file.h"
#include "translation/translation.h"

namespace host_common {
namespace {

namespace fs = std::filesystem;

bool IsWordList(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext == ".WRD";
}

// Whether anything at all, a dangling link included, holds the name: such a name is the
// player's, and is neither written nor written through.
bool Taken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The starter lists of a folder by their names.
bool CollectWordLists(const fs::path& folder, std::map<std::string, fs::path>& lists) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (IsWordList(it->path()) && it->is_regular_file(error)) {
      lists[it->path().filename().string()] = it->path();
    }
  }
  return !error;
}

// A language code as the catalogues name them, "de" or "pt_BR": letters, and a region in
// letters after one "_". Nothing else, no "/" or "..", reaches a path.
bool IsPlainLanguageCode(std::string_view code) {
  const auto letters = [](std::string_view part) {
    return !part.empty() && part.size() <= 8 && std::all_of(part.begin(), part.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
  };
  const std::size_t underscore = code.find('_');
  if (underscore == std::string_view::npos) return letters(code);
  return letters(code.substr(0, underscore)) && letters(code.substr(underscore + 1));
}

}  // namespace

// Plain reads rather than a stream: streams bring the whole of the C++ locale library into
// the web page, a third of its program.
bool ReadAll(const fs::path& file, std::vector<char>& bytes) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return got == bytes.size();
}

fs::path StarterListsFolder(const fs::path& shipped, std::string_view language) {
  if (!IsPlainLanguageCode(language) || language == "en" || language.starts_with("en_")) {
    return {};
  }
  // The region's own lists where there are any ("pt_BR"), else the language's ("pt").
  std::error_code error;
  for (const std::string_view code : {language, language.substr(0, language.find('_'))}) {
    const fs::path folder = shipped / std::string(code);
    if (fs::is_directory(folder, error)) return folder;
  }
  return {};
}

fs::path PlayerFolderFor(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / "wordgallows";
  if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "wordgallows";
  return {};
}

std::set<std::string> ReadStarterNote(std::string_view text) {
  std::set<std::string> names;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    if (end > 0) names.emplace(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return names;
}

fs::path ShippedLibrary(const fs::path& shipped, std::string_view language, std::string_view name) {
  if (IsPlainLanguageCode(language)) {
    const fs::path translated = shipped / language / name;
    std::error_code error;
    if (fs::is_regular_file(translated, error)) return translated;
  }
  return shipped / name;
}

std::string RefreshPlayerFolder(const fs::path& shipped, const fs::path& player,
                                std::string_view language) {
  std::string failures;
  const auto fail = [&failures](const std::string& what) {
    failures += failures.empty() ? what : "; " + what;
  };

  // The English lists, and in place of those of the same names the language's own.
  std::map<std::string, fs::path> lists;
  if (!CollectWordLists(shipped, lists))
    return FormatText(Tr("cannot read %s"), {shipped.string()});
  const fs::path ownLists = StarterListsFolder(shipped, language);
  if (!ownLists.empty() && !CollectWordLists(ownLists, lists)) {
    fail(FormatText(Tr("cannot read %s"), {ownLists.string()}));
  }

  std::error_code error;

  fs::create_directories(player, error);
  if (error) return FormatText(Tr("cannot create %s"), {player.string()});
  // Were they one folder, the shipped files would be laid over the player's own.
  if (fs::equivalent(shipped, player, error)) {
    return FormatText(Tr("the game's own files and the player's folder are the same folder, %s"),
                      {player.string()});
  }

  std::vector<char> shippedBytes, playerBytes;
  std::string reason;
  const auto install = [&](const std::string& name) {
    if (ReplaceFile((player / name).string(), shippedBytes, reason)) return true;
    fail(reason);
    return false;
  };

  for (const std::string_view library : kGameLibraries) {
    const std::string name(library);
    const fs::path source = ShippedLibrary(shipped, language, name);
    if (!ReadAll(source, shippedBytes)) {
      fail(FormatText(Tr("cannot read %s"), {source.string()}));
      continue;
    }
    // Libraries are rewritten only when they differ, so an unchanged game writes nothing.
    if (ReadAll(player / name, playerBytes) && playerBytes == shippedBytes) continue;
    install(name);
  }

  const fs::path notePath = player / kStarterNote;
  std::vector<char> noteBytes;
  ReadAll(notePath, noteBytes);
  std::set<std::string> handedOut =
      ReadStarterNote(std::string_view(noteBytes.data(), noteBytes.size()));
  bool noteChanged = false;
  for (const auto& [name, file] : lists) {
    if (handedOut.contains(name)) continue;
    if (!Taken(player / name)) {
      if (!ReadAll(file, shippedBytes)) {
        fail(FormatText(Tr("cannot read %s"), {file.string()}));
        continue;
      }
      if (!install(name)) continue;
    }
    handedOut.insert(name);
    noteChanged = true;
  }

  if (noteChanged) {
    std::string note;
    for (const std::string& name : handedOut) note += name + "\n";
    if (!ReplaceFile(notePath.string(), note, reason)) fail(reason);
  }
  return failures;
}

}  // namespace host_common
