/*
 * Keeps the recharge awards and gift states in step with the server and turns them into reminder
 * dots, main-screen icons and a tip. Login and the change of day send the requests; each answer is
 * stored in the data object first, and only then are views told and reminders rechecked, because
 * both read the stored state. Reminders are worked out afresh from that state, the role's counters
 * and the award tables. Changes of the role's recharge totals, daily counters and level trigger
 * the same checks without a new request.
 */
#include "game/charge_award/charge_award_ctrl.h"

#include <nlohmann/json.hpp>

#include "charge_award.pb.h"
#include "core/login_event_type.h"
#include "game/charge/charge_first_data.h"
#include "game/charge_award/charge_award_event.h"
#include "game/charge_award/charge_award_tables.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/guide/fun_open.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "role.pb.h"
#include "runtime/fun_open_rules.h"
#include "runtime/saturating.h"
#include "runtime/script_globals.h"

namespace {
void UpdateIcon(std::string_view view) {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(view);
}

void DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Without role data the total is 0, which the checks below treat as never having recharged.
std::int64_t Lifetime() { return RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0; }

// Looks the controller up on each call, so a check that stays registered after the controller is
// gone answers 0 instead of using a dead pointer.
int RemindOf(std::string_view name) {
  return ChargeAwardCtrl::Instance ? ChargeAwardCtrl::Instance->GetRemindNum(name) : 0;
}
}  // namespace

// Needs a recharge and gift state 2, the very state in which IsShow648GiftBtn answers false, so
// the two entry rules never hold together.
bool ChargeAwardData::IsShowEntryIcon() const { return Lifetime() > 0 && gift648_state_ == 2; }

ChargeAwardCtrl::ChargeAwardCtrl() {
  // Only the object that became the singleton sets itself up. Another one registers nothing and
  // keeps data_ empty, which the handlers check for.
  if (Instance != this) return;
  data_ = std::make_unique<ChargeAwardData>();
  view_ = MakeView<ChargeWelfareView>();
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind(RemindOf, RemindName::DiscountGiftView);
    RemindManager::Instance->RegisterCheckRemind(RemindOf, RemindName::DailyDoubleGiftView);
  }
  REGISTER_PROTOCOL(SCChargeAwardData, OnSCChargeAwardBack);
  REGISTER_PROTOCOL(SC648GiftStateBack, On648GiftStateBack);
  REGISTER_PROTOCOL(SCDiscountGiftDataBack, OnDiscountGiftDataBack);
  REGISTER_PROTOCOL(SCDailyDoubleDataBack, OnDailyDoubleDataBack);
  // After the role's own handler has stored the counters.
  REGISTER_PROTOCOL(SCRoleChargeInfo, OnRoleChargeInfo);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind(RemindOf, RemindName::ChargeAwardView);
    RemindManager::Instance->RegisterCheckRemind(RemindOf, RemindName::Gift648View);
  }
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  // Both rules capture nothing and look up the singletons when asked, so they answer false once
  // those are gone.
  FunOpenRules::Set(ViewName::ChargeAwardView,
                    [] { return ChargeAwardData::Instance && ChargeAwardData::Instance->IsShowEntryIcon(); });
  FunOpenRules::Set(ViewName::Gift648View,
                    [] { return ChargeAwardCtrl::Instance && ChargeAwardCtrl::Instance->IsShow648GiftBtn(); });
}

ChargeAwardCtrl::~ChargeAwardCtrl() {
  // The attribute callback holds this pointer, so it is cut off before anything it could lead to
  // is destroyed. The view then goes before the data, so it never exists without it.
  attr_token_.Reset();
  view_.reset();
  data_.reset();
}

void ChargeAwardCtrl::GetChargeAwardInfo() { SendProtocol(NewProtocol<CSGetChargeAwardInfo>()); }

void ChargeAwardCtrl::GetChargeAwardGift(int index) {
  auto& req = NewProtocol<CSGetChargeAwardGift>();
  req.set_index(index);
  SendProtocol(req);
}

void ChargeAwardCtrl::Gte648GiftState(int type) {
  auto& req = NewProtocol<CSGte648GiftStateReq>();
  req.set_type(type);
  SendProtocol(req);
}

void ChargeAwardCtrl::SendDiscountGiftBagDataReq(int op_type, int giftbag_idx) {
  auto& req = NewProtocol<CSDiscountGiftOpReq>();
  req.set_op_type(op_type);
  req.set_giftbag_idx(giftbag_idx);
  SendProtocol(req);
}

