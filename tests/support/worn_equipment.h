#pragma once
// The main role wearing one piece, worn copies of an item for suit tests, and whether a cell
// shows the better-equipment arrow.
#include <cstdint>
#include <memory>

#include "equip.pb.h"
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

// Lists in `msg` a piece at `slot` under the new id `id`: a copy of item 1001's config that
// `set` adjusts (suit level, tier...).
template <class Set>
void AddWornCopy(SCEquipList& msg, int id, int slot, std::uint32_t code, Set&& set) {
  auto cfg = std::make_shared<ItemConfig>(*ItemData::Config(1001));
  cfg->id = cfg->item_id = id;
  set(*cfg);
  ItemData::Instance->item_config_list[id] = cfg;
  ItemRecord* r = msg.add_equip_list();
  r->mutable_series()->set_date(9);
  r->mutable_series()->set_code(code);
  r->set_item_id(id);
  r->set_num(1);
  r->set_deport_id(slot);
}

inline bool UpArrowShown(const BaseCell* cell) { return cell && cell->GetUpFlag() && cell->GetUpFlag()->IsVisible(); }

}  // namespace test_support
