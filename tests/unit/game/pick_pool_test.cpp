#include "game/pick_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

bool AllUsable(int) { return true; }

TEST(PickPool, GivesEveryEntryOnceThenStartsANewCycle) {
  PickPool pool;
  std::mt19937 generator(7);
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
      const auto entry = pool.Pick(50, generator, AllUsable);
      ASSERT_TRUE(entry);
      EXPECT_TRUE(seen.insert(*entry).second) << "entry " << *entry << " twice in a cycle";
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(pool.PlayedInCycle(), 0) << "the 50th pick ends the cycle";
  }
}

TEST(PickPool, SingleEntryEndsACycleAtEveryPick) {
  PickPool pool;
  std::mt19937 generator(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pool.Pick(1, generator, AllUsable), 0);
    EXPECT_EQ(pool.PlayedInCycle(), 0);
  }
}

// Once the usable entries of a list with unusable ones are all played, the next pick
// starts a new cycle instead of drawing for ever.
TEST(PickPool, StartsANewCycleWhenOnlyUnusableEntriesAreLeft) {
  PickPool pool;
  std::mt19937 generator(3);
  const auto usable = [](int n) { return n == 2 || n == 5; };
  int asked = 0;
  const auto counting = [&](int n) {
    ++asked;
    return usable(n);
  };
  for (int cycle = 0; cycle < 20; ++cycle) {
    std::set<int> seen;
    for (int i = 0; i < 2; ++i) {
      const auto entry = pool.Pick(8, generator, counting);
      ASSERT_TRUE(entry);
      EXPECT_TRUE(usable(*entry));
      seen.insert(*entry);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 5}));
  }
  // Each cycle looks at each of the 8 entries at most once.
  EXPECT_LE(asked, 20 * 8);
}

TEST(PickPool, ListWithoutUsableEntryOrWithoutEntriesGivesNothing) {
  struct Case {
    const char* name;
    int count;
  };
  for (const Case& c : {Case{"no entries", 0}, Case{"all unusable", 6}, Case{"one unusable", 1}}) {
    PickPool pool;
    std::mt19937 generator(5);
    int asked = 0;
    const auto none = [&](int) {
      ++asked;
      return false;
    };
    EXPECT_FALSE(pool.Pick(c.count, generator, none)) << c.name;
    EXPECT_LE(asked, c.count) << c.name << ": each entry is looked at once";
    EXPECT_FALSE(pool.Pick(c.count, generator, none)) << c.name << ", asked again";
  }
}

TEST(PickPool, ListThatChangedSizeStartsOver) {
  PickPool pool;
  std::mt19937 generator(11);
  ASSERT_TRUE(pool.Pick(5, generator, AllUsable));
  ASSERT_TRUE(pool.Pick(5, generator, AllUsable));
  // Only entry 9 of the longer list is usable: found, though the old cycle knew 5 only.
  EXPECT_EQ(pool.Pick(10, generator, [](int n) { return n == 9; }), 9);
  const auto entry = pool.Pick(3, generator, AllUsable);
  ASSERT_TRUE(entry);
  EXPECT_LT(*entry, 3);
}

// Every pick is uniform among the usable entries not yet played in the cycle: counted
// per place in the cycle over many cycles, each usable entry turns up equally often at
// every place. Chi-square over all places with a fixed seed.
TEST(PickPool, PicksAreUniformAtEveryPlaceOfTheCycle) {
  constexpr int kCount = 10;
  constexpr std::array<bool, kCount> kUsable = {true, true, true,  false, true,
                                                true, true, false, true,  true};
  constexpr int kUsableCount = 8;
  constexpr int kCycles = 16000;
  PickPool pool;
  std::mt19937 generator(20261212);
  std::array<std::array<int, kCount>, kUsableCount> seen{};
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    for (int place = 0; place < kUsableCount; ++place) {
      const auto entry =
          pool.Pick(kCount, generator, [&](int n) { return kUsable[static_cast<std::size_t>(n)]; });
      ASSERT_TRUE(entry);
      ++seen[static_cast<std::size_t>(place)][static_cast<std::size_t>(*entry)];
    }
  }
  const double expected = static_cast<double>(kCycles) / kUsableCount;
  double chiSquare = 0;
  for (const auto& row : seen) {
    for (int n = 0; n < kCount; ++n) {
      const int count = row[static_cast<std::size_t>(n)];
      if (!kUsable[static_cast<std::size_t>(n)]) {
        EXPECT_EQ(count, 0) << "unusable entry " << n << " was picked";
        continue;
      }
      chiSquare += (count - expected) * (count - expected) / expected;
    }
  }
  // 8 places x 7 degrees of freedom = 56; 97 is the 0.1% point.
  EXPECT_LT(chiSquare, 97.0);
}

TEST(UniformBelow, StaysBelowItsBoundAndReachesBothEnds) {
  std::mt19937 generator(2);
  for (int n : {1, 2, 3, 1000, 32767}) {
    int lowest = n, highest = -1;
    for (int i = 0; i < 200000 && (lowest > 0 || highest < n - 1); ++i) {
      const int r = UniformBelow(generator, n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      lowest = std::min(lowest, r);
      highest = std::max(highest, r);
    }
    EXPECT_EQ(lowest, 0) << n;
    EXPECT_EQ(highest, n - 1) << n;
  }
}

}  // namespace