void ChargeAwardCtrl::SendDailyDoubleGiftBagDataReq(int op_type) {
  auto& req = NewProtocol<CSDailyDoubleOpReq>();
  req.set_op_type(op_type);
  SendProtocol(req);
}

void ChargeAwardCtrl::OnRecvMainRoleInfo() {
  GetChargeAwardInfo();
  Gte648GiftState(0);
  SendDiscountGiftBagDataReq(0, 1);
  SendDailyDoubleGiftBagDataReq(0);
}

// Repeats the login requests except the one for the 648 gift, whose state stays as last received.
void ChargeAwardCtrl::OnPassDay() {
  GetChargeAwardInfo();
  SendDiscountGiftBagDataReq(0, 1);
  SendDailyDoubleGiftBagDataReq(0);
}

bool ChargeAwardCtrl::IsShow648GiftBtn() const {
  // State 2 ends the button for good, whatever the feature switch says; in other states the switch
  // decides, and without it the button stays hidden.
  if (!data_ || data_->GetGift648State() == 2) return false;
  return FunOpen::Instance && FunOpen::Instance->CheckOpenByName("gift648").ok;
}

// Returns the count, 0 or 1, and the sub-page to open. The first match wins: if a daily gift and a
// cumulative award both wait, the result is {1, 1} and the tip leads to sub-page 1. The cumulative
// award gives {1, 2} only once nothing on the first sub-page is left.
std::pair<int, int> ChargeAwardCtrl::ChargeAwardRemind() {
  const ChargeAwardData* data = ChargeAwardData::Instance;
  if (!data) return {0, 0};
  const std::int64_t today = RoleData::Instance ? RoleData::Instance->charge_gold_today : 0;
  const int days = RoleData::Instance ? RoleData::Instance->charge_day : 0;
  // Index 0 holds the daily gift, which goes by today's diamonds; the table's awards go by the
  // number of recharge days.
  if (data->GetGiftState(0) == 0 && today >= kDailyGiftDiamonds) return {1, 1};
  for (const charge_award::ChargeDayAward& a : charge_award::ChargeDayAwards())
    if (data->GetGiftState(a.idx) == 0 && a.chargeDays <= days) return {1, 1};
  const std::int64_t lifetime = Lifetime();
  const ChargeFirstData* first = ChargeFirstData::Instance;
  // Claims of these tiers are kept by the first-charge data, not by data_. Without it each tier
  // reached counts as unclaimed: a tier of 500 with a lifetime of 600 gives the dot.
  for (const charge_award::CumulativeAward& a : charge_award::CumulativeAwards())
    if ((!first || first->CheckIsGetGiftByIndex(a.idx) == 0) && a.totalCharge <= lifetime) return {1, 2};
  return {0, 0};
}

int ChargeAwardCtrl::GetRemindNum(std::string_view name) {
  if (!data_) return 0;
  if (name == RemindName::ChargeAwardView) {
    const auto [count, sub_page] = ChargeAwardRemind();
    // Asking for this count also sets or removes the main-screen tip, so each recheck of the
    // reminder keeps the tip in step with it.
    AddVipTipsBtn(count, sub_page);
    return count;
  }
  if (name == RemindName::Gift648View) {
    // Without a view manager the page counts as open, and the gift's own state decides.
    const bool page_open = !ViewManager::Instance ||
                           ViewManager::Instance->CanShowUi(ViewName::ChargeAwardView, TabIndex::charge_award_page4);
    return page_open && Lifetime() > 0 && data_->GetGift648State() == 1 ? 1 : 0;
  }
  if (name == RemindName::DiscountGiftView) {
    // One gift in state 1 is enough; the result is a flag, not the number of such gifts.
    for (const auto& [gift, state] : data_->GetDiscountGiftData())
      if (state == 1) return 1;
    return 0;
  }
  if (name == RemindName::DailyDoubleGiftView) return data_->GetDailyDoubleGiftBagState() == 1 ? 1 : 0;
  return 0;
}

void ChargeAwardCtrl::AddVipTipsBtn(int count, int sub_page) {
  if (!MainuiCtrl::Instance) return;
  // Comes before the audit check, so a tip can be taken away in that version too, though none is
  // added there.
  if (count <= 0) {
    MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::CHARGEAWARD, 0);
    return;
  }
  if (Globals().IS_AUDIT_VERSION) return;
  // The click may come much later, so the lambda carries the sub-page by value and does not hold
  // the controller. The page is opened first and then flushed with the sub-page to select.
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::CHARGEAWARD, 1, [sub_page](MainUiIcon*) {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::ChargeAwardView, TabIndex::charge_award_page2);
    ViewManager::Instance->FlushView(ViewName::ChargeAwardView, TabIndex::charge_award_page2, "sub_index",
                                     nlohmann::json::array({sub_page}));
  });
}

