// The entry numbers of a word list that the current cycle of a game may still play.
//
// A cycle lasts until every usable entry has been played once. Each pick draws uniformly
// from the numbers still in the pool and takes the number out, so a pick costs the same
// at the start and at the end of a cycle however long the list is; an entry that turns
// out not to be playable is taken out too and the draw is made again from what is left.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

// A uniform number 0 <= r < n (n > 0) from the generator, the same on every platform.
int UniformBelow(std::mt19937& generator, int n);

class PickPool {
 public:
  // Forgets the cycle: the next pick starts a new one.
  void Reset();

  // Chooses an entry of a list of `count` entries that is usable and not yet played in
  // this cycle, and records it as played. When every usable entry has been played, a new
  // cycle starts. Empty when the list has no usable entry at all (or no entries).
  // `usable` is asked about each drawn entry number at most once per draw.
  std::optional<int> Pick(int count, std::mt19937& generator,
                          const std::function<bool(int)>& usable);

  // Entries accepted so far in the current cycle (0 right after a cycle ended).
  int PlayedInCycle() const { return played_; }
  // Entry numbers not yet drawn in the current cycle.
  int Remaining() const { return static_cast<int>(pool_.size()); }

 private:
  void StartCycle(int count);

  int count_ = -1;  // the list size the pool was filled for; -1 before the first pick
  int played_ = 0;
  std::vector<std::int32_t> pool_;
};
