#pragma once
// Events of the worn equipment.
#include "runtime/event_system.h"

// One notice of the worn equipment: a full list, or one slot's change.
struct EquipChange {
  bool full_list = false;
  int item_id = 0;
  int slot = 0;
  int kind = 0;  // EquipChangeKind
  friend bool operator==(const EquipChange&, const EquipChange&) = default;
};

namespace EquipChangeKind {
inline constexpr int Emptied = 0;
inline constexpr int PutOn = 1;
inline constexpr int Replaced = 2;
}  // namespace EquipChangeKind

namespace EquipEventType {
inline constexpr EventId<EquipChange> DATA_CHANGE{"EquipEventType.DATA_CHANGE"};
}  // namespace EquipEventType

// A slot's item or forge levels changed; carries the slot index.
namespace EquipSlotEventType {
inline constexpr EventId<int> DATA_CHANGE{"EquipSlotEventType.DATA_CHANGE"};
}  // namespace EquipSlotEventType
