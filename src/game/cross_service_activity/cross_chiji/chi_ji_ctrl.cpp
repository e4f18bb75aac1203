#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"

#include <algorithm>

#include "cross_chiji.pb.h"
#include "engine/log.h"
#include "game/cross_activity_3v3/cross_service_3v3_data.h"
#include "game/cross_service_activity/cross_service_event.h"

ChiJiCtrl::ChiJiCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCCrossEatChickenRankInfoIss, OnRankInfo);
  REGISTER_PROTOCOL(SCCrossEatChickenEnrollStateIss, OnEnrollState);
  REGISTER_PROTOCOL(SCCrossEatChickenTimesChange, OnTimesChange);
}

void ChiJiCtrl::RankInfoReq() { SendProtocol(NewProtocol<CSCrossEatChickenRankInfoReq>()); }

void ChiJiCtrl::JoinOperReq(int operation) {
  auto& req = NewProtocol<CSCrossEatChickenJoinOperReq>();
  req.set_join_operate(operation);
  SendProtocol(req);
}

void ChiJiCtrl::BuyTimes() { SendProtocol(NewProtocol<CSCrossEatChickenBuyTimes>()); }

int ChiJiCtrl::GetHaveNum() const {
  if (!my_info) return 0;
  // Wide arithmetic: both counts are the server's.
  const std::int64_t left = std::int64_t{my_info->today_max_cnt} - my_info->today_used_cnt;
  return static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
}

void ChiJiCtrl::OnRankInfo(const SCCrossEatChickenRankInfoIss& msg) {
  const auto& m = msg.my_info();
  my_info = ChiJiMyInfo{m.my_enroll_state_chiji(), m.my_enroll_state_3v3(), m.today_buy_cnt(), m.today_max_cnt(),
                        m.today_used_cnt()};
  if (CrossService3v3Data::Instance) CrossService3v3Data::Instance->SetPiPeiRoleNumInfo(msg.rolenum3v3());
  Fire(CrossServiceEvent::CrossService3v3DataChange);
}

void ChiJiCtrl::OnEnrollState(const SCCrossEatChickenEnrollStateIss& msg) {
  // Both records complete the rank info's; before it there is nothing to complete.
  if (!my_info) {
    if (engine::logging::FirstTime("ChiJi enroll state before rank info")) Log("ChiJiCtrl: enrolment before rank info");
    return;
  }
  my_info->my_enroll_state_chiji = msg.my_enroll_state_chiji();
  my_info->my_enroll_state_3v3 = msg.my_enroll_state_3v3();
  Fire(CrossServiceEvent::CrossService3v3DataChange);
}

void ChiJiCtrl::OnTimesChange(const SCCrossEatChickenTimesChange& msg) {
  if (!my_info) {
    if (engine::logging::FirstTime("ChiJi times before rank info")) Log("ChiJiCtrl: attempts before rank info");
    return;
  }
  my_info->today_buy_cnt = msg.today_buy_cnt();
  my_info->today_max_cnt = msg.today_max_cnt();
  Fire(CrossServiceEvent::CrossService3v3DataChange);
}
