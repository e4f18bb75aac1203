#pragma once
// Shortest walks over a tile map: 8 directions, a diagonal step only between two open
// neighbours (no cutting a wall's corner), straight steps costing 10 and diagonal ones 14. The
// search gives up after kMaxSearch tiles, so a target walled off in a large map costs a bounded
// time. The buffers stay between searches.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/render_unit.h"

class PathFinder {
 public:
  static constexpr int kMaxSearch = 20000;

  // The tiles after `from` up to and including `to`, or nothing when `to` cannot be reached (or
  // not within the search cap). `open(x, y)` answers for tiles inside the width and height only.
  template <class Open>
  std::optional<std::vector<TilePoint>> Find(int width, int height, TilePoint from, TilePoint to, const Open& open);

  // Tiles the last search expanded.
  int LastSearched() const { return searched_; }

 private:
  static std::int32_t Octile(int dx, int dy);
  void Reset(std::size_t tiles);
  // The open list is a bucket per f - f of the start: with a consistent heuristic f never falls,
  // so pushing and popping cost O(1); within a bucket the latest first, which goes deep along
  // equal costs instead of widening.
  void Push(std::int32_t f, std::int32_t index);
  std::int32_t Pop();  // -1 when empty

  std::vector<std::int32_t> g_;
  std::vector<std::int32_t> parent_;
  std::vector<std::uint32_t> seen_;    // == stamp_: g_ and parent_ hold this search's values
  std::vector<std::uint32_t> closed_;  // == stamp_: expanded in this search
  std::vector<std::vector<std::int32_t>> buckets_;
  std::size_t bucket_ = 0, buckets_used_ = 0;
  std::int32_t f0_ = 0;
  std::uint32_t stamp_ = 0;
  int searched_ = 0;
};

template <class Open>
std::optional<std::vector<TilePoint>> PathFinder::Find(int width, int height, TilePoint from, TilePoint to,
                                                       const Open& open) {
  searched_ = 0;
  const auto inside = [width, height](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
  if (width <= 0 || height <= 0 || !inside(from.x, from.y) || !inside(to.x, to.y) || !open(to.x, to.y))
    return std::nullopt;
  if (from == to) return std::vector<TilePoint>{};
  Reset(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto index = [width](int x, int y) { return y * width + x; };
  const std::int32_t start = index(from.x, from.y), goal = index(to.x, to.y);
  g_[start] = 0;
  parent_[start] = -1;
  seen_[start] = stamp_;
  f0_ = Octile(to.x - from.x, to.y - from.y);
  Push(f0_, start);
  for (std::int32_t at; (at = Pop()) >= 0;) {
    if (closed_[at] == stamp_) continue;  // a worse copy of a tile already expanded
    closed_[at] = stamp_;
    if (at == goal) break;
    if (++searched_ > kMaxSearch) return std::nullopt;
    const int x = at % width, y = at / width;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        const int nx = x + dx, ny = y + dy;
        if (!inside(nx, ny)) continue;
        const std::int32_t n = index(nx, ny);
        if (closed_[n] == stamp_) continue;
        const std::int32_t g = g_[at] + (dx && dy ? 14 : 10);
        if (seen_[n] == stamp_ && g >= g_[n]) continue;
        if (!open(nx, ny)) continue;
        if (dx && dy && (!open(x + dx, y) || !open(x, y + dy))) continue;
        seen_[n] = stamp_;
        g_[n] = g;
        parent_[n] = at;
        Push(g + Octile(to.x - nx, to.y - ny), n);
      }
    }
  }
  if (closed_[goal] != stamp_) return std::nullopt;
  std::vector<TilePoint> path;
  for (std::int32_t i = goal; i != start; i = parent_[i]) path.push_back({i % width, i / width});
  std::reverse(path.begin(), path.end());
  return path;
}
