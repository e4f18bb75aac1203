/*
 * Answers wing lookups from the level table and from the list the wing controller holds.
 */
#include "game/wing/wing_data.h"

#include "game/wing/wing_ctrl.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

std::optional<WingCfg> WingData::GetWingCfgById(int wing_level) {
  if (TablePtr row = NamedTables::FindRow("WingLevelCfg", "level", wing_level))
    return WingCfg{wing_level, FieldInt<int>(*row, "appearance").value_or(0)};
  Log("[WingData] no wing config of level ", wing_level);
  return std::nullopt;
}

std::vector<WingEquipPiece> WingData::GetWingEquipList() {
  // A copy, so it does not follow later changes to the controller's list.
  return WingCtrl::Instance ? WingCtrl::Instance->wing_equip_list : std::vector<WingEquipPiece>{};
}
