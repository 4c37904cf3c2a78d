// The fgi tool's entry, built where the tool is (it needs libpng).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fgi_commands.h"
#include "fgi_writer.h"
#include "file_entries.h"
#include "file_entry_support.h"

using namespace file_fuzz;

void FuzzFgiTool(const std::uint8_t* data, std::size_t size) {
  InWorkFolder here;
  WriteFile("TEST.FGI", data, size);
  std::optional<std::vector<fgi::Item>> items;
  try {
    items = fgi::ParseLibrary(std::span<const std::uint8_t>(data, size));
  } catch (const std::runtime_error&) {
  }
  std::ostringstream listing;
  bool listed = true;
  try {
    fgi::ListLibrary("TEST.FGI", listing);
  } catch (const std::runtime_error&) {
    listed = false;
  }
  // The tool reads the file exactly as the library parser reads its bytes.
  Check(listed == items.has_value());

  const std::string name = SlotName(FirstBlock(data, size), 0);
  bool extracted = false;
  try {
    extracted = fgi::ExtractItem("TEST.FGI", name, "item.out");
  } catch (const std::runtime_error&) {
    // A damaged library, or a picture item that is not a picture the tool can convert.
    return;
  }
  Check(items.has_value());
  const auto item = std::find_if(items->begin(), items->end(), [&](const fgi::Item& i) {
    return i.name == fgi::UpperCase(name);
  });
  Check(extracted == (item != items->end()));
  if (extracted && item->type != fgi::kPcxItem) Check(ReadFile("item.out") == item->bytes);
}
