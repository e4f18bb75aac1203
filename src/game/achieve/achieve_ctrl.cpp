/*
 * Connects server messages, role changes and red-dot checks to AchieveData. The constructor
 * creates the views and registers the handlers, checks and events; the full state is then
 * requested when the main role's info arrives and again on each new day. Handlers write the
 * message into data_ first and ask for a red-dot check afterwards, because the check reads what
 * the write has just computed. Requests go out through small senders, two of them static so that
 * AchieveData can use them without holding a controller.
 */
#include "game/achieve/achieve_ctrl.h"

#include <map>
#include <vector>

#include "core/login_event_type.h"
#include "game/achieve/achieve_view.h"
#include "game/achieve/time_limit_task_view.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "runtime/fun_open_rules.h"

AchieveCtrl::AchieveCtrl() {
  // A controller that did not become Instance registers nothing and creates no views. The
  // destructor makes the same test, so destroying such an object leaves the live controller's open
  // rule in place.
  if (Instance != this) return;
  view_ = MakeView<AchieveView>();
  time_limit_view_ = MakeView<TimeLimitTaskView>();
  REGISTER_PROTOCOL(SCAchieveInfo, OnAchieveInfo);
  REGISTER_PROTOCOL(SCFinishOneAchieve, OnFinishOneAchieve);
  REGISTER_PROTOCOL(SCAchieveFinishEventTrigger, OnAchieveFinishEventTrigger);
  REGISTER_PROTOCOL(SCAchieveRewardResult, OnAchieveRewardResult);
  REGISTER_PROTOCOL(SCAchieveBadgeList, OnAchieveBadgeList);
  REGISTER_PROTOCOL(SCLimitTaskStartTimeIss, OnLimitTaskStartTimeIss);
  if (RemindManager* rm = RemindManager::Instance) {
    // data_ is built by its member initializer before this body runs, so the checks can use it
    // from the moment they are registered.
    rm->RegisterCheckRemind([this](std::string_view) { return data_->GetAchievementData(); },
                            RemindName::AchieveAchievement);
    rm->RegisterCheckRemind([](std::string_view) { return AchieveData::GetMedalData(); }, RemindName::AchieveMedal);
    rm->RegisterCheckRemind([this](std::string_view) { return data_->GetLimitTaskRemind(); }, RemindName::LimitTask);
    rm->SetRemindGroup(RemindGroupName::DailySubsTask, {std::string(RemindName::LimitTask)});
  }
  // This rule captures nothing and tests AchieveData::Instance itself, so it answers false when
  // there is no data object. The destructor clears it.
  FunOpenRules::Set(ViewName::TimeLimitTaskView,
                    [] { return AchieveData::Instance && AchieveData::Instance->IsNotFinalStageAllFetched(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SendAchieveInfoReq(); });
  RegisterGlobalEvent(OtherEventType::PASS_DAY, [this] { SendAchieveInfoReq(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
}

AchieveCtrl::~AchieveCtrl() {
  if (Instance != this) return;
  FunOpenRules::Clear(ViewName::TimeLimitTaskView);
  time_limit_view_.reset();
  view_.reset();
}

void AchieveCtrl::SendAchieveInfoReq() { SendProtocol(NewProtocol<CSAchieveInfoReq>()); }

void AchieveCtrl::SendAchieveRewardReq(int achieve_id) {
  auto& req = NewProtocol<CSAchieveRewardReq>();
  req.set_achieve_id(achieve_id);
  SendProtocol(req);
}

void AchieveCtrl::SendAchieveBadgeInfoReq() { SendProtocol(NewProtocol<CSAchieveBadgeInfoReq>()); }

void AchieveCtrl::CurLimitTaskStartTimeReq() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSCurLimitTaskStartTimeReq>());
}

void AchieveCtrl::SetLimitTaskStartTimeReq(std::int64_t time) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSetLimitTaskStartTimeReq>();
  req.set_time(time);
  Instance->SendProtocol(req);
}

void AchieveCtrl::RemindAchievement() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::AchieveAchievement);
}

void AchieveCtrl::OnAchieveInfo(const SCAchieveInfo& msg) {
  // Keyed by event id: if a message repeats an id, the later count replaces the earlier one.
  std::map<int, int> counts;
  for (const auto& e : msg.type_flag_t()) counts[e.eventid()] = e.count();
  data_->SetAchieveData(std::vector<std::uint32_t>(msg.reward_flag_t().begin(), msg.reward_flag_t().end()), counts);
  // Asked for after SetAchieveData, which settles the current limited-task stage. The reply is
  // turned into an end time using that stage's createTime, so an earlier stage would give a
  // different end.
  CurLimitTaskStartTimeReq();
  RemindAchievement();
}

void AchieveCtrl::OnFinishOneAchieve(const SCFinishOneAchieve& msg) {
  data_->SetSuccessData(msg.achieve_id(), msg.badge_id());
  RemindAchievement();
}

void AchieveCtrl::OnAchieveFinishEventTrigger(const SCAchieveFinishEventTrigger& msg) {
  data_->SetFinishCount(msg.eventid(), msg.achieve_count());
  RemindAchievement();
}

void AchieveCtrl::OnAchieveRewardResult(const SCAchieveRewardResult& msg) {
  // A result of 0 is dropped before it can be stored: the result becomes the reward state, where 0
  // stands for unclaimed.
  if (msg.result() == 0) return;
  data_->SetRewardResultData(msg.achieve_id(), msg.result());
  RemindAchievement();
}

void AchieveCtrl::OnAchieveBadgeList(const SCAchieveBadgeList& msg) {
  data_->SetBadgeList(std::vector<int>(msg.badge_list().begin(), msg.badge_list().end()));
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Achieve, TabIndex::achieve_medal, "all");
}

void AchieveCtrl::OnLimitTaskStartTimeIss(const SCLimitTaskStartTimeIss& msg) {
  data_->SetLimitTaskStartTime(msg.time());
}

// Level and circle decide which groups count as open, so both rebuild the group marks. Level and
// achievement points are also conditions of the medal check, so these two repeat it.
void AchieveCtrl::RoleDataChangeCallback(int key) {
  RemindManager* rm = RemindManager::Instance;
  if (key == OBJ_ATTR::CREATURE_LEVEL) {
    if (rm) rm->DoRemind(RemindName::AchieveMedal);
    data_->SetTotalChangeData();
  } else if (key == OBJ_ATTR::ACTOR_ACHIEVE_VALUE) {
    if (rm) {
      rm->DoRemind(RemindName::AchieveMedal);
      rm->DoRemind(RemindName::AchieveAchievement);
    }
  } else if (key == OBJ_ATTR::ACTOR_CIRCLE) {
    data_->SetTotalChangeData();
  }
}
