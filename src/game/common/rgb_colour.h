#pragma once
// Colours that tables and messages give as numbers.
#include <cstdint>

#include "engine/geometry.h"

// 0xRRGGBB; bits above the low 24 are not read.
constexpr engine::Color3B RgbColour(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
          static_cast<std::uint8_t>(rgb & 0xFF)};
}
