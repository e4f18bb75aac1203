/*
 * Links the violent challenge's server messages to its data object, windows and red dot. Requests
 * go out after login, from the windows' buttons and when the rank window opens. Replies are stored
 * in the data object first, and only then is CrossViolentChallengeDataChange fired, so listeners
 * that read the data back see the new values.
 */
#include "game/cross_activity_violentchallenge/cross_violent_challenge_ctrl.h"

#include "core/login_event_type.h"
#include "cross_violent_challenge.pb.h"
#include "engine/platform/utf8.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_views.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_service_event.h"

CrossViolentChallengeCtrl::CrossViolentChallengeCtrl() {
  // The data object has to exist before the handlers are registered, since both write through
  // data_ without a null check.
  if (Instance != this) return;
  data_ = std::make_unique<CrossViolentChallengeData>();
  view = MakeView<CrossViolentChallengeView>();
  rank_view = MakeView<CrossViolentChallengeRankView>();
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::CrossViolentChallenge);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  REGISTER_PROTOCOL(SCCrossViolentChallengeRankInfo, CrossViolentChallengeRankInfo);
  REGISTER_PROTOCOL(SCCrossViolentChallengeMyInfo, OnCrossViolentChallengeMyInfo);
}

CrossViolentChallengeCtrl::~CrossViolentChallengeCtrl() {
  data_.reset();
  view.reset();
  rank_view.reset();
}

// Fetches both halves of the state after login; the standing decides the red dot before a window
// has been opened.
void CrossViolentChallengeCtrl::OnRecvMainRoleInfo() {
  ViolentChallengeRankAwardReq(0);
  ViolentChallengeRankReq();
}

void CrossViolentChallengeCtrl::EnterViolentChallengeReq() { SendProtocol(NewProtocol<CSEnterViolentChallengeReq>()); }

void CrossViolentChallengeCtrl::ViolentChallengeRankReq() { SendProtocol(NewProtocol<CSViolentChallengeRankReq>()); }

void CrossViolentChallengeCtrl::ViolentChallengeRankAwardReq(int type) {
  auto& req = NewProtocol<CSViolentChallengeRankAwardReq>();
  req.set_type(type);
  SendProtocol(req);
}

bool CrossViolentChallengeCtrl::IsCrossViolentChallengeMap(int scene_id) {
  return IsCrossTableScene("CrossViolentChallengeCfg", scene_id);
}

// Counts 1 only for giftState 1, and 0 for other names or when there is no data. GetMyInfo may
// zero an incomplete stored record here, although this method is const.
int CrossViolentChallengeCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::CrossViolentChallenge || !data_) return 0;
  return data_->GetMyInfo().giftState == 1 ? 1 : 0;
}

void CrossViolentChallengeCtrl::CrossViolentChallengeRankInfo(const SCCrossViolentChallengeRankInfo& msg) {
  std::vector<ViolentChallengeRankEntry> list;
  list.reserve(static_cast<std::size_t>(msg.rankarr_size()));
  for (const auto& r : msg.rankarr()) list.push_back({engine::utf8::Valid(r.name()), r.score()});
  // Replaces the whole list of this type; lists of other types stay as they are.
  data_->SetRankInfo(msg.type(), std::move(list));
  Fire(CrossServiceEvent::CrossViolentChallengeDataChange);
}

void CrossViolentChallengeCtrl::OnCrossViolentChallengeMyInfo(const SCCrossViolentChallengeMyInfo& msg) {
  const auto& m = msg.myinfo();
  // Absent fields stay empty instead of turning into protobuf defaults, because GetMyInfo tests
  // whether myRank is present. A message with score 50 but no rank therefore reads as 0, 0, 0.
  ViolentChallengeMyInfoRecord r;
  if (m.has_myrank()) r.myRank = m.myrank();
  if (m.has_myscore()) r.myScore = m.myscore();
  if (m.has_giftstate()) r.giftState = m.giftstate();
  data_->SetMyInfo(r);
  Fire(CrossServiceEvent::CrossViolentChallengeDataChange);
  // Comes after SetMyInfo because GetRemindNum works from the stored giftState.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossViolentChallenge);
}
