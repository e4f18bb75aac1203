#pragma once
// Small geometry helpers of the stage.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/geometry.h"

struct GameMath {
  // The straight-line distance; without the root (is_sqrt false) its square, for comparisons
  // that need no root.
  static double GetDistance(engine::Vec2 a, engine::Vec2 b, bool is_sqrt) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    const double square = dx * dx + dy * dy;
    return is_sqrt ? std::sqrt(square) : square;
  }

  // The number with a comma between groups of three digits: 25000000 -> "25,000,000".
  static std::string FormatNum(std::int64_t n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
      out += digits[i];
    }
    return n < 0 ? "-" + out : out;
  }
};
