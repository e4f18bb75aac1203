#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_ctrl.h"

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "crossland_dailyrewd.pb.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_view.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/status.h"

namespace {
std::set<int> SceneList(const char* key) {
  std::set<int> out;
  TablePtr cfg = NamedTables::Get("CrossDailyTaskCfg");
  if (!cfg || !cfg->is_object() || !cfg->contains(key)) return out;
  if (std::optional<std::vector<int>> ids = ReadIntList((*cfg)[key])) out.insert(ids->begin(), ids->end());
  return out;
}
}  // namespace

CrossLandDailyRewdCtrl::CrossLandDailyRewdCtrl() {
  if (Instance != this) return;
  ReadSceneLists();
  data_ = std::make_unique<CrossLandDailyRewdData>();
  view_ = MakeView<CrossLandDailyRewdView>();
  info_view_ = MakeView<CrossLandDailyRewdInfoView>();
  entry_view_ = MakeView<CrossLandDailyRewdInfoEntryView>();
  boss_view_ = MakeView<CrossLandDailyRewdBossInfoView>();
  rank_view_ = MakeView<CrossLandDailyRewdRankView>();
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::CrossLandDailyRewd);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnCheckMainuiShowState(); });
  Bind(CrossServiceEvent::CrossServiceActivityStateChange, [this] {
    if (CrossActivityData::Instance && CrossActivityData::Instance->GetActivityState(kActivityId) == 1)
      ReqGetCrossDailyRewdViewInfo();
    OnCheckMainuiShowState();
  });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    if (key == OBJ_ATTR::ACTOR_CAMP) SetSelfCampSceneIdMap();
  });
  REGISTER_PROTOCOL(SCCrossDailyRewdViewInfo, OnCrossDailyRewdViewInfo);
  REGISTER_PROTOCOL(SCCrossDailyRewdTaskState, OnCrossDailyRewdTaskState);
  REGISTER_PROTOCOL(SCCrossDailyRewdRankInfo, OnCrossLandDailyRewdRankInfo);
  REGISTER_PROTOCOL(SCCrossDailyRewdMyInfo, OnCrossLandDailyRewdMyInfo);
  REGISTER_PROTOCOL(SCCrossDailyRewdBossInfo, OnCrossDailyRewdBossInfo);
  // The camp of a login record comes without an attribute change: a role already known arms the
  // guard now, and every later main-role record arms it again.
  if (RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP) > 0) SetSelfCampSceneIdMap();
}

void CrossLandDailyRewdCtrl::ReadSceneLists() {
  InfoEntryShowMapId = SceneList("uiSceneIdList");
  BossHpShowMapId = SceneList("hpSceneIdList");
}

CrossLandDailyRewdCtrl::~CrossLandDailyRewdCtrl() {
  view_.reset();
  info_view_.reset();
  entry_view_.reset();
  boss_view_.reset();
  rank_view_.reset();
  data_.reset();
}

void CrossLandDailyRewdCtrl::OnRecvMainRoleInfo() {
  SetSelfCampSceneIdMap();
  GetCrossDailyRewdReward(0, 1);
}

void CrossLandDailyRewdCtrl::ReqGetCrossDailyRewdViewInfo() {
  SendProtocol(NewProtocol<CSReqGetCrossDailyRewdViewInfo>());
}

void CrossLandDailyRewdCtrl::ReqDoCrossDailyRewdTask(int idx, int optype) {
  auto& req = NewProtocol<CSReqDoCrossDailyRewdTask>();
  req.set_idx(idx);
  req.set_optype(optype);
  SendProtocol(req);
}

void CrossLandDailyRewdCtrl::GetCrossDailyRewdRank(int type) {
  auto& req = NewProtocol<CSReqGetCrossDailyRewdRank>();
  req.set_type(type);
  SendProtocol(req);
}

void CrossLandDailyRewdCtrl::GetCrossDailyRewdReward(int type, int reward_type) {
  auto& req = NewProtocol<CSReqGetCrossDailyRewdReward>();
  req.set_type(type);
  req.set_rewardtype(reward_type);
  SendProtocol(req);
}

