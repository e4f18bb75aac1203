/*
 * Runs the quick-buy window around two pieces of state, the offered entry and the count. A flush
 * with "param" sets both; the stepper buttons and changes of the role's attributes then adjust the
 * count. Each of these paths calls ClampCount before ShowEntry, so the drawn count fits the
 * current limit and balance. Buying clamps once more, sends the request and closes, and closing
 * clears the offer. Derived windows change the source of the entry, the balance, the request or
 * the drawing through the virtual hooks.
 */
#include "game/shop/quick_buy_view.h"

#include <algorithm>
#include <climits>
#include <string>

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/rgb_colour.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/shop/shop_ctrl.h"
#include "runtime/format_text.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

engine::Color3B Rgb(const COLOR3B& c) { return {c.r, c.g, c.b}; }

}  // namespace

// The window's own layout is listed between the two entries of the shared small-window layout.
// Derived windows use the other constructor to pass their own name and list.
QuickBuyView::QuickBuyView()
    : QuickBuyView(ViewName::QuickBuy,
                   {XuiConfigEntry{"common_small_ui_cfg", 1, {0}}, XuiConfigEntry{"quick_buy_ui_cfg", 1, {0}},
                    XuiConfigEntry{"common_small_ui_cfg", 2, {0}}}) {}

QuickBuyView::QuickBuyView(std::string_view view_name, std::vector<XuiConfigEntry> layouts) : XuiBaseView(view_name) {
  is_modal = true;
  is_async_load = false;
  config_tab = std::move(layouts);
}

QuickBuyView::~QuickBuyView() = default;

int QuickBuyView::MaxCount(const ShopColumnEntry& e, std::int64_t money_held) {
  // Worked out wide: both numbers come from outside.
  std::int64_t max = INT_MAX;
  // Can go negative when more was bought than the limit allows, for instance 3 - 5 = -2; the final
  // clamp turns that into 0.
  if (e.dayLimitCount > 0) max = std::int64_t{e.dayLimitCount} - e.bought_time;
  const int price = e.FirstPrice().price;
  // With a limit of 5, 2 already bought, a price of 30 and 70 held, the day leaves 3 and the money
  // pays for 70 / 30 = 2, so the result is 2. A price of 0 or less sets no money bound, which also
  // avoids dividing by zero.
  if (price > 0) max = std::min(max, std::max<std::int64_t>(money_held, 0) / price);
  return static_cast<int>(std::clamp<std::int64_t>(max, 0, INT_MAX));
}

// Goes through the virtual MoneyHeld, so a derived window's balance also moves the bound.
int QuickBuyView::GetMaxCount() const { return entry_ ? MaxCount(*entry_, MoneyHeld(*entry_)) : 0; }

// The lower bound is 1 unless nothing can be bought. With a maximum of 3, a count of 0 becomes 1
// and 7 becomes 3; with a maximum of 0 the range shrinks to 0..0, since std::clamp needs its low
// bound no higher than its high one.
void QuickBuyView::ClampCount() { count_ = std::clamp(count_, std::min(1, GetMaxCount()), GetMaxCount()); }

void QuickBuyView::AddCount(int delta) {
  // Added in 64 bits and cut back to the int range, so a large delta cannot overflow before
  // ClampCount applies the real bounds.
  count_ = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count_} + delta, INT_MIN, INT_MAX));
  ClampCount();
  ShowEntry();
}

std::optional<ShopColumnEntry> QuickBuyView::EntryFromParam(const nlohmann::json& param) const {
  // A list's first element arrives under "1".
  const nlohmann::json* v = &param;
  if (param.is_object() && param.contains("1")) v = &param["1"];
  if (v->is_object()) return ShopData::ColumnEntryFromJson(*v);
  if (v->is_number_integer() && ShopData::Instance) {
    const auto item = v->get<std::int64_t>();
    // Checked in 64 bits before the cast, so an oversized id is not cut down to some other item's
    // id. Ids out of range and ids without a store entry share the log line below.
    if (item > 0 && item <= INT_MAX) {
      if (auto e = ShopData::Instance->FindColumnEntryByItem(static_cast<int>(item))) return e;
    }
    if (engine::logging::FirstTime("QuickBuy item " + std::to_string(item)))
      Log("[QuickBuyView] no store entry sells item ", item);
    return std::nullopt;
  }
  if (engine::logging::FirstTime("QuickBuy param")) Log("[QuickBuyView] the offer is neither an entry nor an item");
  return std::nullopt;
}

std::int64_t QuickBuyView::MoneyHeld(const ShopColumnEntry& e) const {
  // Without role data the balance counts as 0, so an entry with a positive price cannot be bought.
  return RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(e.FirstPrice().type) : 0;
}

// The last argument goes out as the request's auto-use field.
void QuickBuyView::Buy(const ShopColumnEntry& e, int count) { ShopCtrl::BuyItemFromStore(e.id, count, e.item, 1); }

