#pragma once
// What a character is doing, as the server's combat messages drive it, and the buffs it wears.
#include <cstdint>

#include "engine/geometry.h"

namespace ObjActionKind {
inline constexpr int Stand = 0;
inline constexpr int Spell = 1;   // casting a skill
inline constexpr int Atk = 2;     // a melee strike
inline constexpr int Dir = 3;     // turning
inline constexpr int Sprint = 4;  // a charge to a point
inline constexpr int Dead = 5;
const char* Name(int kind);
}  // namespace ObjActionKind

struct ObjAction {
  int kind = ObjActionKind::Stand;
  int param1 = 0;  // Spell: skill id
  int param2 = 0;  // Spell and Atk: skill level
  int sound_id = 0;
  int dir = -1;         // the facing it takes; -1 keeps it
  engine::Vec2 dest;    // Sprint: world point
  double duration = 0;  // milliseconds; 0: the kind's own length
};

// One buff as SCAddBuff carries it.
struct BuffRecord {
  std::int64_t obj_id = 0;
  int buff_type = 0;
  int buff_group = 0;
  std::int64_t value = 0;
  std::int64_t left_ms = 0;
  int icon_id = 0;
  bool operator==(const BuffRecord&) const = default;
};
