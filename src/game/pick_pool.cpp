#include "game/pick_pool.h"

#include <numeric>
#include <utility>

int UniformBelow(std::mt19937& generator, int n) {
  // Rejection sampling keeps every number equally likely; the library's distributions
  // differ between standard libraries, which would change the words a fixed seed gives.
  const std::uint32_t bound = static_cast<std::uint32_t>(n);
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  std::uint32_t value = 0;
  do {
    value = static_cast<std::uint32_t>(generator());
  } while (value >= limit);
  return static_cast<int>(value % bound);
}

void PickPool::Reset() {
  count_ = -1;
  played_ = 0;
  pool_.clear();
}

void PickPool::StartCycle(int count) {
  count_ = count;
  played_ = 0;
  pool_.resize(static_cast<std::size_t>(count));
  std::iota(pool_.begin(), pool_.end(), 0);
}

std::optional<int> PickPool::Pick(int count, std::mt19937& generator,
                                  const std::function<bool(int)>& usable) {
  if (count <= 0) return std::nullopt;
  // A list that changed size since the last pick starts over with its new numbers.
  if (count != count_) StartCycle(count);
  for (;;) {
    if (pool_.empty()) {
      // A cycle that drew every number without accepting one has no usable entry.
      if (played_ == 0) {
        Reset();
        return std::nullopt;
      }
      // The usable entries are all played; the rest of the pool held only unusable ones.
      StartCycle(count);
    }
    const std::size_t index =
        static_cast<std::size_t>(UniformBelow(generator, static_cast<int>(pool_.size())));
    const int entry = pool_[index];
    std::swap(pool_[index], pool_.back());
    pool_.pop_back();
    if (!usable(entry)) continue;
    ++played_;
    // The cycle ends with its last number; the next pick starts a new one and may give
    // this entry again.
    if (pool_.empty()) StartCycle(count);
    return entry;
  }
}
