// The editor's key classes, over every plain and every extended code.
#include "wordlists/key_class.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// (extended, code) -> class, exactly the keys that have one.
std::map<std::pair<bool, int>, int> ClassedKeys() {
  std::map<std::pair<bool, int>, int> keys;
  for (int f = 0; f < 10; ++f) keys[{true, 59 + f}] = 1 + f;  // F1..F10
  const std::pair<int, int> extended[] = {{15, 13}, {72, 15}, {80, 16}, {77, 17},
                                          {75, 18}, {83, 19}, {82, 20}, {71, 21},
                                          {79, 23}, {73, 27}, {81, 28}};
  for (auto [code, keyClass] : extended) keys[{true, code}] = keyClass;
  const std::pair<int, int> plain[] = {{13, 11}, {9, 12}, {8, 14}, {27, 22}, {32, 26}};
  for (auto [code, keyClass] : plain) keys[{false, code}] = keyClass;
  for (int c = 33; c <= 44; ++c) keys[{false, c}] = 24;
  keys[{false, 47}] = 24;
  for (int c = 58; c <= 254; ++c) keys[{false, c}] = 24;
  keys[{false, 45}] = 25;
  keys[{false, 46}] = 25;
  for (int c = 48; c <= 57; ++c) keys[{false, c}] = 25;
  return keys;
}

TEST(KeyClassTest, EveryCodeFallsInItsClassOrNone) {
  const auto classed = ClassedKeys();
  for (bool extended : {false, true}) {
    for (int code = 0; code <= 255; ++code) {
      const auto it = classed.find({extended, code});
      const int expected = it == classed.end() ? 0 : it->second;
      EXPECT_EQ(ClassOfKey(extended, static_cast<std::uint8_t>(code)), expected)
          << (extended ? "extended " : "plain ") << code;
    }
  }
}

}  // namespace
