/*
 * Requests an offer's data at the first role information and, for daily offers, at each day
 * change, and announces stored data to the event system, the HUD and the red dots. The icon relay
 * is one function shared by all offers.
 */
#include "game/common/offer_lifecycle.h"

#include "core/login_event_type.h"
#include "game/common/remind_manager.h"
#include "game/events/other_event_type.h"

namespace {
// Built at the first call, so it can be set at any time; empty until then, which Announce checks
// before calling it.
std::function<void(std::string_view)>& IconRelay() {
  static std::function<void(std::string_view)> fn;
  return fn;
}
}  // namespace

void OfferLifecycle::SetIconRelay(std::function<void(std::string_view view)> fn) { IconRelay() = std::move(fn); }

OfferLifecycle::OfferLifecycle(BaseController& ctrl, std::function<void()> send, Refresh refresh)
    : ctrl_(ctrl), send_(std::move(send)) {
  role_init_handler_ = ctrl_.Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRoleInit(); });
  if (refresh == Refresh::EveryDay)
    pass_day_evt_ = ctrl_.Bind(OtherEventType::PASS_DAY, [this] {
      if (send_) send_();
    });
}

void OfferLifecycle::OnRoleInit() {
  // The member is emptied before UnBind runs, so WaitingForRole already reads false and a repeated
  // call unbinds nothing.
  if (role_init_handler_) ctrl_.UnBind(std::exchange(role_init_handler_, EventHandle{}));
  if (send_) send_();
}

void OfferLifecycle::Announce(const OfferAnnounce& steps) {
  if (steps.event) GlobalEventSystem::Fire(*steps.event);
  if (!steps.icon_view.empty() && IconRelay()) IconRelay()(steps.icon_view);
  if (RemindManager::Instance)
    for (std::string_view name : steps.reminds) RemindManager::Instance->DoRemind(name);
}
