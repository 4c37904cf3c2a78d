#include "settings/game_settings.h"

#include "data/file_probes.h"
#include "services/program_state.h"

GameSettings& CurrentSettings() {
  static GameSettings settings;
  return settings;
}

std::optional<std::string_view> FirstExistingList() {
  for (const WordList& list : kWordLists) {
    if (FileExists(list.wordFile)) return list.id;
  }
  return std::nullopt;
}

bool ResetSettings() {
  std::optional<std::string_view> first = FirstExistingList();
  if (!first) return false;
  GameSettings& settings = CurrentSettings();
  settings.wordList = std::string(*first);
  settings.level = kStartLevel;
  SoundOn = 1;
  settings.hintsOn = 1;
  settings.startRequested = 0;
  settings.playerName.clear();
  return true;
}

bool ChooseList(std::string_view listId) {
  if (!FileExists(WordListFileName(listId))) return false;
  CurrentSettings().wordList = std::string(listId);
  return true;
}
