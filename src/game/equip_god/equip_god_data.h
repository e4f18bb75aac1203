#pragma once
// God equipment as the inspection reads it: how many pieces make a full suit.
#include "game/equip/equip_data.h"

// Suit family 6 of the slot table is god equipment.
inline constexpr int kGodEquipSuitFamily = 6;

class EquipGodData {
 public:
  static int GetSuitNeedNum() {
    const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(kGodEquipSuitFamily);
    return slots ? static_cast<int>(slots->size()) : 0;
  }
};
