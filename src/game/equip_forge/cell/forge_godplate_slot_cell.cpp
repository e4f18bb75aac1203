/*
 * Adds a next-slot marker and a raised marker to the strengthen cell. The base builds the picture
 * and level text first, as the text is renamed here, and both markers start hidden. On flush the
 * base writes the level, then the markers follow the ring's current position, not this cell's own
 * entry.
 */
#include "game/equip_forge/cell/forge_godplate_slot_cell.h"

#include <string>

#include "game/common/res_path.h"
#include "game/equip_forge/equip_forge_data.h"

ForgeGodPlateSlotCell::ForgeGodPlateSlotCell(int pos) : StrengthenSlotCell(pos) {
  SetName("godp_slot_" + std::to_string(pos));
}

void ForgeGodPlateSlotCell::CreateChild() {
  StrengthenSlotCell::CreateChild();
  if (engine::Text* lv = GetLevelText()) lv->SetName("godp_slot_lv_" + std::to_string(GetPos()));
  auto make_flag = [this](int n) {
    auto flag = engine::ImageView::Create(ResPath::GetEquipForge("godp_flag_" + std::to_string(n)));
    flag->SetName("img_godp_flag_" + std::to_string(n));
    flag->SetAnchorPoint({0.5, 0.5});
    flag->SetPosition(kSize / 2, n == 1 ? kSize + 6 : kSize - 8);
    flag->SetVisible(false);
    AddChild(flag, 5);
    return flag;
  };
  flag_next_ = make_flag(1);
  flag_raised_ = make_flag(2);
}

void ForgeGodPlateSlotCell::OnFlush() {
  StrengthenSlotCell::OnFlush();
  if (!flag_next_ || !flag_raised_ || !EquipForgeData::Instance) return;
  const int c = EquipForgeData::Instance->GetForgeGodplateCurPos();
  const EquipForgeEntry* e = EquipForgeData::Instance->GetEquipForgeDataByType(c, kType);
  const int pos = GetPos();
  const bool raised = e && e->lv > 0;
  // Before any raise the marker waits on position 0.
  flag_next_->SetVisible(raised ? e->nxtPos == pos : e && c == 0 && pos == 0);
  // With the current position at 4, cells 0 to 4 are marked; at 9 the turn is complete and the
  // marks go out.
  flag_raised_->SetVisible(raised && c != kLastPos && pos <= c);
}