void CrossLandDailyRewdCtrl::OnCrossDailyRewdViewInfo(const SCCrossDailyRewdViewInfo& msg) {
  const CrossDailyRewdViewInfo& v = msg.dailyrewd_view_info();
  CrossDailyRewdView info;
  info.tcmp_id = v.tcmp_id();
  info.tcmp_name = engine::utf8::Valid(v.tcmp_name());
  for (const CrossDailyRewdTaskInfo& t : v.task_info())
    info.task_info.push_back({t.tsk_st(), t.prog_num(), Status::NowTime + static_cast<double>(t.boss_st())});
  data_->SetCrossLandDailyRewdViewInfo(std::move(info));
  OnCheckMainuiShowState();
  Fire(CrossServiceEvent::CrossServiceDailyRewdViewDataChange);
}

void CrossLandDailyRewdCtrl::OnCrossDailyRewdTaskState(const SCCrossDailyRewdTaskState& msg) {
  std::vector<int> states;
  for (const CrossDailyRewdTaskState& s : msg.state_t()) states.push_back(s.tsk_st());
  data_->SetCrossLandDailyRewdTaskInfo(states);
  OnCheckMainuiShowState();
  Fire(CrossServiceEvent::CrossServiceDailyRewdViewDataChange);
}

void CrossLandDailyRewdCtrl::OnCrossLandDailyRewdRankInfo(const SCCrossDailyRewdRankInfo& msg) {
  if (msg.type() != 1 && msg.type() != 2) {
    if (engine::logging::FirstTime("CrossDailyRewd rank type " + std::to_string(msg.type())))
      Log("CrossLandDailyRewdCtrl: rank list of unknown type ", msg.type());
    return;
  }
  std::vector<RankedCrossEntry> list;
  for (const auto& e : msg.rankarr()) list.push_back({engine::utf8::Valid(e.name()), e.score()});
  data_->SetCrossLandDailyRewdRankInfo(msg.type(), std::move(list));
  Fire(CrossServiceEvent::CrossServiceDailyRewdRankDataChange);
}

void CrossLandDailyRewdCtrl::OnCrossLandDailyRewdMyInfo(const SCCrossDailyRewdMyInfo& msg) {
  const RankedCrossMyInfo& m = msg.myinfo();
  data_->SetCrossLandDailyRewdMyInfo(
      {m.myrank(), m.myscore(), m.giftstate(), m.myteamrank(), m.myteamscore(), m.myteamgiftstate()});
  Fire(CrossServiceEvent::CrossServiceDailyRewdRewardDataChange);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossLandDailyRewd);
}

void CrossLandDailyRewdCtrl::OnCrossDailyRewdBossInfo(const SCCrossDailyRewdBossInfo& msg) {
  data_->SetBossInfo({msg.boss_info_t().begin(), msg.boss_info_t().end()});
  Fire(CrossServiceEvent::CrossServiceDailyRewdBossDataChange);
}

void CrossLandDailyRewdCtrl::OnCheckMainuiShowState() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  const int state = CrossActivityData::Instance ? CrossActivityData::Instance->GetActivityState(kActivityId) : 0;
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  const auto* rows = data_->GetCrossLandDailyRewdViewInfo();
  const auto set = [vm](std::string_view view, bool open) {
    if (open == vm->IsOpen(view)) return;
    if (open) {
      vm->Open(view);
    } else {
      vm->Close(view);
    }
  };
  if (state != 1 || !rows) {
    set(ViewName::CrossSerDailyRewdInfoEntryView, false);
    set(ViewName::CrossSerDailyRewdBossInfoView, false);
    return;
  }
  set(ViewName::CrossSerDailyRewdInfoEntryView, !data_->IsAllTaskFinished() && InfoEntryShowMapId.count(scene) > 0);
  set(ViewName::CrossSerDailyRewdBossInfoView, BossHpShowMapId.count(scene) > 0);
}

void CrossLandDailyRewdCtrl::SetSelfCampSceneIdMap() {
  std::int64_t camp = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP) : 0;
  if (camp <= 0) camp = 1;
  self_camp_scenes_.clear();
  if (camp > 8) {
    if (engine::logging::FirstTime("CrossDailyRewd own camp " + std::to_string(camp)))
      Log("CrossLandDailyRewdCtrl: camp ", camp, " beyond the eight camps");
    return;
  }
  for (const auto& list : CrossLandDailyRewdData::CampMonsters(static_cast<int>(camp)))
    for (const CrossDailyRewdMonster& m : list) self_camp_scenes_.insert(m.sceneId);
}

int CrossLandDailyRewdCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::CrossLandDailyRewd || !data_) return 0;
  const RankMyInfo i = data_->GetCrossLandDailyRewdMyInfo();
  return i.giftState == 1 || i.myTeamGiftState == 1 ? 1 : 0;
}
