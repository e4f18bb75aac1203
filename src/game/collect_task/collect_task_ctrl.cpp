/*
 * Asks the server for the round states after login and on each day change, stores the answer in
 * the model, then tells the window, the red dot and the HUD icon to refresh. Achievement changes
 * recheck the red dot as well, since a finished task lights it just as a claimable round does.
 */
#include "game/collect_task/collect_task_ctrl.h"

#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "game/achieve/achieve_data.h"
#include "game/collect_task/collect_task_view.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "runtime/fun_open_rules.h"

CollectTaskCtrl::CollectTaskCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<CollectTaskData>();
  view_ = std::make_unique<CollectTaskView>();
  REGISTER_PROTOCOL(SCCollectTaskDataBack, OnCollectTaskDataBack);
  // Bind returns the handle only after the lambda exists, so both share it through a pointer;
  // unbinding on the first call limits this query to the first role info.
  auto first = std::make_shared<EventHandle>();
  *first = Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this, first] {
    UnBind(*first);
    SendCollectTaskOpReq(kOpQuery, 0);
  });
  Bind(OtherEventType::PASS_DAY, [this] { SendCollectTaskOpReq(kOpQuery, 0); });
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [] {
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CollectTask);
  });
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckCollectTaskRemind(); },
                                                 RemindName::CollectTask);
  // The rule looks the controller up on each call instead of capturing it, and answers false while
  // there is none.
  FunOpenRules::Set(ViewName::CollectTaskView, [] {
    return CollectTaskCtrl::Instance && CollectTaskCtrl::Instance->Data().IsShowCollectTaskIcon();
  });
}

CollectTaskCtrl::~CollectTaskCtrl() {
  if (Instance != this) return;
  FunOpenRules::Clear(ViewName::CollectTaskView);
  view_.reset();
  data_.reset();
}

void CollectTaskCtrl::SendCollectTaskOpReq(int op_type, int round_num) {
  auto& req = NewProtocol<CSCollectTaskOpReq>();
  req.set_op_type(op_type);
  req.set_round_num(round_num);
  SendProtocol(req);
}

void CollectTaskCtrl::OnCollectTaskDataBack(const SCCollectTaskDataBack& msg) {
  // The model must be updated before anything is notified, because the listeners read the current
  // round and its state back from it.
  data_->SetCollectTaskData(std::vector<int>(msg.collect_data_list().begin(), msg.collect_data_list().end()));
  Fire(WelfareEventType::COLLECT_TASK_DATA_CHANGE);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CollectTask);
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::CollectTaskView);
}

// Returns 1 when a task of the current round is finished but unclaimed, or when the round itself
// is in state 1. Positions without an achievement have id 0 and are passed over; a round without a
// state compares unequal to 1 and gives 0.
int CollectTaskCtrl::CheckCollectTaskRemind() const {
  const AchieveData* achieve = AchieveData::Instance;
  for (int i = 1; i <= CollectTaskData::kTasksPerRound; ++i) {
    const int id = data_->GetCellData(i).achieveId;
    if (!achieve || id == 0) continue;
    const AchieveAwardState s = achieve->GetAwardState(id);
    if (s.finish == 1 && s.reward == 0) return 1;
  }
  return data_->GetCollectTaskStateByRoundNum(data_->GetCollectTaskRoundNum()) == 1 ? 1 : 0;
}
