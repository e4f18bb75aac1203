/*
 * Carries the gift bag messages between the server and the windows. Replies are written into
 * PromptGiftBagData first, and only then is the event fired or a window opened, because the
 * windows read their bags from there and not from the message.
 */
#include "game/prompt_giftbag/prompt_gift_bag_ctrl.h"

#include "core/login_event_type.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/welfare_event_type.h"
#include "game/prompt_giftbag/prompt_gift_bag_view.h"
#include "prompt_giftbag.pb.h"

PromptGiftBagCtrl::PromptGiftBagCtrl()
    : data_(std::make_unique<PromptGiftBagData>()), view_(MakeView<PromptGiftBagView>()) {
  REGISTER_PROTOCOL(SCPromptGiftDataBack, OnPromptGiftDataBack);
  REGISTER_PROTOCOL(SCPromptGiftOneDataBack, OnPromptGiftOneDataBack);
  role_init_ = Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRoleInit(); });
}

PromptGiftBagCtrl::~PromptGiftBagCtrl() {
  // Gone first, so a window torn down below sends nothing through a controller going away.
  SingletonSlot::Release(Instance, this);
  data_.reset();
  view_.reset();
  main_ui_view_.reset();
}

// std::exchange zeroes the handle as it unbinds, so a later call skips the unbinding but still
// sends the request.
void PromptGiftBagCtrl::OnRoleInit() {
  // Login only: a role staying on over midnight keeps its list until the server sends another.
  if (role_init_) UnBind(std::exchange(role_init_, 0));
  SendPromptGiftBagDataReq(0);
}

void PromptGiftBagCtrl::SendPromptGiftBagDataReq(int op_type, int giftbag_idx) {
  auto& req = NewProtocol<CSPromptGiftOpReq>();
  req.set_op_type(op_type);
  req.set_giftbag_idx(giftbag_idx);
  SendProtocol(req);
}

void PromptGiftBagCtrl::OnPromptGiftDataBack(const SCPromptGiftDataBack& msg) {
  if (PromptGiftBagData::Instance) PromptGiftBagData::Instance->SetPromptGiftData(msg);
  // On the first list the strip does not exist yet and misses this event; it draws through
  // ShowIndexCallBack instead.
  GlobalEventSystem::Fire(WelfareEventType::PROMPT_GIFT_BAG_DATA_CHANGE);
  OpenPromptGiftBagMainUiView();
}

void PromptGiftBagCtrl::OnPromptGiftOneDataBack(const SCPromptGiftOneDataBack& msg) {
  if (PromptGiftBagData::Instance) {
    // No event follows this patch; the strip picks it up on its next one-second pass, through the
    // shared entry.
    PromptGiftBagData::Instance->UpdataPromptGiftBagData(msg);
    // Set before Open, since the bag window looks its bag up by this index.
    PromptGiftBagData::Instance->now_giftbag_idx = msg.giftbag_idx();
  }
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::PromptGiftBagView);
  ViewManager::Instance->Close(ViewName::ShortageItem);
}

void PromptGiftBagCtrl::OpenPromptGiftBagMainUiView() {
  if (!main_ui_view_) main_ui_view_ = MakeView<PromptGiftBagMainUiView>();
  main_ui_view_->Open();
}

void PromptGiftBagCtrl::ClosePromptGiftBagMainUiView() {
  if (main_ui_view_) main_ui_view_->Close();
}
