#include "art_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace art_test {

namespace fs = std::filesystem;

fs::path GameDir() { return ART_GAME_DIR; }

const artgen::Palette& MasterPalette() {
  static const artgen::Palette palette =
      artgen::MasterPalette(fs::path(ART_SOURCE_DIR) / "assets" / "palette" / "roles.txt");
  return palette;
}

const std::vector<fgi::Item>& LibraryItems(std::string_view library) {
  static std::map<std::string, std::vector<fgi::Item>, std::less<>> cache;
  auto it = cache.find(library);
  if (it == cache.end())
    it = cache.emplace(std::string(library), fgi::ReadLibrary(GameDir() / library)).first;
  return it->second;
}

const fgi::Item& FindItem(std::string_view library, std::string_view name) {
  static const fgi::Item missing;
  const auto& items = LibraryItems(library);
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const fgi::Item& item) { return item.name == name; });
  if (it == items.end()) {
    ADD_FAILURE() << name << " is not in " << library;
    return missing;
  }
  return *it;
}

const fgi::Picture& Picture(std::string_view name) {
  static std::map<std::string, fgi::Picture, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end())
    it = cache.emplace(std::string(name), fgi::DecodePcx(FindItem("PCXLIB.FGI", name).bytes)).first;
  return it->second;
}

double Luminance(const std::uint8_t* rgb, int index) {
  auto channel = [&](int k) {
    double value = rgb[index * 3 + k] / 63.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(0) + 0.7152 * channel(1) + 0.0722 * channel(2);
}

double Contrast(const std::uint8_t* rgb, int a, int b) {
  double la = Luminance(rgb, a), lb = Luminance(rgb, b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace art_test
