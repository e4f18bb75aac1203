/*
 * Sells dice through the shared quick-buy window, with the price taken from the flush parameters.
 * OnFlush stores the price in cost_ and then lets the base class run; EntryFromParam reads the
 * same offer again to build the shop entry the base class works with. ShowEntry draws from cost_
 * and the current count, so the two readings must go through the same helpers to stay equal. Buy
 * sends the count alone, never the price.
 */
#include "game/back_stage_activity/quick_buy_rich_man.h"

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/shop/shop_data.h"

namespace {

// The offer: a list's first element (or the record itself), if it is a record.
const nlohmann::json* OfferOf(const nlohmann::json& param) {
  const nlohmann::json* v = &param;
  // [{"cost": 50}] yields its first element. An empty array stays itself and ends as null below,
  // since it is no object.
  if (param.is_array() && !param.empty()) v = &param[0];
  // A table keyed from "1" is unwrapped too: {"1": {"cost": 50}} yields the inner record.
  if (param.is_object() && param.contains("1")) v = &param["1"];
  return v->is_object() ? v : nullptr;
}

// A missing offer and a missing or non-numeric cost all read 0.
std::int64_t CostOf(const nlohmann::json* o) {
  if (!o) return 0;
  auto it = o->find("cost");
  if (it == o->end() || !it->is_number()) return 0;
  // Clamped before the cast, so the result always fits the int that EntryFromParam narrows it to:
  // -5 gives 0 and 12.9 gives 12.
  const double v = it->get<double>();
  return static_cast<std::int64_t>(std::clamp(v, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

QuickBuyRichMan::QuickBuyRichMan()
    : QuickBuyView(ViewName::QuickBuyRichMan,
                   {XuiConfigEntry{"common_small_ui_cfg", 1, {0}}, XuiConfigEntry{"quick_buy_ui_cfg", 1, {0}},
                    XuiConfigEntry{"common_small_ui_cfg", 2, {0}}}) {}

void QuickBuyRichMan::OnFlush(const nlohmann::json& param_t, int tab) {
  // Set before the base flush, so a redraw made by it already shows the new price. A flush without
  // "param" keeps the last price.
  if (param_t.is_object() && param_t.contains("param")) cost_ = CostOf(OfferOf(param_t["param"]));
  QuickBuyView::OnFlush(param_t, tab);
}

std::optional<ShopColumnEntry> QuickBuyRichMan::EntryFromParam(const nlohmann::json& param) const {
  const nlohmann::json* o = OfferOf(param);
  if (!o) {
    if (engine::logging::FirstTime("QuickBuyRichMan param")) Log("[QuickBuyRichMan] the offer is not a die's price");
    return std::nullopt;
  }
  ShopColumnEntry e;
  e.price = {{kDiamondType, static_cast<int>(CostOf(o)), false}};
  e.dayLimitCount = kMaxCount;
  return e;
}

// The server checks the money: the count is bounded by the stepper's cap alone.
std::int64_t QuickBuyRichMan::MoneyHeld(const ShopColumnEntry& /*entry*/) const {
  return std::numeric_limits<std::int64_t>::max();
}

void QuickBuyRichMan::Buy(const ShopColumnEntry& /*entry*/, int count) {
  bs_row::Operate(BACK_STAGE_ACT_ID::RICH_MAN, count, 3);
}

void QuickBuyRichMan::LoadCallBack(int tab, int loaded_times) {
  QuickBuyView::LoadCallBack(tab, loaded_times);
  // The picture is made once; later loads must not add a second one.
  if (loaded_times > 1) return;
  // A die is no item: its picture stands in the item cell's place.
  if (BaseCell* cell = GetItemCell()) cell->SetVisible(false);
  engine::Node* panel = GetNode("layout_quick_buy");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_quick_item");
  // Centred on the placeholder: x 100 and width 80 put the middle at 140.
  if (panel && ph)
    dice_ = bs_row::Image(panel, "img_quick_richman_dice", ResPath::GetRichmanRes("sz6"), ph->x + ph->w / 2,
                          ph->y + ph->h / 2, 10);
}

void QuickBuyRichMan::ShowEntry() {
  auto text = [this](std::string_view name, const std::string& s) {
    if (auto* t = GetNode<engine::Text>(name)) t->SetString(s);
  };
  text("txt_quick_left", "");
  // Without an offer the texts are blanked and buying is disabled, so an old price cannot linger.
  if (!GetEntry()) {
    for (const char* name : {"txt_quick_name", "txt_quick_price", "txt_quick_count", "txt_quick_total"}) text(name, "");
    XUI::SetButtonEnabled(GetNode("btn_quick_buy"), false);
    return;
  }
  text("txt_quick_name", bs_row::Lang("RichManDiceName"));
  const std::string icon = ShopData::GetMoneyTypeIcon(kDiamondType);
  for (const char* name : {"img_quick_money", "img_quick_total_money"})
    if (auto* img = GetNode<engine::ImageView>(name); img && !icon.empty()) XUI::LoadIcon(img, icon, kMoneyIcon);
  text("txt_quick_price", std::to_string(cost_));
  text("txt_quick_count", std::to_string(GetCount()));
  // 64-bit product: the largest cost times 99 dice would overflow an int.
  text("txt_quick_total", std::to_string(cost_ * GetCount()));
  XUI::SetButtonEnabled(GetNode("btn_quick_sub"), GetCount() > 1);
  XUI::SetButtonEnabled(GetNode("btn_quick_add"), GetCount() < GetMaxCount());
  XUI::SetButtonEnabled(GetNode("btn_quick_buy"), GetCount() >= 1);
}
