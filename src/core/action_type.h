#pragma once
// What a figure's frame animations show: the action kinds, their frame counts per sheet and the
// seconds per frame of the looping ones.
#include <utility>

namespace ActionType {
inline constexpr int Stand = 0;
inline constexpr int Move = 1;
inline constexpr int Run = 2;
inline constexpr int Atk = 3;
inline constexpr int Spell = 4;
inline constexpr int Sprint = 5;
inline constexpr int Mining = 6;
inline constexpr int ReadyDead = 7;
inline constexpr int Dead = 8;
inline constexpr int AtkWait = 9;
}  // namespace ActionType

// Frames of one direction of a model sheet, by action kind.
struct RoleDirFrame {
  static constexpr int Stand = 4;
  static constexpr int Run = 6;
  static constexpr int Atk = 6;
  static constexpr int Spell = 6;
  static constexpr int Dead = 4;
  static constexpr int Hit = 2;
  static int Of(int action) {
    switch (action) {
      case ActionType::Stand:
        return Stand;
      case ActionType::Move:
      case ActionType::Run:
        return Run;
      case ActionType::Atk:
      case ActionType::Sprint:
      case ActionType::Mining:
        return Atk;
      case ActionType::Spell:
        return Spell;
      case ActionType::ReadyDead:
      case ActionType::Dead:
        return Dead;
      case ActionType::AtkWait:
        return Hit;
      default:
        return Stand;
    }
  }
};

namespace FrameTime {
inline constexpr double Stand = 0.15;
inline constexpr double Move = 0.1;
inline constexpr double Dead = 0.12;
}  // namespace FrameTime

// Sheets hold five directions (up to down, clockwise on the right); the left ones are the right
// ones mirrored. Gives the sheet's direction and whether to mirror.
inline std::pair<int, bool> GetResDirNumAndFlipFlag(int dir) {
  if (dir < 0 || dir > 7) return {0, false};
  if (dir >= 5) return {8 - dir, true};
  return {dir, false};
}
