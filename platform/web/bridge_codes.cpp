#include "bridge_codes.h"

#include "facts/page_bridge.h"
#include "facts/word_list_ids.h"

namespace web {

std::string BridgeCodesModule() {
  std::string text =
      "// The codes the page and the program pass each other. Written by the native build\n"
      "// (page_bridge_module) from the program's own table: change them there.\n"
      "export const bridge = Object.freeze({\n";
  std::string_view group;
  for (const page_bridge::Code& code : page_bridge::kCodes) {
    if (code.group != group) {
      if (!group.empty()) text += " }),\n";
      group = code.group;
      text += "  " + std::string(group) + ": Object.freeze({";
    } else {
      text += ",";
    }
    text += " " + std::string(code.name) + ": " + std::to_string(code.value);
  }
  if (!group.empty()) text += " }),\n";
  // The word lists' ids, in the game's order, for the panel's choice of a list.
  text += "  lists: Object.freeze([";
  for (const std::string_view id : word_list_names::kIds) {
    text += (id == word_list_names::kIds.front() ? "'" : ", '") + std::string(id) + "'";
  }
  return text + "]),\n});\n";
}

}  // namespace web
