/*
 * Connects the one-yuan gift's messages, model, red dot and two windows. The lifecycle object
 * sends the state request, and the answer is stored in OneYuanGiftData and announced as a change
 * that the one-yuan window listens for. Claims from either window leave through the two send
 * methods.
 */
#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"

#include <algorithm>

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/welfare_event_type.h"
#include "game/one_yuan_gift/one_yuan_gift_view.h"
#include "game/one_yuan_gift/ten_yuan_gift_view.h"
#include "one_yuan_gift.pb.h"

OneYuanGiftCtrl::OneYuanGiftCtrl()
    : view_(MakeView<OneYuanGiftView>()),
      data_(std::make_unique<OneYuanGiftData>()),
      ten_yuan_view_(MakeView<TenYuanGiftView>()),
      life_(
          *this, [this] { SendOneYuanGiftOpReq(0, 0); }, OfferLifecycle::Refresh::EveryDay) {
  REGISTER_PROTOCOL(SCOneYuanGiftDataBack, OnOneYuanGiftDataBack);
  if (RemindManager::Instance) {
    // The check captures this, so it must not be called once the controller is gone.
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckOneYuanGiftRemind(); },
                                                 RemindName::OneYuanGift);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::OneYuanGiftView, {std::string(RemindName::OneYuanGift)});
  }
}

OneYuanGiftCtrl::~OneYuanGiftCtrl() {
  // Explicit resets fix the order: the one-yuan window goes before the model it reads. life_ is
  // destroyed after this body, along with the other members.
  view_.reset();
  data_.reset();
  ten_yuan_view_.reset();
}

void OneYuanGiftCtrl::SendOneYuanGiftOpReq(int op, int giftbag_idx) {
  auto& req = NewProtocol<CSOneYuanGiftOpReq>();
  req.set_op_type(op);
  req.set_giftbag_idx(giftbag_idx);
  SendProtocol(req);
}

void OneYuanGiftCtrl::SendTenYuanGiftOpReq(int op) {
  auto& req = NewProtocol<CSTenYuanGiftOpReq>();
  req.set_op_type(op);
  SendProtocol(req);
}

int OneYuanGiftCtrl::CheckOneYuanGiftRemind() const {
  // Without a model there is no dot. Otherwise a single claimable bag is enough: states 2, 1, 0
  // give 1, while 2, 0, 0 give 0.
  if (!OneYuanGiftData::Instance) return 0;
  const std::vector<int>& bags = OneYuanGiftData::Instance->GetOneYuanGiftData();
  return std::any_of(bags.begin(), bags.end(), [](int s) { return s == OneYuanGiftData::kCanFetch; }) ? 1 : 0;
}

void OneYuanGiftCtrl::OnOneYuanGiftDataBack(const SCOneYuanGiftDataBack& msg) {
  // The HUD team pane listens for the event and lays its icon itself.
  life_.Handle(
      [&] {
        if (OneYuanGiftData::Instance) OneYuanGiftData::Instance->SetOneYuanGiftData(msg);
      },
      {.event = &WelfareEventType::ONE_YUAN_GIFT_CHANGE, .icon_view = {}, .reminds = {RemindName::OneYuanGift}});
}
