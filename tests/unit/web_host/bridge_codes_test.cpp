// The page's bridge codes as the page's scripts read them.
#include "bridge_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BridgeCodesModule, EveryGroupIsOneFrozenObjectWithTheProgramsValues) {
  const std::string text = web::BridgeCodesModule();
  const char* expected[] = {
      "export const EventKind = Object.freeze({\n  NONE: 0,\n  KEY: 1,\n  POINTER: 2,\n"
      "  BUTTON_DOWN: 3,\n  BUTTON_UP: 4,\n  RESIZE: 5,\n});\n",
      "export const Modifier = Object.freeze({\n  SHIFT: 1,\n  CTRL: 2,\n  ALT: 4,\n"
      "  ALT_GRAPH: 8,\n  CAPS_LOCK: 16,\n});\n",
      "export const Typing = Object.freeze({\n  NOTHING: 0,\n  LINE: 1,\n  ANSWER: 2,\n});\n",
      "export const SaveResult = Object.freeze({\n  REFUSED: 0,\n  SAVED: 1,\n  QUOTA_FULL: "
      "2,\n});\n",
  };
  for (const char* group : expected) EXPECT_NE(text.find(group), std::string::npos) << group;
  // Nothing but comments and those four exports.
  std::size_t exports = 0;
  for (std::size_t at = text.find("export "); at != std::string::npos;
       at = text.find("export ", at + 1))
    ++exports;
  EXPECT_EQ(exports, 4u);
}

}  // namespace