void QuickBuyView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A repeated load must not add a second cell or register the listeners again, or one click would
  // step the count twice.
  if (loaded_times > 1) return;
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("quick_buy_item_cell");
  cell_->SetAnchorPoint({0, 0});
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_quick_item")) cell_->SetPosition(ph->x, ph->y);
  if (engine::Node* panel = GetNode("layout_quick_buy")) panel->AddChild(cell_, 10);
  auto on = [this](std::string_view name, std::function<void()> fn) {
    XUI::AddClickEventListener(GetNode(name), [fn = std::move(fn)](engine::Node*) { fn(); });
  };
  on("btn_quick_sub", [this] { AddCount(-1); });
  on("btn_quick_add", [this] { AddCount(1); });
  on("btn_quick_buy", [this] { OnClickBuy(); });
  // Money gained or spent moves the bound.
  if (RoleData::Instance)
    attr_notify_ = RoleData::Instance->NotifyAttrChange([this](int, std::int64_t, std::int64_t) {
      // A change can arrive while the window is closed or has no offer; there is then nothing to
      // redraw.
      if (!IsOpen() || !entry_) return;
      ClampCount();
      ShowEntry();
    });
}

void QuickBuyView::OpenCallBack() { PlaySound(); }

void QuickBuyView::CloseCallBack() {
  PlaySound();
  // The next opening shows only what it is offered.
  entry_.reset();
  count_ = 0;
}

void QuickBuyView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  // Only a flush carrying "param" replaces the offer and restarts the count at 1. Other flushes
  // keep both and just clamp and redraw.
  if (param_t.is_object() && param_t.contains("param")) {
    entry_ = EntryFromParam(param_t["param"]);
    count_ = 1;
  }
  // When the flush named no usable entry the maximum is 0, so the count drops from 1 to 0 here.
  ClampCount();
  ShowEntry();
}

void QuickBuyView::ShowEntry() {
  auto text = [this](std::string_view name, const std::string& s) {
    if (auto* t = GetNode<engine::Text>(name)) t->SetString(s);
  };
  ItemConfigPtr cfg = entry_ ? ItemData::Config(entry_->item) : nullptr;
  // An item without a configuration is treated like no offer: the texts are emptied and buying is
  // disabled, so nothing remains from the previous entry's name or price.
  if (!entry_ || !cfg) {
    if (cell_) cell_->ClearData();
    for (const char* name :
         {"txt_quick_name", "txt_quick_price", "txt_quick_count", "txt_quick_total", "txt_quick_left"})
      text(name, "");
    XUI::SetButtonEnabled(GetNode("btn_quick_buy"), false);
    return;
  }
  const ShopColumnEntry::Price price = entry_->FirstPrice();
  if (cell_) cell_->SetData(entry_->CellItem());
  text("txt_quick_name", cfg->name);
  if (auto* name = GetNode<engine::Text>("txt_quick_name")) name->SetTextColor(RgbColour(cfg->color));
  const std::string icon = ShopData::GetMoneyTypeIcon(price.type);
  // An empty icon name leaves the picture as it is.
  for (const char* name : {"img_quick_money", "img_quick_total_money"})
    if (auto* img = GetNode<engine::ImageView>(name); img && !icon.empty()) XUI::LoadIcon(img, icon, kMoneyIcon);
  text("txt_quick_price", std::to_string(price.price));
  text("txt_quick_count", std::to_string(count_));
  // Widened before multiplying, because price times count can exceed an int: 50,000 * 50,000 is
  // 2,500,000,000.
  const std::int64_t total = std::int64_t{price.price} * count_;
  text("txt_quick_total", std::to_string(total));
  if (auto* t = GetNode<engine::Text>("txt_quick_total"))
    t->SetTextColor(Rgb(total <= MoneyHeld(*entry_) ? COLOR3B::WHITE : COLOR3B::RED));
  text("txt_quick_left", entry_->dayLimitCount > 0 ? FormatText(Language::Text("Common", "RestCount"),
                                                                CountLeft(entry_->dayLimitCount, entry_->bought_time))
                                                   : "");
  const int max = GetMaxCount();
  // At a count of 1 only the minus button goes off, at the maximum only the plus button; a count
  // of 0 disables all three.
  XUI::SetButtonEnabled(GetNode("btn_quick_sub"), count_ > 1);
  XUI::SetButtonEnabled(GetNode("btn_quick_add"), count_ < max);
  XUI::SetButtonEnabled(GetNode("btn_quick_buy"), count_ >= 1);
}

void QuickBuyView::OnClickBuy() {
  if (!entry_) return;
  // The balance may have moved since the last drawing, so the bound is worked out again just
  // before sending.
  ClampCount();
  if (count_ < 1) return;
  // Sent before closing, because CloseCallBack resets the entry that is passed here by reference.
  Buy(*entry_, count_);
  Close();
}

void QuickBuyView::ReleaseCallBack() {
  // Drops the balance callback first, so it cannot run against the released cell.
  attr_notify_ = ScopedNotify();
  cell_ = nullptr;
}