void ChargeAwardCtrl::RemindAwardAndGift() {
  DoRemind(RemindName::ChargeAwardView);
  DoRemind(RemindName::Gift648View);
}

void ChargeAwardCtrl::OnSCChargeAwardBack(const SCChargeAwardData& msg) {
  if (!data_) return;
  // A new map replaces the old one whole, so an index missing from this message does not keep its
  // earlier state. If an index comes twice, the last record counts.
  std::map<int, int> states;
  for (const ChargeAwardRecord& r : msg.charge_data()) states[r.index()] = r.is_reward();
  data_->SetGiftStates(std::move(states));
  Fire(ChargeAwardGiftEvent::ChargeAwardGiftDataBack);
  RemindAwardAndGift();
}

void ChargeAwardCtrl::On648GiftStateBack(const SC648GiftStateBack& msg) {
  if (!data_) return;
  data_->SetGift648State(msg.state(), msg.moneystate());
  Fire(ChargeAwardGiftEvent::Gift648DataBack);
  DoRemind(RemindName::Gift648View);
  DoRemind(RemindName::ChargeAwardView);
  // State 2 closes the gift's button and can open the award entry, so one answer may change both
  // icons.
  UpdateIcon(ViewName::Gift648View);
  UpdateIcon(ViewName::ChargeAwardView);
}

void ChargeAwardCtrl::OnDiscountGiftDataBack(const SCDiscountGiftDataBack& msg) {
  if (!data_) return;
  // Position n - 1 is gift n; positions past the gifts are dropped.
  std::map<int, int> states;
  int gift = 0;
  for (int s : msg.giftbag_data_list()) {
    // The number is raised before the test, so it is the gift's own number, counted from 1: a list
    // of 0, 1, 2 is stored as gift 1 in state 0, gift 2 in state 1 and gift 3 in state 2, as far
    // as that many gifts exist.
    if (++gift > ChargeAwardData::kDiscountGifts) break;
    states[gift] = s;
  }
  data_->SetDiscountGiftData(msg.can_buy_giftbag_idx(), std::move(states));
  DoRemind(RemindName::DiscountGiftView);
  Fire(WelfareEventType::DISCOUNT_GIFT_BAG_DATA_CHANGE);
}

void ChargeAwardCtrl::OnDailyDoubleDataBack(const SCDailyDoubleDataBack& msg) {
  if (!data_) return;
  data_->SetDailyDoubleData(msg.giftbag_idx(), msg.state());
  Fire(WelfareEventType::DAILY_DOUBLE_DATA_CHANGE);
  DoRemind(RemindName::DailyDoubleGiftView);
}

void ChargeAwardCtrl::OnRoleChargeInfo(const SCRoleChargeInfo& msg) {
  // The counters may come after the recharge attribute: the dot follows them too.
  if (msg.charge_gold_today() == charge_gold_today_ && msg.charge_day() == charge_day_) return;
  // These copies only serve to skip a recheck when the same counters arrive again.
  // ChargeAwardRemind reads the role data, which is why this handler has to run after the role's
  // own.
  charge_gold_today_ = msg.charge_gold_today();
  charge_day_ = msg.charge_day();
  DoRemind(RemindName::ChargeAwardView);
}

void ChargeAwardCtrl::RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old) {
  if (key == OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT && SysMsgCtrl::Instance)
    SysMsgCtrl::Instance->ShowRealChargeCardEff(SaturatingSub(value, old));
  if (key == OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT || key == OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT) {
    RemindAwardAndGift();
    // The entry icon depends on a lifetime above 0, so the icons are refreshed when a total leaves
    // 0 and not at each later recharge. The reminders above are rechecked each time, as any
    // recharge may reach a new tier.
    if (old == 0 && value > 0) {
      UpdateIcon(ViewName::ChargeAwardView);
      UpdateIcon(ViewName::Gift648View);
    }
  } else if (key == OBJ_ATTR::CREATURE_LEVEL && old < kIconLevel && value >= kIconLevel) {
    // Reached only when the level crosses kIconLevel upwards. A jump over several levels still
    // counts, and further levels above it do nothing here.
    DoRemind(RemindName::ChargeAwardView);
    UpdateIcon(ViewName::ChargeAwardView);
  }
}
