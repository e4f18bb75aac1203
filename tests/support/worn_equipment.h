#pragma once
// The main role wearing one piece, and whether a cell shows the better-equipment arrow.
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/equip/equip_data.h"

namespace test_support {

// Replaces what the main role wears with the one item (0 wears nothing).
inline void WearOnly(int item_id) {
  if (!EquipData::Instance) return;
  if (item_id == 0) {
    EquipData::Instance->SetDataList({});
    return;
  }
  ItemDataWrapper w;
  w.item_id = item_id;
  w.num = 1;
  w.deport_id = 0;
  w.series = ItemSeries(7, 900);
  EquipData::Instance->SetDataList({w});
}

inline bool UpArrowShown(const BaseCell* cell) { return cell && cell->GetUpFlag() && cell->GetUpFlag()->IsVisible(); }

}  // namespace test_support
