#include "bridge_codes.h"

#include "facts/page_bridge.h"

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
  return text + "});\n";
}

}  // namespace web
