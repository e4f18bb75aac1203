#pragma once
// Small geometry helpers of the stage.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/geometry.h"

struct GameMath {
  // Eight directions in 45-degree sectors, counted clockwise from up.
  static constexpr int DirUp = 0;
  static constexpr int DirUpRight = 1;
  static constexpr int DirRight = 2;
  static constexpr int DirDownRight = 3;
  static constexpr int DirDown = 4;
  static constexpr int DirDownLeft = 5;
  static constexpr int DirLeft = 6;
  static constexpr int DirUpLeft = 7;
  static constexpr int DirCount = 8;

  // The straight-line distance; without the root (is_sqrt false) its square, for comparisons
  // that need no root.
  static double GetDistance(engine::Vec2 a, engine::Vec2 b, bool is_sqrt) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    const double square = dx * dx + dy * dy;
    return is_sqrt ? std::sqrt(square) : square;
  }

  // Degrees into [0, 360); not-a-number and infinities read as 0.
  static double NormalizeAngle(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    return a >= 360.0 ? 0.0 : a;
  }

  // The direction of (x, y) in degrees, counter-clockwise from the positive x axis, in [0, 360).
  static double AngleOf(double x, double y) { return NormalizeAngle(std::atan2(y, x) * 180.0 / std::numbers::pi); }

  // The point at `degrees` (counter-clockwise from the positive x axis) on a circle of `radius`,
  // each coordinate cut to two decimals (rounded down).
  static engine::Vec2 CalcPosByAngle(double degrees, double radius = 130) {
    const double r = degrees * std::numbers::pi / 180.0;
    return {std::floor(radius * std::cos(r) * 100) / 100, std::floor(radius * std::sin(r) * 100) / 100};
  }

  // The sector of (x, y) (y up); DirUp for the zero vector.
  static int DirOf(double x, double y) {
    if (x == 0 && y == 0) return DirUp;
    // Clockwise from up: the angle of (y, x) measured from the y axis.
    const double clockwise = NormalizeAngle(std::atan2(x, y) * 180.0 / std::numbers::pi);
    return static_cast<int>(std::floor((clockwise + 22.5) / 45.0)) % DirCount;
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
