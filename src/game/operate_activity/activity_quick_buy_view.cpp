/*
 * Turns a flushed offer record into a shop entry for the base quick-buy window and sends its
 * purchase by one of two request paths. OnFlush first keeps the act, the stock left and the
 * back-stage flag, then lets the base window build and show the entry. OK goes through OnClickOk,
 * which refuses an empty stock with a message or passes on to the base purchase step, and Buy
 * reads the kept fields to pick the request.
 */
#include "game/operate_activity/activity_quick_buy_view.h"

#include <climits>
#include <limits>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/language.h"
#include "game/common/xui.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {

// A missing or non-numeric field reads as 0. The value is clamped before the cast, because casting
// a double outside the int range is undefined: 3000000000 becomes INT_MAX.
int IntOf(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return 0;
  const double v = it->get<double>();
  return v >= INT_MAX ? INT_MAX : v <= INT_MIN ? INT_MIN : static_cast<int>(v);
}

// Accepts the record itself, a list whose first element is the record, or an object that holds it
// under the key "1". Whatever is found must be an object, or the result is null.
const nlohmann::json* OfferOf(const nlohmann::json& param) {
  const nlohmann::json* v = &param;
  if (param.is_array() && !param.empty()) v = &param[0];
  if (param.is_object() && param.contains("1")) v = &param["1"];
  return v->is_object() ? v : nullptr;
}

}  // namespace

ActivityQuickBuyView::ActivityQuickBuyView(std::string_view view_name)
    : QuickBuyView(view_name,
                   {XuiConfigEntry{"common_small_ui_cfg", 1, {0}}, XuiConfigEntry{"quick_buy_ui_cfg", 1, {0}},
                    XuiConfigEntry{"common_small_ui_cfg", 2, {0}}}) {}

nlohmann::json ActivityQuickBuyView::Offer(int act_id, int idx, int rest_cnt, std::int64_t price, int item_id,
                                           int num) {
  // No "back_stage" key is written, so an offer made here is bought as an ordinary act's good
  // unless the caller adds the flag.
  return {{"act_id", act_id}, {"idx", idx}, {"rest_cnt", rest_cnt}, {"price", price}, {"item", item_id}, {"num", num}};
}

void ActivityQuickBuyView::OnFlush(const nlohmann::json& param_t, int tab) {
  // These fields are set before the base flush because ShowEntry reads rest_cnt_. A flush without
  // "param" keeps the previous offer, while an unreadable one resets the fields to 0 and false.
  if (param_t.is_object() && param_t.contains("param")) {
    const nlohmann::json* o = OfferOf(param_t["param"]);
    act_id_ = o ? IntOf(*o, "act_id") : 0;
    rest_cnt_ = o ? IntOf(*o, "rest_cnt") : 0;
    const auto flag = o ? o->find("back_stage") : nlohmann::json::const_iterator();
    // Only a real boolean true counts; the number 1 does not. The test of `o` comes first, so the
    // default iterator is not compared when there is no record.
    back_stage_ = o && flag != o->end() && flag->is_boolean() && flag->get<bool>();
  }
  QuickBuyView::OnFlush(param_t, tab);
}

std::optional<ShopColumnEntry> ActivityQuickBuyView::EntryFromParam(const nlohmann::json& param) const {
  const nlohmann::json* o = OfferOf(param);
  if (!o) {
    if (engine::logging::FirstTime("ActivityQuickBuy param"))
      Log("[ActivityQuickBuyView] the offer is not an act's good");
    return std::nullopt;
  }
  ShopColumnEntry e;
  e.id = IntOf(*o, "idx");
  e.item = IntOf(*o, "item");
  // A bundle holds at least one piece, and a negative price is shown as 0.
  e.buyOnceCount = std::max(1, IntOf(*o, "num"));
  e.price = {{kDiamondType, std::max(0, IntOf(*o, "price")), false}};
  // One purchase at a time; nothing left allows none.
  e.dayLimitCount = 1;
  e.bought_time = IntOf(*o, "rest_cnt") > 0 ? 0 : 1;
  return e;
}

// The server checks the price: the count is bounded only by the stock.
std::int64_t ActivityQuickBuyView::MoneyHeld(const ShopColumnEntry& /*entry*/) const {
  return std::numeric_limits<std::int64_t>::max();
}

// The count is ignored, as one purchase is sent per OK. The stock is tested here too, so a call
// that does not come through OnClickOk cannot send for an empty one.
void ActivityQuickBuyView::Buy(const ShopColumnEntry& entry, int /*count*/) {
  if (rest_cnt_ <= 0 || act_id_ <= 0) return;
  if (back_stage_) {
    BackStageActivityCtrl* bs = BackStageActivityCtrl::Instance;
    BackStageActivityData* data = bs ? bs->GetData() : nullptr;
    // Only the back-stage limit-buy sells through this window; a closed act sends nothing.
    if (!data || act_id_ != BACK_STAGE_ACT_ID::DISCOUNT_LIMIT_BUY) return;
    if (const std::optional<int> cmd = data->GetOneOpenActCmdID(act_id_))
      bs->ReqBackStageActOpr(*cmd, act_id_, entry.id);
    return;
  }
  if (!OperateActivityCtrl::Instance) return;
  OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(act_id_), act_id_, entry.id,
                                                  1);
}

void ActivityQuickBuyView::OnClickOk() {
  if (rest_cnt_ <= 0) {
    SysMsgCtrl::Float(FormatText(Language::Text("Common", "RestCount"), 0));
    return;
  }
  OnClickBuy();
}

void ActivityQuickBuyView::ShowEntry() {
  // The base runs first, so that the stock text and the button state set below are the ones that
  // stay.
  QuickBuyView::ShowEntry();
  if (!GetEntry()) return;
  if (auto* t = GetNode<engine::Text>("txt_quick_left"))
    t->SetString(FormatText(Language::Text("Common", "RestCount"), std::max(0, rest_cnt_)));
  // The refusal is this window's own: OK stays pressable.
  XUI::SetButtonEnabled(GetNode("btn_quick_buy"), true);
}

void ActivityQuickBuyView::LoadCallBack(int tab, int loaded_times) {
  QuickBuyView::LoadCallBack(tab, loaded_times);
  // Further loads keep the listener that the first load attached.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_quick_buy"), [this](engine::Node*) { OnClickOk(); });
}
