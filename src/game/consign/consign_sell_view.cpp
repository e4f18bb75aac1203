/*
 * Takes a bag item and a typed price and sends them as a listing request. SetItem keeps a copy of
 * the item and redraws at once if the window is loaded; otherwise the flush on showing picks it
 * up. The price is never stored: each edit parses the text to redraw the tax, and OK parses it
 * again. OK checks the price first, then the number of listings, then the item.
 */
#include "game/consign/consign_sell_view.h"

#include <charconv>

#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

ConsignSellView::ConsignSellView() : XuiBaseView(ViewName::ConsignSell) {
  is_modal = true;
  is_async_load = false;
  using E = XuiConfigEntry;
  config_tab = {E{"common_small_ui_cfg", 1, {0}}, E{"consign_ui_cfg", 7, {0}}, E{"common_small_ui_cfg", 2, {0}}};
}

std::optional<std::int64_t> ConsignSellView::ParsePrice(std::string_view text) {
  // Ten characters is the width of kMaxPrice and always fits 64 bits. Leading zeros count:
  // 0000000005 gives 5, but one more zero in front is refused.
  if (text.empty() || text.size() > 10) return std::nullopt;
  // This also turns away a minus sign, which from_chars would accept.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > kMaxPrice) return std::nullopt;
  return n;
}

// For example 1999 gives 199, and a price of 9 or less gives 0.
std::int64_t ConsignSellView::Tax(std::int64_t price) {
  // The rate is a tenth: whole arithmetic keeps the number exact.
  return price / 10;
}

void ConsignSellView::SetItem(const ItemDataWrapper& item) {
  item_ = item;
  if (IsLoaded()) Flush();
}

void ConsignSellView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A repeated load must not add a second cell or second listeners.
  if (loaded_times > 1) return;
  if (engine::Node* ph = GetNode("ph_sell_item_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetName("sell_item_cell");
    cell_->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    if (engine::Node* parent = ph->GetParent()) parent->AddChild(cell_, 5);
  }
  if (auto* edit = GetNode<engine::EditBox>("edit_sell_price")) {
    edit->SetInputMode(engine::EditBox::InputMode::Numeric);
    edit->SetMaxLength(10);
    edit->SetPlaceHolder(Language::Text("Consign", "SellPricePlaceHolder"));
    edit->SetListener([this](engine::EditBox*, engine::EditBox::Event) { FlushTax(); });
  }
  XUI::AddClickEventListener(GetNode("btn_sell_ok"), [this](engine::Node*) { OnClickOk(); });
  XUI::AddClickEventListener(GetNode("btn_sell_cancel"), [this](engine::Node*) { Close(); });
}

void ConsignSellView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Each flush empties the box, so a price typed for one item does not carry over to the next.
  if (auto* edit = GetNode<engine::EditBox>("edit_sell_price")) edit->SetText("");
  // The config attached to the item comes first, then a lookup by id; with neither, the name stays
  // empty.
  const ItemConfigPtr cfg = item_ ? (item_->stdItem ? item_->stdItem : ItemData::Config(item_->item_id)) : nullptr;
  if (cell_) {
    if (item_) cell_->SetData(*item_);
    else cell_->ClearData();
  }
  if (auto* t = GetNode<engine::Text>("txt_sell_item_name")) t->SetString(cfg ? cfg->name : std::string());
  if (auto* t = GetNode<engine::Text>("txt_sell_count"))
    t->SetString(FormatText(Language::Text("Consign", "SellCount"), item_ ? item_->num : 0));
  // Called directly, so the tax returns to 0 whether or not SetText notifies the listener.
  FlushTax();
}

void ConsignSellView::FlushTax() {
  auto* edit = GetNode<engine::EditBox>("edit_sell_price");
  const std::optional<std::int64_t> price = ParsePrice(edit ? edit->GetText() : std::string());
  // The percentage comes from ConsignData::TaxRate (0.1 shows as 10) but the amount from Tax, so a
  // new rate has to be set in both.
  if (auto* t = GetNode<engine::Text>("txt_sell_tax"))
    t->SetString(FormatText(Language::Text("Consign", "SellTax"), static_cast<int>(ConsignData::TaxRate * 100),
                            price ? Tax(*price) : 0));
}

void ConsignSellView::OnClickOk() {
  auto* edit = GetNode<engine::EditBox>("edit_sell_price");
  const std::optional<std::int64_t> price = ParsePrice(edit ? edit->GetText() : std::string());
  if (!price) {
    SysMsgCtrl::Float(Language::Text("Consign", "SellPriceWrong"));
    return;
  }
  // Counts the own listings held locally: with 10 of them another is refused here, before any
  // request is sent.
  if (ConsignData::Instance && ConsignData::Instance->GetMyConsignItemsData().item_list.size() >=
                                   static_cast<std::size_t>(ConsignData::MaxConsignNum)) {
    SysMsgCtrl::Float(FormatText(Language::Text("Consign", "SellFull"), ConsignData::MaxConsignNum));
    return;
  }
  // The request names the item by its series, so without one nothing is sent and the dialog stays
  // open.
  if (!item_ || !item_->series) return;
  if (ConsignCtrl::Instance) ConsignCtrl::Instance->SendConsignItemReq(*item_->series, *price);
  // Closes without waiting for the server's answer.
  Close();
}

// With cell_ null, OnFlush skips the cell.
void ConsignSellView::ReleaseCallBack() { cell_ = nullptr; }
