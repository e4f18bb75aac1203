#include "game/scene/path_finder.h"

#include <cstdlib>

std::int32_t PathFinder::Octile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
}

void PathFinder::Reset(std::size_t tiles) {
  heap_.clear();
  if (g_.size() < tiles) {
    g_.resize(tiles);
    parent_.resize(tiles);
    seen_.resize(tiles, 0);
    closed_.resize(tiles, 0);
  }
  if (++stamp_ == 0) {  // the stamps wrapped: forget every old mark
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    stamp_ = 1;
  }
}
