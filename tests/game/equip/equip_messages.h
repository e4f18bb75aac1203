#pragma once
// Worn-equipment messages for the equipment tests.
#include <vector>

#include "equip.pb.h"

inline SCEquipList EquipList(const std::vector<ItemRecord>& items) {
  SCEquipList msg;
  for (const ItemRecord& r : items) *msg.add_equip_list() = r;
  return msg;
}
