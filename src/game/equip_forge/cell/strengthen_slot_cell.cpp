/*
 * Layers one ring position: the type picture, the level text above it and an effect on top when
 * asked for. The picture is fixed by position at creation, while the level comes from the
 * EquipForgeEntry set as the cell's data, at flush.
 */
#include "game/equip_forge/cell/strengthen_slot_cell.h"

#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"

StrengthenSlotCell::StrengthenSlotCell(int pos) : pos_(pos) {
  SetName("stren_slot_" + std::to_string(pos));
  SetContentSize({kSize, kSize});
  SetAnchorPoint({0.5, 0.5});
}

void StrengthenSlotCell::CreateChild() {
  type_pic_ =
      engine::ImageView::Create(ResPath::GetEquipForge("eqtype_" + std::to_string(EquipData::GetItemTypeByPos(pos_))));
  type_pic_->SetAnchorPoint({0.5, 0.5});
  type_pic_->SetPosition(kSize / 2, kSize / 2);
  AddChild(type_pic_);
  lv_text_ = engine::Text::Create("", 20);
  lv_text_->SetName("stren_slot_lv_" + std::to_string(pos_));
  lv_text_->SetPosition(kSize / 2, 10);
  AddChild(lv_text_, 2);
}

void StrengthenSlotCell::OnFlush() {
  const EquipForgeEntry* e = GetDataAs<EquipForgeEntry>();
  // Without an entry the text keeps what it showed before, which is empty at first.
  if (!e || !lv_text_) return;
  lv_text_->SetString("+" + std::to_string(e->lv));
}

void StrengthenSlotCell::PlayEffect(int effect_id) {
  // The sprite is made on the first play and reused, so repeated effects do not pile up as
  // children.
  if (!effect_) {
    effect_ = engine::AnimSprite::Create();
    effect_->SetPosition(kSize / 2, kSize / 2);
    AddChild(effect_, 10);
  }
  effect_->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(effect_id));
  effect_->SetAnimation(path.path, path.name, 1, 0.17);
}

void StrengthenSlotCell::OnCleanup() {
  if (effect_) effect_->Stop();
  BaseRender::OnCleanup();
}
