/*
 * Shows one position's icon with a red dot and, once selected, a frame on top. The children are
 * made with the empty-slot picture and a hidden dot; flushes then read the worn item and the
 * reminder from the shared data objects by position, not from the cell's data.
 */
#include "game/equip_forge/cell/sprite_vein_slot_cell.h"

#include <string>

#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/pages/forge_page_kit.h"

SpriteVeinSlotCell::SpriteVeinSlotCell(int pos, engine::Size size) : pos_(pos) {
  SetName("sprv_slot_" + std::to_string(pos));
  SetContentSize(size);
  SetAnchorPoint({0.5, 0.5});
  SetIndex(pos);
}

void SpriteVeinSlotCell::CreateChild() {
  const engine::Size s = GetContentSize();
  icon_ = engine::ImageView::Create(ResPath::GetEquipBg("equip_ta_" + std::to_string(pos_)));
  icon_->SetAnchorPoint({0.5, 0.5});
  icon_->SetPosition(s.width / 2, s.height / 2);
  AddChild(icon_);
  remind_ = engine::ImageView::Create(ResPath::GetCommon("remind_bg"));
  remind_->SetName("sprv_slot_remind_" + std::to_string(pos_));
  remind_->SetAnchorPoint({0.5, 0.5});
  remind_->SetPosition(s.width - 10, s.height - 10);
  remind_->SetVisible(false);
  AddChild(remind_, 20);
}

void SpriteVeinSlotCell::SetRemindVis() {
  // Does nothing before the dot is created; without forge data the dot is hidden.
  if (remind_) remind_->SetVisible(EquipForgeData::Instance && EquipForgeData::Instance->IsSpriteVeinOneRemind(pos_));
}

void SpriteVeinSlotCell::OnFlush() {
  // Comes before the data check, so the dot is right even in a cell that has no data yet.
  SetRemindVis();
  if (!GetData().has_value() || !icon_) return;
  ItemPtr worn = EquipData::Instance ? EquipData::Instance->GetGridData(pos_) : nullptr;
  // Reloading the empty picture is what clears the icon after the item is taken off.
  icon_->LoadTexture(worn ? ForgePageKit::ItemIcon(worn->item_id)
                          : ResPath::GetEquipBg("equip_ta_" + std::to_string(pos_)));
}

void SpriteVeinSlotCell::CreateSelectEffect() {
  auto frame = engine::ImageView::Create(ResPath::GetEquipForge("effecbg_3"));
  frame->SetName("sprv_slot_select_" + std::to_string(pos_));
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
  AddChild(frame, 99);
  select_effect = frame;
}
