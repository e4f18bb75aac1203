/*
 * Lets the player pick a count of one shop item and sends the buy request. OnFlush reads the goods
 * and shop id, then SetCount bounds the count by MaxCount and redraws count and total. The minus,
 * plus and buy buttons work on that stored state.
 */
#include "game/combine_server/quick_buy_combine.h"

#include <algorithm>

#include "config/table.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

QuickBuyCombine::QuickBuyCombine() : XuiBaseView(ViewName::QuickBuyCombine) {
  is_modal = true;
  is_async_load = false;
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"quick_buy_combine_ui_cfg", 1, {0}}};
}

QuickBuyCombine::~QuickBuyCombine() = default;

void QuickBuyCombine::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads are ignored, so the buttons do not get a second set of listeners.
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_qbc_minus"), [this](engine::Node*) { SetCount(count_ - 1); });
  XUI::AddClickEventListener(GetNode("btn_qbc_plus"), [this](engine::Node*) { SetCount(count_ + 1); });
  XUI::AddClickEventListener(GetNode("btn_qbc_buy"), [this](engine::Node*) {
    // Without a valid slot, or with a count of 0, nothing is sent, but the window still closes.
    if (CombineServerCtrl::Instance && shop_idx_ > 0 && count_ >= 1)
      CombineServerCtrl::Instance->Page4BuyItemReq(shop_id_, shop_idx_, count_);
    Close();
  });
}

void QuickBuyCombine::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  const nlohmann::json* param = FindMember(param_t, "param");
  // A list flushed under a key arrives by position: "1" the goods, "2" the shop id.
  const nlohmann::json* goods = FindMember(param, "1");
  const nlohmann::json* shop = FindMember(param, "2");
  if (!goods || !shop) return;
  shop_id_ = shop->is_number_integer() ? NumberAs<int>(*shop, "shop id").value_or(0) : 0;
  // A buy names the goods' slot (`index`); rows without one name their library row.
  shop_idx_ = FieldInt<int>(*goods, "index").value_or(FieldInt<int>(*goods, "shopIdx").value_or(0));
  price_ = FieldInt<std::int64_t>(*goods, "price").value_or(0);
  limit_ = FieldInt<int>(*goods, "buyNumLimit").value_or(0);
  bought_ = FieldInt<int>(*goods, "myBuyNum").value_or(0);
  if (auto* name = GetNode<engine::Text>("text_qbc_name")) {
    const ItemConfigPtr cfg = ItemData::Config(FieldInt<int>(*goods, "id").value_or(0));
    name->SetString(cfg ? std::string(cfg->name) : std::string());
  }
  // Must follow the reads of price, limit and bought count, since SetCount uses them all.
  SetCount(1);
}

// A limit of 5 with 2 bought leaves 3. Buying past the limit gives 0, and 999 is the ceiling.
int QuickBuyCombine::MaxCount() const {
  const std::int64_t rest = std::int64_t{limit_} - bought_;
  return static_cast<int>(std::clamp<std::int64_t>(rest, 0, 999));
}

std::int64_t QuickBuyCombine::GetTotal() const {
  // Multiplies in 128 bits so a huge price cannot overflow before the clamp.
  const __int128 total = static_cast<__int128>(price_) * count_;
  return static_cast<std::int64_t>(std::clamp<__int128>(total, INT64_MIN, INT64_MAX));
}

void QuickBuyCombine::SetCount(int n) {
  // With 3 left, 0 becomes 1 and 4 becomes 3. With none left the bounds are 0 and 1, so the next
  // line forces 0.
  count_ = std::clamp(n, std::min(1, MaxCount()), std::max(1, MaxCount()));
  if (MaxCount() == 0) count_ = 0;
  if (auto* t = GetNode<engine::Text>("text_qbc_count")) t->SetString(std::to_string(count_));
  if (auto* t = GetNode<engine::Text>("text_qbc_total")) t->SetString(std::to_string(GetTotal()));
}
