#pragma once
// The crown colours of the first three rows of the dungeon rankings (injury and floor ranking).
#include <optional>

#include "engine/geometry.h"

inline std::optional<engine::Color3B> FubenPlaceColour(int position) {
  switch (position) {
    case 1:
      return engine::Color3B{0xff, 0xff, 0x00};
    case 2:
      return engine::Color3B{0xde, 0x00, 0xff};
    case 3:
      return engine::Color3B{0x00, 0xff, 0x00};
    default:
      return std::nullopt;
  }
}
