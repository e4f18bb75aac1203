#pragma once
// The keys the HUD reacts to, by the names its tables use, over the engine's one key table.
#include <optional>

#include "engine/input.h"

namespace KeyBoard {
using engine::KeyCode;
inline constexpr KeyCode UP = KeyCode::UpArrow;
inline constexpr KeyCode DOWN = KeyCode::DownArrow;
inline constexpr KeyCode LEFT = KeyCode::LeftArrow;
inline constexpr KeyCode RIGHT = KeyCode::RightArrow;
inline constexpr KeyCode NUM_1 = KeyCode::Digit1;
inline constexpr KeyCode NUM_2 = KeyCode::Digit2;
inline constexpr KeyCode NUM_3 = KeyCode::Digit3;
inline constexpr KeyCode NUM_4 = KeyCode::Digit4;
inline constexpr KeyCode NUM_5 = KeyCode::Digit5;
inline constexpr KeyCode NUM_6 = KeyCode::Digit6;
inline constexpr KeyCode NUM_7 = KeyCode::Digit7;
inline constexpr KeyCode NUM_8 = KeyCode::Digit8;
inline constexpr KeyCode NUM_9 = KeyCode::Digit9;
inline constexpr KeyCode F1 = KeyCode::F1;
inline constexpr KeyCode F2 = KeyCode::F2;

// 1..9 for the digit keys; nothing for any other key.
constexpr std::optional<int> DigitOf(KeyCode k) {
  const int n = static_cast<int>(k) - static_cast<int>(KeyCode::Digit0);
  if (n < 1 || n > 9) return std::nullopt;
  return n;
}
}  // namespace KeyBoard
