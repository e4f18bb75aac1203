/*
 * Asks the server for the role's limited gift bag, stores the answer in LimitGiftBagData and tells
 * the icon, the reminder and the window about it. A request goes out when the main role's info
 * arrives and from a one-second poll. The window opens by itself once for a new unreached bag.
 */
#include "game/limit_giftbag/limit_gift_bag_ctrl.h"

#include "core/login_event_type.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/limit_giftbag/limit_gift_bag_view.h"
#include "limit_giftbag.pb.h"
#include "runtime/fun_open_rules.h"

LimitGiftBagCtrl::LimitGiftBagCtrl()
    : view_(MakeView<LimitGiftBagView>()), data_(std::make_unique<LimitGiftBagData>()) {
  REGISTER_PROTOCOL(SCLimitGiftBagInfoBack, OnLimitGiftBagInfoBack);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckRemind(); },
                                                 RemindName::LimitGiftBagReward);
  FunOpenRules::Set(ViewName::LimitGiftBagView,
                    [] { return LimitGiftBagData::Instance && LimitGiftBagData::Instance->IsShowLimitGiftBagIcon(); });
  poll_ = GlobalTimerQuest::AddRunQuest([this] { AgainLimitGiftBagReq(); }, 1);
}

LimitGiftBagCtrl::~LimitGiftBagCtrl() {
  // The poll's callback captures this, so it is cancelled before the members go. The open rule is
  // cleared only by the live instance, so that a replaced one cannot remove its successor's rule.
  poll_.Cancel();
  if (Instance == this) FunOpenRules::Clear(ViewName::LimitGiftBagView);
  view_.reset();
  data_.reset();
}

void LimitGiftBagCtrl::OnRecvMainRoleInfo() { GetLimitGiftBagDataReq(); }

void LimitGiftBagCtrl::GetLimitGiftBagDataReq() { SendProtocol(NewProtocol<CSLimitGiftBagReq>()); }

void LimitGiftBagCtrl::GetLimitGiftBagRewardReq() { SendProtocol(NewProtocol<CSGetLimitGiftBagReward>()); }

int LimitGiftBagCtrl::CheckRemind() const {
  return LimitGiftBagData::Instance && LimitGiftBagData::Instance->state == 1 ? 1 : 0;
}

void LimitGiftBagCtrl::AgainLimitGiftBagReq() {
  ++ticks_;
  if (ticks_ % kPollTicks == 0) GetLimitGiftBagDataReq();
  const LimitGiftBagData* d = LimitGiftBagData::Instance;
  // Once a held bag's end is reached, this asks each second until an answer brings index 0 or a
  // later end.
  if (d && d->index > 0 && d->rest_time <= OfferNow()) GetLimitGiftBagDataReq();
}

void LimitGiftBagCtrl::OnLimitGiftBagInfoBack(const SCLimitGiftBagInfoBack& msg) {
  // The data is stored before the announcement because listeners read it from LimitGiftBagData.
  if (LimitGiftBagData::Instance) LimitGiftBagData::Instance->SetLimitGiftBagData(msg);
  OfferLifecycle::Announce({.event = &OtherEventType::LIMIT_GIFTBAG_CHANGE,
                            .icon_view = ViewName::LimitGiftBagView,
                            .reminds = {RemindName::LimitGiftBagReward}});
  // The poll brings the same bag again and again, so the index is remembered: bag 3 opens the
  // window once, and only a different index opens it again. A claimable or claimed bag does not
  // pop up.
  if (msg.index() > 0 && msg.state() == 0 && popped_index_ != msg.index()) {
    popped_index_ = msg.index();
    if (view_) view_->Open();
  }
}
