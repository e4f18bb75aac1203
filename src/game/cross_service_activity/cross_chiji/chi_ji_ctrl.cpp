/*
 * Sends the player's enrolment, drop-range and purchase requests and keeps what the server
 * answers. The requests change nothing locally: state moves when a message arrives, so a window
 * shows a choice once the server has confirmed it. Handlers store their data before they fire an
 * event or open a window, because the receivers read it back from the controller. A rank info
 * message creates the shared record, and the enrol-state, times and drop-range messages can patch
 * it from then on.
 */
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"

#include <algorithm>

#include "cross_chiji.pb.h"
#include "engine/log.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_activity_3v3/cross_service_3v3_data.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_view.h"
#include "game/cross_service_activity/cross_chiji/cross_chi_ji_views.h"
#include "game/cross_service_activity/cross_service_event.h"

namespace {

// A patch needs the record it completes; before the first rank info it is dropped.
bool HaveRecord(const std::optional<ChiJiMyInfo>& info, const char* what) {
  if (info) return true;
  // The log key contains `what`, so each kind of early patch is reported once instead of the first
  // kind hiding the others.
  if (engine::logging::FirstTime(std::string("ChiJi patch before rank info: ") + what))
    Log("ChiJiCtrl: ", what, " before the rank info, dropped");
  return false;
}

}  // namespace

ChiJiCtrl::ChiJiCtrl() {
  // A controller that does not hold the singleton slot stays inert: without windows or handlers it
  // cannot process a message a second time.
  if (Instance != this) return;
  view_ = MakeView<ChiJiView>();
  result_view_ = MakeView<CrossChiJiResultView>();
  equip_view_ = MakeView<CrossChiJiEquipView>();
  REGISTER_PROTOCOL(SCCrossEatChickenRankInfoIss, OnSCCrossEatChickenRankInfoIss);
  REGISTER_PROTOCOL(SCCrossEatChickenEnrollStateIss, OnSCCrossEatChickenEnrollStateIss);
  REGISTER_PROTOCOL(SCCrossEatChickenTimesChange, OnSCCrossEatChickenTimesChange);
  REGISTER_PROTOCOL(SCCrossEatChickenDropRangeIss, OnSCCrossEatChickenDropRangeIss);
  REGISTER_PROTOCOL(SCCrossEatChickenMatchCntIss, OnSCCrossEatChickenMatchCntIss);
  REGISTER_PROTOCOL(SCEatChickenResultIss, OnSCEatChickenResultIss);
  REGISTER_PROTOCOL(SCEatChickenProgressIss, OnSCEatChickenProgressIss);
}

ChiJiCtrl::~ChiJiCtrl() {
  // Releases the windows in the destructor body, while the records they read are still alive.
  view_.reset();
  result_view_.reset();
  equip_view_.reset();
}

void ChiJiCtrl::RankInfoReq() { SendProtocol(NewProtocol<CSCrossEatChickenRankInfoReq>()); }

void ChiJiCtrl::JoinOperReq(int operation) {
  auto& req = NewProtocol<CSCrossEatChickenJoinOperReq>();
  req.set_join_operate(operation);
  SendProtocol(req);
}

void ChiJiCtrl::SetDropRangeReq(int range) {
  auto& req = NewProtocol<CSCrossEatChickenSetDropRangeReq>();
  req.set_drop_range_id(range);
  SendProtocol(req);
}

void ChiJiCtrl::BuyTimes() { SendProtocol(NewProtocol<CSCrossEatChickenBuyTimes>()); }

int ChiJiCtrl::GetHaveNum() const {
  if (!my_info) return 0;
  // Wide arithmetic: both counts are the server's.
  const std::int64_t left = std::int64_t{my_info->today_max_cnt} - my_info->today_used_cnt;
  // The difference of two ints can exceed an int, hence the clamp. It may be negative: a maximum
  // of 6 with 7 used gives -1, so callers compare with zero by sign, not by equality.
  return static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
}

