/*
 * Holds one slot's item and forge entries; changing the item or a level through the setters fires
 * the slot event, while a new ring position is stored silently.
 */
#include "game/equip/equip_slot.h"

#include "game/equip/equip_event_type.h"

void EquipSlot::SetEquip(ItemPtr item) {
  equip_item = std::move(item);
  GlobalEventSystem::Fire(EquipSlotEventType::DATA_CHANGE, pos_index);
}

void EquipSlot::SetForgeData(int forge_type, const EquipForgeEntry& entry) {
  if (!equipForgeData) equipForgeData.emplace();
  auto [it, added] = equipForgeData->try_emplace(forge_type, entry);
  // With level 3 and nxtPos 5 stored, an entry of level 4 leaves nxtPos at 5.
  if (!added) it->second.lv = entry.lv;
  GlobalEventSystem::Fire(EquipSlotEventType::DATA_CHANGE, pos_index);
}

void EquipSlot::SetForgeNxtPos(int forge_type, int slot) {
  if (!equipForgeData) return;
  auto it = equipForgeData->find(forge_type);
  if (it != equipForgeData->end()) it->second.nxtPos = slot;
}

// The pointer leads into the slot's own map, so later level changes show through it.
const EquipForgeEntry* EquipSlot::GetForgeDataByType(int forge_type) const {
  if (!equipForgeData) return nullptr;
  auto it = equipForgeData->find(forge_type);
  return it == equipForgeData->end() ? nullptr : &it->second;
}

int EquipSlot::GetForgeLvByType(int forge_type) const {
  const EquipForgeEntry* e = GetForgeDataByType(forge_type);
  return e ? e->lv : 0;
}
