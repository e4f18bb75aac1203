/*
 * Extends the ordinary item cell with a selection mark and a flash. Each flush compares the mark
 * and serial left by the previous flush with the new item and the page's answer from is_selected_,
 * then stores the new state for the next comparison.
 */
#include "game/bag/recycle/cell/recycle_render.h"

#include "core/stage_consts.h"
#include "game/common/res_path.h"

void RecycleRender::CreateChild() {
  BaseCell::CreateChild();
  mark_ = engine::ImageView::Create(ResPath::GetBag("recycle_title_select"));
  mark_->SetName("recycle_select_mark");
  mark_->SetContentSize({40, 40});
  mark_->SetAnchorPoint({0.5, 0.5});
  mark_->SetPosition(GetContentSize().width - 20, GetContentSize().height - 20);
  mark_->SetVisible(false);
  AddChild(mark_, 20);
  effect_ = engine::AnimSprite::Create();
  effect_->SetName("recycle_effect");
  effect_->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
  AddChild(effect_, 21);
}

// False for an empty cell, an item without a serial, or a cell whose page has set no callback.
bool RecycleRender::IsRecycleSelect() const {
  const ItemDataWrapper* item = GetItem();
  return item && item->series && is_selected_ && is_selected_(*item->series);
}

void RecycleRender::OnFlush() {
  BaseCell::OnFlush();
  if (!mark_) return;
  const ItemDataWrapper* item = GetItem();
  const bool showing = mark_->IsVisible();
  if (!item || item->item_id <= 0) {
    // The cell was marked and is now empty, so its chosen item has gone.
    if (showing) PlayRecycleEffect();
    mark_->SetVisible(false);
    itemHash.reset();
    return;
  }
  const bool selected = IsRecycleSelect();
  // The mark must still have its old visibility here, and itemHash the old serial. Unticking the
  // same item leaves the serial equal, so the mark disappears without a flash.
  if (showing && !selected && item->series != itemHash) PlayRecycleEffect();
  itemHash = item->series;
  mark_->SetVisible(selected);
}

void RecycleRender::PlayRecycleEffect() {
  const AnimPath anim = ResPath::GetEffectUiAnimPath(kRecycleEffect);
  if (anim.empty() || !effect_) return;
  ++effect_plays_;
  effect_->SetAnimation(anim.path, anim.name, 1, FrameTime::Effect);
}