void ChiJiCtrl::OnSCCrossEatChickenRankInfoIss(const SCCrossEatChickenRankInfoIss& msg) {
  const auto& m = msg.my_info();
  // The fields are filled by position, so this order must match the declaration of ChiJiMyInfo;
  // swapping two of the int counts would still compile.
  my_info = ChiJiMyInfo{m.my_enroll_state_chiji(), m.my_enroll_state_3v3(), m.today_buy_cnt(),
                        m.today_max_cnt(),         m.today_used_cnt(),      m.my_drop_range()};
  rank_list_info.clear();
  for (const auto& e : msg.rank_list_info()) rank_list_info.push_back({e.role_name(), e.score()});
  need_join_max = msg.need_join_max();
  need_join_min = msg.need_join_min();
  cur_match_player_cnt = msg.cur_match_player_cnt();
  djs = msg.djs();
  // The 3v3 join window reads the queue count on either event.
  if (CrossService3v3Data::Instance) CrossService3v3Data::Instance->SetPiPeiRoleNumInfo(msg.rolenum3v3());
  Fire(CrossServiceEvent::ChiJiMainDataChange);
  Fire(CrossServiceEvent::CrossService3v3DataChange);
}

void ChiJiCtrl::OnSCCrossEatChickenEnrollStateIss(const SCCrossEatChickenEnrollStateIss& msg) {
  if (!HaveRecord(my_info, "enrol state")) return;
  my_info->my_enroll_state_chiji = msg.my_enroll_state_chiji();
  my_info->my_enroll_state_3v3 = msg.my_enroll_state_3v3();
  // `remind_state` is not stored; listeners get it only as the event's argument.
  Fire(CrossServiceEvent::ChiJiEnrollStateChange, msg.remind_state());
  Fire(CrossServiceEvent::CrossService3v3DataChange);
}

void ChiJiCtrl::OnSCCrossEatChickenTimesChange(const SCCrossEatChickenTimesChange& msg) {
  if (!HaveRecord(my_info, "times change")) return;
  // The used count is not part of this message and keeps its value. With 6 used, a maximum going
  // from 6 to 7 makes GetHaveNum return 1.
  my_info->today_buy_cnt = msg.today_buy_cnt();
  my_info->today_max_cnt = msg.today_max_cnt();
  Fire(CrossServiceEvent::ChiJiMainDataChange);
  Fire(CrossServiceEvent::CrossService3v3DataChange);
}

void ChiJiCtrl::OnSCCrossEatChickenDropRangeIss(const SCCrossEatChickenDropRangeIss& msg) {
  if (!HaveRecord(my_info, "drop range")) return;
  my_info->my_drop_range = msg.my_drop_range();
  if (view_ && view_->IsLoaded()) view_->SetDropRangeData();
  Fire(CrossServiceEvent::ChiJiDropRangeChange);
}

void ChiJiCtrl::OnSCCrossEatChickenMatchCntIss(const SCCrossEatChickenMatchCntIss& msg) {
  // The queue count and countdown live outside `my_info`, so this message needs no record.
  cur_match_player_cnt = msg.cur_match_player_cnt();
  djs = msg.djs();
  Fire(CrossServiceEvent::ChiJiMainDataChange);
}

void ChiJiCtrl::OnSCEatChickenResultIss(const SCEatChickenResultIss& msg) {
  // Must be set before the window opens, since the result window fills its texts from it.
  warResult = ChiJiWarResult{msg.my_rank(), msg.kill_cnt(), msg.my_score(), msg.is_good()};
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossChiJiResultView);
}

void ChiJiCtrl::OnSCEatChickenProgressIss(const SCEatChickenProgressIss& msg) {
  warInfo = ChiJiWarInfo{msg.kill_cnt(), msg.alive_cnt(), msg.range_id(), msg.rest_time(), msg.boss_refresh_time()};
  Fire(CrossServiceEvent::ChiJiTopStateChange);
}
