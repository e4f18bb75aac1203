/*
 * Fills the quantity dialog from a flushed shop row and turns the typed number into a buy request.
 * OnFlush keeps the row in row_; OnClickBuy later takes the item id from there but the quantity
 * from the edit box, so nothing can be bought before a flush has delivered a row.
 */
#include "game/bag/npc_buy_view.h"

#include <cstdlib>

#include "engine/text.h"
#include "game/bag/bag_page_data.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

NpcBuyView::NpcBuyView() : XuiBaseView(ViewName::NpcBuy) {
  is_modal = true;
  is_any_click_close = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"npcbuy_ui_cfg", 1, {0}}};
}

void NpcBuyView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (engine::Node* holder = GetNode("layout_buy_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    holder->AddChild(cell_);
  }
  if (auto* box = GetNode<engine::EditBox>("edit_buy_num")) box->SetInputMode(engine::EditBox::InputMode::Numeric);
  // The click listeners are attached on the first load only, while the cell above is built anew
  // each time this runs.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_buy"), [this](engine::Node*) { OnClickBuy(); });
  XUI::AddClickEventListener(GetNode("btn_buy_cancel"), [this](engine::Node*) { Close(); });
}

void NpcBuyView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  auto it = param_t.find("param");
  if (it == param_t.end() || !it->is_object()) return;
  row_ = BagPageData::ShopRowFromJson(*it);
  ItemConfigPtr cfg = ItemData::Config(row_.itemId);
  if (cell_) {
    ItemDataWrapper item;
    item.item_id = row_.itemId;
    item.num = 1;
    item.stdItem = cfg;
    cell_->SetData(item);
  }
  if (auto* name = GetNode<engine::Text>("lbl_buy_name")) name->SetString(cfg ? cfg->name : "");
  // The price is the count of the row's first consume entry alone, and it does not follow the
  // typed quantity.
  if (auto* price = GetNode<engine::Text>("lbl_buy_price"))
    price->SetString(row_.consumes.empty() ? "0" : std::to_string(row_.consumes.front().count));
  if (auto* box = GetNode<engine::EditBox>("edit_buy_num")) box->SetText(std::to_string(row_.preNum));
}

void NpcBuyView::OnClickBuy() {
  auto* box = GetNode<engine::EditBox>("edit_buy_num");
  const int num = box ? std::atoi(box->GetText().c_str()) : 0;
  // atoi gives 0 for empty or non-numeric text, so such input ends here and leaves the dialog
  // open.
  if (row_.itemId <= 0 || num <= 0) return;
  BagPageData::SendBuyItem(kBagShopStore, row_.itemId, num);
  Close();
}

void NpcBuyView::ReleaseCallBack() { cell_.reset(); }
