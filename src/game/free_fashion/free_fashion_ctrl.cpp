/*
 * Runs the free fashion offer: requests its state, stores the replies, and drives the reminder,
 * the icon rule and the return count-down. Each reply goes through life_, which receives the
 * storing step together with the event, icon and reminder to announce. A reply whose end lies
 * ahead starts the one-second timer, and FlushCd re-arms it until the return is due.
 */
#include "game/free_fashion/free_fashion_ctrl.h"

#include "free_fashion.pb.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/welfare_event_type.h"
#include "game/free_fashion/free_fashion_view.h"
#include "runtime/fun_open_rules.h"

FreeFashionCtrl::FreeFashionCtrl()
    : data_(std::make_unique<FreeFashionData>()),
      view_(MakeView<FreeFashionView>()),
      life_(
          *this, [this] { SendDataInitReq(); }, OfferLifecycle::Refresh::EveryDay) {
  REGISTER_PROTOCOL(SCFreeFashionDataBack, OnFreeFashionDataBack);
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckFreeFashion(); },
                                                 RemindName::FreeFashion);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::FreeFashion, {std::string(RemindName::FreeFashion)});
  }
  FunOpenRules::Set(ViewName::FreeFashionView,
                    [] { return FreeFashionData::Instance && FreeFashionData::Instance->IsShowFreeFashionIcon(); });
}

FreeFashionCtrl::~FreeFashionCtrl() {
  flush_timer_quest_.Cancel();
  // A newer controller may already have replaced this one and set its own rule, which must survive
  // this destructor.
  if (Instance == this) FunOpenRules::Clear(ViewName::FreeFashionView);
  view_.reset();
  data_.reset();
}

void FreeFashionCtrl::SendDataInitReq() {
  SendProtocol(NewProtocol<CSFreeFashionDataReq>());
  OfferLifecycle::Announce({.event = nullptr, .icon_view = ViewName::FreeFashionView, .reminds = {}});
}

void FreeFashionCtrl::FreeFashionGetRewardReq(int op_type, int fashion_type) {
  auto& req = NewProtocol<CSFreeFashionGetAwardReq>();
  req.set_op_type(op_type);
  req.set_fashion_type(fashion_type);
  SendProtocol(req);
}

// A flag, not a count: states 1, 1, 0 still give 1.
int FreeFashionCtrl::CheckFreeFashion() const {
  const FreeFashionData* d = FreeFashionData::Instance;
  if (!d) return 0;
  for (const FreeFashionRecord& r : d->GetFreeFashionData())
    if (r.state == 1) return 1;
  return d->GetDirectFashionBuyState() == 1 ? 1 : 0;
}

void FreeFashionCtrl::OnFreeFashionDataBack(const SCFreeFashionDataBack& msg) {
  life_.Handle(
      [&] {
        if (FreeFashionData::Instance) FreeFashionData::Instance->SetFreeFashionData(msg);
      },
      {.event = &WelfareEventType::FREE_FASHION_DATA_CHANGE,
       .icon_view = ViewName::FreeFashionView,
       .reminds = {RemindName::FreeFashion}});
  // The rest time is compared with the clock, so it is a moment and not a duration. With now at
  // 1000, an end of 1060 starts the timer and an end of 1000 does not.
  if (!FreeFashionData::Instance || FreeFashionData::Instance->GetDirectFashionRestTime() <= OfferNow()) return;
  flush_timer_quest_.Cancel();
  flush_timer_quest_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
}

void FreeFashionCtrl::FlushCd() {
  flush_timer_quest_.Cancel();
  const FreeFashionData* d = FreeFashionData::Instance;
  if (d && d->ReturnDue(OfferNow())) {
    // The timer is already cancelled here, so the count-down stops whether or not a request goes
    // out. The same end is not asked for twice; a reply naming a later end starts the timer again.
    if (end_asked_.ShouldSend(d->GetDirectFashionRestTime())) SendProtocol(NewProtocol<CSFreeFashionDataReq>());
    return;
  }
  flush_timer_quest_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
}
