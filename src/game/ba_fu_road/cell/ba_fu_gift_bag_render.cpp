/*
 * Fills one gift-bag cell from its item: the state picks the marks and the grey tint, and the
 * row's idx picks the node name and the name picture.
 */
#include "game/ba_fu_road/cell/ba_fu_gift_bag_render.h"

#include <string>

#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"

void BaFuGiftBagRender::OnFlush() {
  const BaFuGiftBagItem* item = GetDataAs<BaFuGiftBagItem>();
  if (!item) return;
  SetName("ba_fu_bag_" + std::to_string(item->row.idx));
  if (engine::Node* n = FindNode("img_remind")) n->SetVisible(item->state == 1);
  if (engine::Node* n = FindNode("img_get")) n->SetVisible(item->state == 2);
  if (auto* name = FindNode<engine::ImageView>("name"))
    name->LoadTexture(ResPath::GetBaFuRoadPath("giftbag_name_" + std::to_string(item->row.idx)));
  // With no award the icon keeps its former picture; an award without an id falls back to item 0.
  if (auto* icon = FindNode<engine::ImageView>("icon"); icon && !item->row.award.empty())
    icon->LoadTexture(ResPath::GetItem(item->row.award.front().id.value_or(0)));
  XUI::SetLayoutImgsGrey(FindNode("layout_pane"), item->state == 2);
  // Brings the selection mark in line with the cell's current state after a refill.
  OnSelectChange(IsSelect());
}

void BaFuGiftBagRender::OnSelectChange(bool selected) {
  if (engine::Node* n = FindNode("img_select")) n->SetVisible(selected);
}
