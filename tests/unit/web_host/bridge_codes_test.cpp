// The page's bridge codes as the page's scripts read them.
#include "bridge_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BridgeCodesModule, EveryGroupIsOneFrozenObjectWithTheProgramsValues) {
  const std::string text = web::BridgeCodesModule();
  const char* expected[] = {
      "export const bridge = Object.freeze({\n",
      "  event: Object.freeze({ none: 0, key: 1, pointer: 2, buttonDown: 3, buttonUp: 4, "
      "resize: 5 }),\n",
      "  modifier: Object.freeze({ shift: 1, ctrl: 2, alt: 4, altGraph: 8, capsLock: 16 }),\n",
      "  typing: Object.freeze({ none: 0, line: 1, answer: 2, letter: 3 }),\n",
      "  saved: Object.freeze({ refused: 0, yes: 1, full: 2 }),\n",
      "  lists: Object.freeze(['BASIC', 'ADVCD', 'MISC1', 'MISC2', 'MISC3', 'MISC4', 'MISC5', "
      "'MISC6']),\n",
  };
  for (const char* group : expected) EXPECT_NE(text.find(group), std::string::npos) << group;
  // Nothing but comments and that one export, closed.
  std::size_t exports = 0;
  for (std::size_t at = text.find("export "); at != std::string::npos;
       at = text.find("export ", at + 1))
    ++exports;
  EXPECT_EQ(exports, 1u);
  EXPECT_TRUE(text.ends_with("});\n"));
}

}  // namespace
