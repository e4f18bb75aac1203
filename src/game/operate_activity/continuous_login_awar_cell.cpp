/*
 * Draws a login award by lending the base cell an item record for one draw, then lays the award's
 * special effect over the item.
 */
#include "game/operate_activity/continuous_login_awar_cell.h"

#include "game/bag/item_data.h"
#include "core/stage_consts.h"
#include "game/common/res_path.h"

ItemDataWrapper LoginAwardItem::AsItem() const {
  ItemDataWrapper w;
  w.item_id = item_id;
  w.num = num;
  w.is_bind = is_bind;
  w.stdItem = ItemData::Config(item_id);
  return w;
}

void ContinuousLoginAwarCell::OnFlush() {
  const LoginAwardItem* item = GetLoginItem();
  if (!item) return;
  // The item cell draws from an item record: hand it one for the draw, then put the row back.
  const LoginAwardItem row = *item;
  // This replaces the data that item was read from, so only the copy in row is used from here on.
  data = std::any(row.AsItem());
  BaseCell::OnFlush();
  data = std::any(row);
  SetQualityEffect(row.sp_effect_id.value_or(0));
}

// An id of 0 or less, or one without a path, hides the sprite but keeps it for reuse. An unchanged
// sheet is not set again.
void ContinuousLoginAwarCell::SetQualityEffect(int effect_id) {
  effect_id_ = effect_id > 0 ? effect_id : 0;
  const AnimPath path = effect_id_ > 0 ? ResPath::GetEffectUiAnimPath(effect_id_) : AnimPath{};
  if (path.empty()) {
    if (effect_) effect_->SetVisible(false);
    return;
  }
  if (!effect_) {
    effect_ = engine::AnimSprite::Create();
    effect_->SetName("cell_quality_effect");
    effect_->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
    AddChild(effect_, 7);
  }
  if (effect_->GetSheetPath() != path.path)
    effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  effect_->SetVisible(true);
}
