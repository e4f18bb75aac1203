#include "game/compose/compose_ctrl.h"

#include <map>
#include <utility>

#include "compose.pb.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/guide/guide_hooks.h"
#include "game/other/other_data.h"
#include "runtime/fun_open_rules.h"

bool ComposeData::IsShowDoubleKnifeAdvertsIcon() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return day >= 5 && day <= 14;
}

ComposeCtrl::ComposeCtrl() {
  if (Instance != this) return;
  FunOpenRules::Set(ViewName::DoubleKnifeAdvertsView, ComposeData::IsShowDoubleKnifeAdvertsIcon);
  REGISTER_PROTOCOL(SCComposeDataInfoIss, OnComposeDataInfoIss);
  // An idle player in these guides gets the track raised for them.
  for (const auto& [guide, track] : {std::pair{32, 5}, std::pair{37, 5}, std::pair{33, 1}})
    AttachGuideAction(guide, [this, track = track] { SendUpLevelReq(track, 0); });
}

void ComposeCtrl::SendUpLevelReq(int type, int onekey, int is_use_diamond) {
  auto& req = NewProtocol<CSComposeUpReq>();
  req.set_type(type);
  req.set_onekey(onekey);
  req.set_is_use_diamond(is_use_diamond);
  SendProtocol(req);
}

void ComposeCtrl::OnComposeDataInfoIss(const SCComposeDataInfoIss& msg) {
  std::map<int, ComposeTrackState> list;
  for (const ComposeTrack& t : msg.data_list()) list[t.type()] = ComposeTrackState{t.step(), t.star()};
  data_->SetComposeData(list);
}

void ComposeCtrl::CheckEqByItem() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::EqMoDian);
}
