#pragma once
// One equipment slot: the worn item and the forge levels that belong to the slot, so they stay
// when the item is removed or replaced.
#include <map>
#include <optional>

#include "game/bag/item_data.h"

// A slot's entry of one forge type, as the forging feature delivers it.
struct EquipForgeEntry {
  int pos = 0;
  int idx = 0;
  int lv = 0;
  std::optional<int> nxtPos;  // the next slot of the forge type's ring
};

class EquipSlot {
 public:
  void InitPos(int slot) { pos_index = slot; }
  int GetPosIndex() const { return pos_index; }
  // Without an event (full lists).
  void InitEquip(ItemPtr item) { equip_item = std::move(item); }
  void SetEquip(ItemPtr item);
  const ItemPtr& GetEquip() const { return equip_item; }

  // The first entry of a type is kept; later ones only bring their level.
  void SetForgeData(int forge_type, const EquipForgeEntry& entry);
  void SetForgeNxtPos(int forge_type, int slot);
  const EquipForgeEntry* GetForgeDataByType(int forge_type) const;
  int GetForgeLvByType(int forge_type) const;

  int pos_index = 0;
  ItemPtr equip_item;
  std::optional<std::map<int, EquipForgeEntry>> equipForgeData;
};
