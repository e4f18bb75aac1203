/*
 * Sends the escort requests, stores the server's state in EscortData and carries out its walk
 * orders on the main role. The first main-role info triggers the opening state request; each state
 * answer goes through OnEscortDataInit into SetData, whose event makes the window redraw.
 */
#include "game/escort/escort_ctrl.h"

#include "core/login_event_type.h"
#include "escort.pb.h"
#include "game/escort/escort_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"

EscortCtrl::EscortCtrl() {
  // An object that is not the singleton instance stays empty, with no data, view or handlers; the
  // destructor makes the same check.
  if (Instance != this) return;
  data_ = std::make_unique<EscortData>();
  view_ = MakeView<EscortView>();
  REGISTER_PROTOCOL(SCEscortDataInit, OnEscortDataInit);
  REGISTER_PROTOCOL(SCEscortJumpScene, OnEscortJumpScene);
  REGISTER_PROTOCOL(SCEscortResult, OnEscortResult);
  // Only the first main-role data of this layer asks; later logins keep what the server sends.
  role_info_handle_ = Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    if (asked_) return;
    asked_ = true;
    UnBind(role_info_handle_);
    SendDataInitReq();
  });
}

EscortCtrl::~EscortCtrl() {
  if (Instance != this) return;
  // The timers go first because their callables capture this, and the view goes before the data it
  // reads.
  walk_timers_.clear();
  view_.reset();
  data_.reset();
}

void EscortCtrl::SendDataInitReq() { SendProtocol(NewProtocol<CSEscortDataInitReq>()); }

void EscortCtrl::SendRefreshReq(int is_use_yb, int is_use_yb_yijian) {
  auto& req = NewProtocol<CSEscortRefreshReq>();
  req.set_is_use_yb(is_use_yb);
  req.set_is_use_yb_yijian(is_use_yb_yijian);
  SendProtocol(req);
}

void EscortCtrl::SendStartReq() { SendProtocol(NewProtocol<CSEscortStartReq>()); }

void EscortCtrl::SendGiveupReq() {
  SendProtocol(NewProtocol<CSEscortGiveupReq>());
  SendDataInitReq();
}

void EscortCtrl::SendAutoJumpReq() { SendProtocol(NewProtocol<CSEscortAutoJumpReq>()); }

void EscortCtrl::SendBuyTickReq() { SendProtocol(NewProtocol<CSEscortBuyTickReq>()); }

void EscortCtrl::OnEscortDataInit(const SCEscortDataInit& msg) {
  if (!data_) return;
  // The values are matched to EscortRecord by position, so their order must follow its fields.
  data_->SetData({msg.has_escort_count(), msg.buy_count(), msg.escort_pos(), msg.is_double_time()});
}

void EscortCtrl::OnEscortJumpScene(const SCEscortJumpScene& msg) {
  // The order's values are copied: the decoded message is reused for the next one.
  const int scene_id = msg.scene_id();
  const int x = msg.x();
  const int y = msg.y();
  // Each order gets its own key, so a second order arriving within the delay does not replace the
  // first: both wait in the map and both fire.
  const int key = ++next_walk_;
  walk_timers_[key] = GlobalTimerQuest::AddDelayTimer(
      [this, key, scene_id, x, y] {
        const int s = scene_id, tx = x, ty = y;  // the timer's callable goes with its handle
        walk_timers_.erase(key);
        // The target is static, so the call needs nothing from the lambda after the erase.
        OnDelayEscortJumpScene(s, tx, ty);
      },
      kWalkDelay);
}

void EscortCtrl::OnDelayEscortJumpScene(int scene_id, int x, int y) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  // With no role to move, the order is dropped and not tried again.
  if (!role) return;
  role->LeaveFor(scene_id, x, y, MoveEndType::AutoEscort);
}

// Whatever the result says, the run is over for the role: the auto-escort flag is cleared without
// reading the message.
void EscortCtrl::OnEscortResult(const SCEscortResult& /*msg*/) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (role) role->SetIsAutoEscort(false);
}
