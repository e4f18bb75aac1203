/*
 * Checks the grid path search on small drawn maps and on one large computed map. A drawn grid
 * supplies the size, the start, the target and the openness test handed to the finder, and the
 * returned path is then walked again step by step against the same grid. Step counts pin the
 * path's length, while the replay shows that each step is legal. One finder serves several
 * searches in a row, so state left over from an earlier search would show.
 */
#include "game/scene/path_finder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A grid drawn as rows ('#' blocked), row 0 first; S and T mark the start and the target.
struct Grid {
  std::vector<std::string> rows;
  // The width is read from the first row, so a grid needs at least one row and all its rows
  // equally long.
  int Width() const { return static_cast<int>(rows[0].size()); }
  int Height() const { return static_cast<int>(rows.size()); }
  // There is no bounds check, so the coordinates must lie inside the grid. S and T count as open.
  bool Open(int x, int y) const { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#'; }
  TilePoint Find(char c) const {
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x)
        if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == c) return {x, y};
    return {-1, -1};
  }
};

// Each step goes to a neighbour, never onto a blocked tile nor across a wall's corner.
void ExpectWalkable(const Grid& g, TilePoint from, const std::vector<TilePoint>& path, const std::string& what) {
  // The path does not contain its start, so the first step is measured from there.
  TilePoint at = from;
  for (TilePoint next : path) {
    const int dx = next.x - at.x, dy = next.y - at.y;
    // A failed assertion returns from this helper alone, which is why it returns void; the caller
    // goes on with its next case.
    ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << what;
    ASSERT_TRUE(g.Open(next.x, next.y)) << what << ": onto " << next.x << "," << next.y;
    if (dx && dy) {
      // Going from (0, 0) to (1, 1) needs both (1, 0) and (0, 1) open.
      EXPECT_TRUE(g.Open(at.x + dx, at.y) && g.Open(at.x, at.y + dy)) << what << ": corner at " << at.x << "," << at.y;
    }
    at = next;
  }
}

}  // namespace

TEST(PathFinder, FindsTheShortestWalkOrNone) {
  struct Case {
    const char* what;
    Grid grid;
    int steps;  // -1: no walk
  };
  // In the last case the gap lies in column 7: seven steps right, two down and seven back make 16,
  // because entering or leaving the gap diagonally would cut a corner.
  const Case cases[] = {
      {"straight", {{"S....T"}}, 5},
      {"diagonal steps count one", {{"S....", ".....", "....T"}}, 4},
      {"around a wall", {{"S.#..", "..#..", "..#.T", "....."}}, 6},
      {"no cutting a corner", {{"S#", "#T"}}, -1},
      {"walled off", {{"S.#...", "..#.T.", "###..."}}, -1},
      {"a detour through a gap", {{"S.......", "#######.", "T......."}}, 16},
  };
  PathFinder finder;
  for (const Case& c : cases) {
    const Grid& g = c.grid;
    const TilePoint from = g.Find('S'), to = g.Find('T');
    auto path = finder.Find(g.Width(), g.Height(), from, to, [&g](int x, int y) { return g.Open(x, y); });
    if (c.steps < 0) {
      EXPECT_FALSE(path.has_value()) << c.what;
      continue;
    }
    ASSERT_TRUE(path.has_value()) << c.what;
    EXPECT_EQ(static_cast<int>(path->size()), c.steps) << c.what;
    EXPECT_EQ(path->back(), to) << c.what;
    ExpectWalkable(g, from, *path, c.what);
  }
}

TEST(PathFinder, RefusesTargetsOutsideOrBlockedAndStandsStillOnItsOwnTile) {
  const Grid g{{"S..", ".#.", "..."}};
  const auto open = [&g](int x, int y) { return g.Open(x, y); };
  PathFinder finder;
  // With a width of 3 the columns run from 0 to 2, so 3 is the first one outside.
  EXPECT_FALSE(finder.Find(3, 3, {0, 0}, {3, 0}, open));
  EXPECT_FALSE(finder.Find(3, 3, {0, 0}, {0, -1}, open));
  EXPECT_FALSE(finder.Find(3, 3, {0, 0}, {1, 1}, open));
  // An empty grid contains no tile, so even a target equal to the start is refused.
  EXPECT_FALSE(finder.Find(0, 0, {0, 0}, {0, 0}, open));
  auto still = finder.Find(3, 3, {0, 0}, {0, 0}, open);
  // An empty path means that the start is the target, while no value means that there is no walk;
  // callers must keep the two apart.
  ASSERT_TRUE(still.has_value());
  EXPECT_TRUE(still->empty());
}

// A target walled off in a large open map is given up after the search cap, not after the map.
TEST(PathFinder, GivesUpAfterTheSearchCap) {
  constexpr int kSide = 400;
  const auto open = [](int x, int y) {
    // Walls and lids form a closed ring around (394, 394), its corners included, so neither a
    // straight nor a diagonal step leads in.
    const bool wall = (x == 390 || x == 398) && y >= 390 && y <= 398;
    const bool lid = (y == 390 || y == 398) && x >= 390 && x <= 398;
    return !(wall || lid);
  };
  PathFinder finder;
  EXPECT_FALSE(finder.Find(kSide, kSide, {0, 0}, {394, 394}, open));
  // The search stops on the first tile past the cap, so the counter ends one above it, well before
  // the 160000 tiles of the map are used up.
  EXPECT_EQ(finder.LastSearched(), PathFinder::kMaxSearch + 1);
  // The same finder answers the next search afresh.
  auto path = finder.Find(kSide, kSide, {0, 0}, {10, 0}, open);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->size(), 10u);
}
