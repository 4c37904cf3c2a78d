#include "palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "services/palette_roles.h"

namespace artgen {

int Palette::operator[](const std::string& name) const {
  auto it = names.find(name);
  if (it == names.end()) throw std::runtime_error("palette has no colour named '" + name + "'");
  return it->second;
}

namespace {

// Names one entry; where says which line of which source, for the error.
void AddColour(Palette& palette, int index, int red, int green, int blue, const std::string& name,
               const std::string& where) {
  if (index < 0 || index > 255) throw std::runtime_error(where + ": index out of 0..255");
  for (int value : {red, green, blue})
    if (value < 0 || value > 63) throw std::runtime_error(where + ": colour values are 0..63");
  if (!palette.names.emplace(name, index).second)
    throw std::runtime_error(where + ": colour name '" + name + "' used twice");
  for (const auto& [other, otherIndex] : palette.names)
    if (otherIndex == index && other != name)
      throw std::runtime_error(where + ": index " + std::to_string(index) + " already named '" +
                               other + "'");
  palette.rgb[index * 3] = static_cast<std::uint8_t>(red);
  palette.rgb[index * 3 + 1] = static_cast<std::uint8_t>(green);
  palette.rgb[index * 3 + 2] = static_cast<std::uint8_t>(blue);
}

}  // namespace

Palette LoadPalette(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  Palette palette;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (auto semicolon = line.find(';'); semicolon != std::string::npos) line.erase(semicolon);
    std::istringstream fields(line);
    int index, red, green, blue;
    std::string name;
    if (!(fields >> index)) continue;  // blank or comment line
    auto where = path.string() + ":" + std::to_string(lineNumber);
    if (!(fields >> red >> green >> blue >> name))
      throw std::runtime_error(where + ": expected 'index red green blue name'");
    AddColour(palette, index, red, green, blue, name, where);
  }
  return palette;
}

Palette MasterPalette(const std::filesystem::path& artColours) {
  Palette palette = LoadPalette(artColours);
  for (const PaletteRole& role : kCodeColours) {
    AddColour(palette, role.index, role.red, role.green, role.blue, std::string(role.name),
              "palette_roles.h: " + std::string(role.name));
  }
  return palette;
}

}  // namespace artgen
