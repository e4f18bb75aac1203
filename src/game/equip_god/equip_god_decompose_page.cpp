/*
 * Shows what can be decomposed, what the chosen entry yields and how much of both the player
 * holds. InitPage builds the cells and the grid and subscribes to bag changes; UpdateData then
 * fills the grid and selects the first entry. A selection goes through SelectEntry to
 * FlushSelectPane, which bag changes also call, so the counts follow the bag without a new
 * selection. OnDecompose only sends a request and changes nothing on screen itself.
 */
#include "game/equip_god/equip_god_decompose_page.h"

#include <string>

#include "engine/text.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/bag/decompose/decompose_item_cell.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

std::int64_t Held(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

}  // namespace

void EquipGodDecomposePage::InitPage(XuiBaseView* view) {
  // A second call first tears down the earlier cells, grid and subscription, so they are not built
  // twice.
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  sel_cell_ = ItemCellIn(view_->GetNode("layout_god_decompose_sel"));
  if (sel_cell_) {
    sel_cell_->SetName("god_decompose_sel_cell");
    sel_cell_->Build();
    sel_cell_->SetCellBg(ResPath::GetCommon("cell_107"));
  }
  out_cell_ = ItemCellIn(view_->GetNode("layout_god_decompose_out"));
  if (out_cell_) out_cell_->SetName("god_decompose_out_cell");
  grid_ = MakePlaceholderGrid(*view_, "ph_god_decompose_grid", "layout_god_decompose", "god_decompose_grid", 2,
                              kRowHeight, MakeRenderFactory<DecomposeItemCell>());
  if (grid_) grid_->SetSelectCallBack([this](BaseRender* cell) { SelectEntry(cell); });
  XUI::AddClickEventListener(view_->GetNode("btn_god_decompose"), [this](engine::Node*) { OnDecompose(); });
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) {
      if (!grid_) return;
      // The cells are redrawn in place rather than given a new list, which keeps the page and the
      // selection.
      for (int i = 0; i < grid_->GetCellCount(); ++i)
        if (BaseRender* cell = grid_->GetCell(i)) cell->Flush();
      FlushSelectPane();
    });
}

void EquipGodDecomposePage::UpdateData(const nlohmann::json&) {
  if (!view_ || !grid_) return;
  list_ = DecomposeCtrl::Instance ? DecomposeCtrl::Instance->GetRecycleItemsByType(kRecycleType)
                                  : std::vector<const RecycleEntry*>{};
  // The list is kept in a member, as GetList hands out a reference to it.
  grid_->SetDataList(list_);
  grid_->ChangeToPage(1);
  if (!list_.empty()) grid_->SelectCellByIndex(0);
}

void EquipGodDecomposePage::DeleteMe() {
  // The bag callback goes first, as it uses the grid and the view released below.
  bag_token_.Reset();
  grid_.reset();
  for (auto* c : {&sel_cell_, &out_cell_}) {
    // The layout holds a reference of its own, so resetting ours alone would leave the cell on
    // screen.
    if (*c) (*c)->RemoveFromParent();
    c->reset();
  }
  selected_ = nullptr;
  selected_item_.reset();
  view_ = nullptr;
}

void EquipGodDecomposePage::SelectEntry(BaseRender* cell) {
  const auto* e = cell ? cell->GetDataAs<const RecycleEntry*>() : nullptr;
  // Both the stored pointer and the entry it leads to may be null; either way the former selection
  // stays.
  if (!e || !*e) return;
  selected_ = *e;
  selected_item_ = selected_->item_id;
  FlushSelectPane();
}

void EquipGodDecomposePage::FlushSelectPane() {
  if (!view_ || !selected_) return;
  if (sel_cell_) sel_cell_->SetData(OneUnboundItem(selected_->item_id));
  const std::int64_t held = Held(selected_->item_id);
  if (auto* t = view_->GetNode<engine::Text>("txt_god_have_num"))
    t->SetString(held > 0 ? FormatText(Language::Text("Bag", "HaveNumText"), held) : std::string());
  if (engine::Node* caption = view_->GetNode("txt_god_have_caption")) caption->SetVisible(held > 0);
  if (selected_->addItems.empty()) {
    if (out_cell_) out_cell_->ClearData();
    return;
  }
  // Only the first yield is shown, always unbound.
  AwardRecord first = selected_->addItems.front();
  first.bind = 0;
  if (out_cell_) out_cell_->SetData(ItemData::AwardToItem(first));
  if (auto* icon = view_->GetNode<engine::ImageView>("img_god_out_icon"))
    XUI::LoadIcon(icon, DecomposeOutputIcon(first), 22);
  // A positive type is a currency read from the role; otherwise the yield is an item counted in
  // the bag, with a missing id looked up as 0.
  const std::int64_t have = first.type > 0
                                ? (RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(first.type) : 0)
                                : Held(first.id.value_or(0));
  if (auto* t = view_->GetNode<engine::Text>("txt_god_out_have")) t->SetString(std::to_string(have));
}

void EquipGodDecomposePage::OnDecompose() {
  if (!selected_item_ || !RoleCtrl::Instance) return;
  // The last argument is the amount: one unit for each click.
  RoleCtrl::Instance->SendRecycleItem(kRecycleType, *selected_item_, 1);
}
