/*
 * Connects the server messages of this activity with its data object and two views. Each message
 * handler stores the values in data_ first and then fires an event, so listeners read the new
 * state. The red dot is worked out from the stored reward states, and requests are sent without
 * waiting for a reply.
 */
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"

#include "core/login_event_type.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_view.h"
#include "kunshouzhidou.pb.h"

bool KunShouZhiDouCtrl::IsKunShouZhiDouMap(int scene_id) { return IsCrossTableScene("CrossBeastBattleCfg", scene_id); }

KunShouZhiDouCtrl::KunShouZhiDouCtrl() {
  // An object that is not the current Instance stays empty, without data, views or handlers.
  if (Instance != this) return;
  data_ = std::make_unique<KunShouZhiDouData>();
  view_ = MakeView<KunShouZhiDouView>();
  rank_view_ = MakeView<KunShouZhiDouRankView>();
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::KunShouZhiDou);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // The handlers use data_ unchecked, which holds because they are registered after it is made.
  REGISTER_PROTOCOL(SCKunShouZhiDouBossState, OnKunShouZhiDouBossState);
  REGISTER_PROTOCOL(SCKunShouZhiDouRankInfo, OnKunShouZhiDouRankInfo);
  REGISTER_PROTOCOL(SCKunShouZhiDouMyInfo, OnKunShouZhiDouMyInfo);
}

KunShouZhiDouCtrl::~KunShouZhiDouCtrl() {
  // The views go first, so data_ still exists while they are destroyed.
  view_.reset();
  rank_view_.reset();
  data_.reset();
}

void KunShouZhiDouCtrl::OnRecvMainRoleInfo() { GetKunShouZhiDouReward(0, 1); }

void KunShouZhiDouCtrl::GoToKunShouZhiDou() { SendProtocol(NewProtocol<CSReqGoToKunShouZhiDou>()); }

void KunShouZhiDouCtrl::GetKunShouZhiDouRank(int type) {
  auto& req = NewProtocol<CSReqGetKunShouZhiDouRank>();
  req.set_type(type);
  SendProtocol(req);
}

void KunShouZhiDouCtrl::GetKunShouZhiDouReward(int type, int reward_type) {
  auto& req = NewProtocol<CSReqGetKunShouZhiDouReward>();
  req.set_type(type);
  req.set_rewardtype(reward_type);
  SendProtocol(req);
}

void KunShouZhiDouCtrl::OnKunShouZhiDouBossState(const SCKunShouZhiDouBossState& msg) {
  KunShouZhiDouBoss s;
  // The index is optional in the message. Without it s.index keeps its default, the gap is logged
  // once, and the state is still stored and announced.
  if (msg.bossstate().has_index()) {
    s.index = msg.bossstate().index();
  } else if (engine::logging::FirstTime("KunShouZhiDou boss without index")) {
    Log("KunShouZhiDouCtrl: a boss state without index");
  }
  s.state = msg.bossstate().state();
  data_->SetKunShouZhiDouBossStat(s);
  Fire(CrossServiceEvent::CrossServiceKunShouZhiDouBossDataChange);
}

void KunShouZhiDouCtrl::OnKunShouZhiDouRankInfo(const SCKunShouZhiDouRankInfo& msg) {
  // Only types 1 and 2 are stored. Another type is logged once per number and dropped before data
  // or listeners see it.
  if (msg.type() != 1 && msg.type() != 2) {
    if (engine::logging::FirstTime("KunShouZhiDou rank type " + std::to_string(msg.type())))
      Log("KunShouZhiDouCtrl: rank list of unknown type ", msg.type());
    return;
  }
  std::vector<RankedCrossEntry> list;
  for (const auto& e : msg.rankarr()) list.push_back({engine::utf8::Valid(e.name()), e.score()});
  data_->SetKunShouZhiDouRankInfo(msg.type(), std::move(list));
  Fire(CrossServiceEvent::CrossServiceKunShouZhiDouRankDataChange);
}

void KunShouZhiDouCtrl::OnKunShouZhiDouMyInfo(const SCKunShouZhiDouMyInfo& msg) {
  const RankedCrossMyInfo& m = msg.myinfo();
  // The values are passed by position, own figures before the team's, so their order has to match
  // the fields of the receiving struct.
  data_->SetKunShouZhiDouMyInfo(
      {m.myrank(), m.myscore(), m.giftstate(), m.myteamrank(), m.myteamscore(), m.myteamgiftstate()});
  Fire(CrossServiceEvent::CrossServiceKunShouZhiDouRewardDataChange);
  // Runs after the store, since GetRemindNum reads data_.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::KunShouZhiDou);
}

int KunShouZhiDouCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::KunShouZhiDou || !data_) return 0;
  const RankMyInfo i = data_->GetKunShouZhiDouMyInfo();
  // State 1 in either reward lights the dot: states 0 and 1 give 1, while 2 and 2 give 0.
  return i.giftState == 1 || i.myTeamGiftState == 1 ? 1 : 0;
}
