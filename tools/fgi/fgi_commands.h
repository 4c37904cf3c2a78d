// The reading commands of the fgi tool, kept apart from its command line so that the
// fuzz targets run them on any library. A damaged library throws std::runtime_error,
// as the rest of fgi_writer.h does.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace fgi {

// The text with a..z raised, as item names are stored.
std::string UpperCase(std::string text);

// fgi list: every item's name, type, width and size, one line each, in directory order.
void ListLibrary(const std::filesystem::path& library, std::ostream& out);

// fgi extract: the first item of that name (case ignored) written to `out`, a PCX item as
// a PNG and any other as its raw bytes. False when the library holds no such item.
bool ExtractItem(const std::filesystem::path& library, const std::string& name,
                 const std::filesystem::path& out);

}  // namespace fgi
