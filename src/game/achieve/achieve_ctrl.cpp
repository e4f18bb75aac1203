#include "game/achieve/achieve_ctrl.h"

#include <map>
#include <vector>

#include "core/login_event_type.h"
#include "game/events/achievement_event_type.h"

AchieveCtrl::AchieveCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCAchieveInfo, OnAchieveInfo);
  REGISTER_PROTOCOL(SCFinishOneAchieve, OnFinishOneAchieve);
  REGISTER_PROTOCOL(SCAchieveRewardResult, OnAchieveRewardResult);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SendAchieveInfoReq(); });
}

void AchieveCtrl::SendAchieveInfoReq() { SendProtocol(NewProtocol<CSAchieveInfoReq>()); }

void AchieveCtrl::SendAchieveRewardReq(int achieve_id) {
  auto& req = NewProtocol<CSAchieveRewardReq>();
  req.set_achieve_id(achieve_id);
  SendProtocol(req);
}

void AchieveCtrl::OnAchieveInfo(const SCAchieveInfo& msg) {
  data_->SetRewardFlags(std::vector<std::uint32_t>(msg.reward_flag_t().begin(), msg.reward_flag_t().end()));
  std::map<int, int> counts;
  for (const auto& e : msg.type_flag_t()) counts[e.eventid()] = e.count();
  data_->SetEventCounts(std::move(counts));
  Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  Fire(AchievementEventType::ACHIEVE_INIT_DATA);
}

void AchieveCtrl::OnFinishOneAchieve(const SCFinishOneAchieve& msg) {
  data_->SetFinish(msg.achieve_id());
  Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
}

void AchieveCtrl::OnAchieveRewardResult(const SCAchieveRewardResult& msg) {
  if (msg.result() == 0) return;
  data_->SetReward(msg.achieve_id(), msg.result());
  Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
}
