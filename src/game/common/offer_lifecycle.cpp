#include "game/common/offer_lifecycle.h"

#include "core/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/time/time_ctrl.h"

std::int64_t OfferNow() { return TimeCtrl::ServerNowSeconds(); }

OfferLifecycle::OfferLifecycle(BaseController& ctrl, std::function<void()> send, Refresh refresh)
    : ctrl_(ctrl), send_(std::move(send)) {
  role_init_handler_ = ctrl_.Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRoleInit(); });
  if (refresh == Refresh::EveryDay)
    pass_day_evt_ = ctrl_.Bind(OtherEventType::PASS_DAY, [this] {
      if (send_) send_();
    });
}

void OfferLifecycle::OnRoleInit() {
  if (role_init_handler_) ctrl_.UnBind(std::exchange(role_init_handler_, EventHandle{}));
  if (send_) send_();
}

void OfferLifecycle::Announce(const OfferAnnounce& steps) {
  if (steps.event) GlobalEventSystem::Fire(*steps.event);
  if (!steps.icon_view.empty() && MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(steps.icon_view);
  if (RemindManager::Instance)
    for (std::string_view name : steps.reminds) RemindManager::Instance->DoRemind(name);
}
