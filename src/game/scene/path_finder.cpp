/*
 * Keeps the search's marks and its bucketed open list, which the Find template resets once and
 * then pushes to and pops from.
 */
#include "game/scene/path_finder.h"

#include <algorithm>
#include <cstdlib>

// With dx 5 and dy 2: two diagonal steps (28) and three straight ones (30) make 58.
std::int32_t PathFinder::Octile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
}

void PathFinder::Reset(std::size_t tiles) {
  for (std::size_t i = 0; i < buckets_used_; ++i) buckets_[i].clear();
  bucket_ = buckets_used_ = 0;
  if (g_.size() < tiles) {
    g_.resize(tiles);
    parent_.resize(tiles);
    seen_.resize(tiles, 0);
    closed_.resize(tiles, 0);
  }
  // A new stamp makes the old marks stale without touching the arrays.
  if (++stamp_ == 0) {  // the stamps wrapped: forget every old mark
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    stamp_ = 1;
  }
}

void PathFinder::Push(std::int32_t f, std::int32_t index) {
  const auto b = static_cast<std::size_t>(std::max(0, f - f0_));
  if (b >= buckets_.size()) buckets_.resize(b + 1);
  if (b < bucket_) bucket_ = b;  // only an inconsistent heuristic would go back
  buckets_used_ = std::max(buckets_used_, b + 1);
  buckets_[b].push_back(index);
}

// Skips emptied buckets upwards; Push moves bucket_ back if needed.
std::int32_t PathFinder::Pop() {
  while (bucket_ < buckets_used_ && buckets_[bucket_].empty()) ++bucket_;
  if (bucket_ >= buckets_used_) return -1;
  const std::int32_t index = buckets_[bucket_].back();
  buckets_[bucket_].pop_back();
  return index;
}
