#pragma once
// Small geometry helpers of the stage.
#include <cmath>

#include "engine/geometry.h"

struct GameMath {
  // The straight-line distance; without the root (is_sqrt false) its square, for comparisons
  // that need no root.
  static double GetDistance(engine::Vec2 a, engine::Vec2 b, bool is_sqrt) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    const double square = dx * dx + dy * dy;
    return is_sqrt ? std::sqrt(square) : square;
  }
};
