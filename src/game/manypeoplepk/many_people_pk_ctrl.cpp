/*
 * Links the melee's server messages to its model, red dot and windows. A request goes out with no
 * fields set and returns at once; the answer reaches a handler later, which stores it in the
 * model, fires a change event and has the red dot checked again. The events carry no data, so
 * listeners read the model themselves. The handlers use data unchecked, which is why the
 * constructor creates it before registering them.
 */
#include "game/manypeoplepk/many_people_pk_ctrl.h"

#include "engine/platform/utf8.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/manypeoplepk/many_people_pk_views.h"
#include "game/role/role_data.h"
#include "manypeoplepk.pb.h"

namespace {

void Remind() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ManyPeoplePkView);
}

}  // namespace

ManyPeoplePkCtrl::ManyPeoplePkCtrl() {
  // An object that is not Instance stops here: data stays null and no window, reminder or handler
  // is set up.
  if (Instance != this) return;
  data = std::make_unique<ManyPeoplePkData>();
  manyPeoplePkView = MakeView<ManyPeoplePkView>();
  manyPeoplePkRankView = MakeView<ManyPeoplePkRankView>();
  manyPeoplePkRewardView = MakeView<ManyPeoplePkRewardView>();
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::ManyPeoplePkView);
  REGISTER_PROTOCOL(SCGetManyPeoplePkInfo, OnGetManyPeoplePkInfo);
  REGISTER_PROTOCOL(SCGetManyPeoplePkRankInfo, OnGetManyPeoplePkRankInfo);
}

ManyPeoplePkCtrl::~ManyPeoplePkCtrl() {
  data.reset();
  manyPeoplePkView.reset();
  manyPeoplePkRankView.reset();
  manyPeoplePkRewardView.reset();
}

void ManyPeoplePkCtrl::GetManyPeoplePkInfo() { SendProtocol(NewProtocol<CSGetManyPeoplePkInfo>()); }
void ManyPeoplePkCtrl::GetManyPeoplePkRankInfo() { SendProtocol(NewProtocol<CSGetManyPeoplePkRankInfo>()); }
void ManyPeoplePkCtrl::ManyPeoplePkEnroll() { SendProtocol(NewProtocol<CSManyPeoplePkEnroll>()); }
void ManyPeoplePkCtrl::GetManyPeoplePkReward() { SendProtocol(NewProtocol<CSGetManyPeoplePkReward>()); }

void ManyPeoplePkCtrl::OnGetManyPeoplePkInfo(const SCGetManyPeoplePkInfo& msg) {
  data->SetManyPeoplePkInfo(msg.activitystate(), msg.rewardsate());
  // Fired after the store, because the windows redraw from the model inside this event.
  Fire(CrossServiceEvent::CrossServiceManyPeoplePkChange);
  Remind();
}

void ManyPeoplePkCtrl::OnGetManyPeoplePkRankInfo(const SCGetManyPeoplePkRankInfo& msg) {
  std::vector<ManyPeoplePkRankEntry> list;
  list.reserve(static_cast<std::size_t>(msg.rankdata_size()));
  // isWin goes in as false; SetManyPeoplePkRankInfo works it out from the winning team.
  for (const auto& e : msg.rankdata())
    list.push_back({engine::utf8::Valid(e.rolename()), e.teamnum(), e.killnum(), e.mineralnum(), e.scorenum(), false});
  // Without RoleData the name is empty, which matches no entry and leaves myIndex at -1.
  data->SetManyPeoplePkRankInfo(std::move(list), msg.winteam(),
                                RoleData::Instance ? RoleData::Instance->GetName() : "");
  Fire(CrossServiceEvent::CrossServiceManyPeoplePkRankChange);
  Remind();
}

int ManyPeoplePkCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::ManyPeoplePkView || !data) return 0;
  return data->RewardClaimable() ? 1 : 0;
}
