/*
 * Connects the hallow messages to HallowData, the window and the red dots. An answer is written to
 * the data first, and only then are the window flushed and the reminders recomputed from it. The
 * remaining time drives a countdown that writes the seconds left back into the data and asks the
 * server again at its end.
 */
#include "game/hallow/hallow_ctrl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "game/hallow/hallow_data.h"
#include "game/hallow/hallow_view.h"
#include "game/role/role_data.h"
#include "hallow.pb.h"

HallowCtrl::HallowCtrl() {
  // An object that is not the registered instance stays empty: no data, no window, no message
  // handlers. The handlers below can therefore use data_ without a null test.
  if (Instance != this) return;
  data_ = std::make_unique<HallowData>();
  view_ = MakeView<HallowView>();
  REGISTER_PROTOCOL(SCHallowsDataResp, OnSCHallowsDataResp);
  REGISTER_PROTOCOL(SCActivateHallowsResp, OnSCActivateHallowsResp);
  REGISTER_PROTOCOL(SCGetHallowsRewardResp, OnSCGetHallowsRewardResp);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SendHallowDataReq(); });
  RegisterToDelayReq(this);
  // A new day can meet a loginDay condition without any hallow message arriving.
  Bind(OtherEventType::TIME_DAY, [this] { DoRemind(RemindName::HallowActivate); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Gold and VIP grade are the two role attributes that HallowData::IsCondMet reads; a change
      // of another one cannot alter the count.
      if (key == OBJ_ATTR::ACTOR_GOLD || key == OBJ_ATTR::ACTOR_VIP_GRADE) DoRemind(RemindName::HallowActivate);
    });
  if (RemindManager::Instance) {
    // These checks capture nothing and look the controller up on each call, so without a
    // controller they answer 0.
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view) { return HallowCtrl::Instance ? HallowCtrl::Instance->GetRemindActivateNum() : 0; },
        RemindName::HallowActivate);
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view) { return HallowCtrl::Instance ? HallowCtrl::Instance->GetRemindAwardNum() : 0; },
        RemindName::HallowGetAward);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::HallowView, {std::string(RemindName::HallowActivate),
                                                                          std::string(RemindName::HallowGetAward)});
  }
}

HallowCtrl::~HallowCtrl() {
  // The countdown and the attribute callback both capture this, so they are reset while data_ and
  // view_ still exist.
  count_down_.Reset();
  attr_token_.Reset();
  view_.reset();
  data_.reset();
}

void HallowCtrl::SendHallowDataReq() { SendProtocol(NewProtocol<CSHallowsDataReq>()); }

void HallowCtrl::SendActivateHallowsReq(int index) {
  auto& req = NewProtocol<CSActivateHallowsReq>();
  req.set_pos(index);
  SendProtocol(req);
}

void HallowCtrl::SendGetHallowsRewardReq() { SendProtocol(NewProtocol<CSGetHallowsRewardReq>()); }

int HallowCtrl::GetRemindActivateNum() const {
  if (!data_) return 0;
  int n = 0;
  for (const HallowRow& row : data_->GetHallowsList()) n += HallowData::CanActivate(row) ? 1 : 0;
  return n;
}

int HallowCtrl::GetRemindAwardNum() const {
  const HallowRow* first = data_ ? data_->GetHallow(1) : nullptr;
  // The timed reward depends on the first hallow being activated. With totalCount 3 and no wait
  // left, 2 claims made give 1 and 3 claims give 0.
  if (!first || first->state != 1) return 0;
  return data_->GetGotCount() < first->totalCount && data_->GetRemainingTime() == 0 ? 1 : 0;
}

void HallowCtrl::OnSCHallowsDataResp(const SCHallowsDataResp& msg) {
  std::vector<std::pair<int, int>> states;
  for (const HallowState& s : msg.hallows_state()) states.emplace_back(s.index(), s.state());
  data_->SetHallowsState(states);
  data_->SetGotCount(msg.got_count());
  data_->SetRemainingTime(msg.remaining_time());
  // Reads the time stored just above, so it has to follow SetRemainingTime.
  RunCountDown();
  FlushView("all");
  DoRemind(RemindName::HallowActivate);
  DoRemind(RemindName::HallowGetAward);
}

void HallowCtrl::OnSCActivateHallowsResp(const SCActivateHallowsResp& msg) {
  data_->SetHallowsState({{msg.index(), msg.state()}});
  FlushView("all");
  DoRemind(RemindName::HallowActivate);
  // Activating the first hallow opens the timed reward, so this dot can change too.
  DoRemind(RemindName::HallowGetAward);
}

void HallowCtrl::OnSCGetHallowsRewardResp(const SCGetHallowsRewardResp& msg) {
  data_->SetGotCount(msg.got_count());
  data_->SetRemainingTime(msg.remaining_time());
  RunCountDown();
  FlushView("all");
  DoRemind(RemindName::HallowGetAward);
}

void HallowCtrl::RunCountDown() {
  const std::string key(kCountDownKey);
  const std::int64_t left = data_->GetRemainingTime();
  if (left <= 0) {
    count_down_.Reset();
    return;
  }
  // A running countdown keeps its own end; a later answer does not restart it.
  if (CountDownManager::HasCountDown(key)) return;
  // A wire value past any real wait is capped, so the tick's conversion back stays in range.
  const double total = static_cast<double>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
  count_down_ = CountDownManager::AddCountDown(
      key,
      [this, total](double elapsed, double) {
        // Rounding up keeps the time above 0 until the total has passed: with a total of 10, an
        // elapsed 3.2 gives 7 and 9.6 gives 1. The max stops a late tick from going below 0.
        if (data_) data_->SetRemainingTime(static_cast<std::int64_t>(std::ceil(std::max(0.0, total - elapsed))));
        FlushView("count_down");
      },
      // The claim waits for the server's answer to this request.
      [this] { SendHallowDataReq(); }, CountDownEnd::After(total));
  // Shows the starting value without waiting for the first tick.
  FlushView("count_down");
}

void HallowCtrl::DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

void HallowCtrl::FlushView(std::string_view key) {
  if (view_) view_->Flush(0, key);
}
