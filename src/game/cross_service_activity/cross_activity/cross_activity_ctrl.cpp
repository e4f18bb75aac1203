/*
 * Carries the hub's messages both ways. Main-role info triggers the request for the activity
 * states, while the static Req functions build and send the other requests through one Send
 * helper. Each answer is copied from its protocol message into plain records, stored, and only
 * then announced by an event, so listeners read the new data. Most records live in data_, but the
 * tower reward states stay here in crossPataMyGetState, from which GetRemindNum works out the red
 * dot.
 */
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"

#include "cross_activity.pb.h"
#include "engine/platform/utf8.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/cross_service_activity/corss_boss_temple/cross_boss_temple_views.h"
#include "game/cross_service_activity/corss_dayanta_pata/cross_server_pata_views.h"
#include "game/cross_service_activity/corss_gem_npc/cross_server_gem_npc_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_view.h"
#include "game/cross_service_activity/cross_activity/cross_info_views.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "core/login_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"

CrossActivityCtrl::CrossActivityCtrl() {
  // When the singleton slot holds another controller, this one stops here with no windows, no
  // event bindings and no protocol handlers, so a message is not handled twice.
  if (Instance != this) return;
  view_ = MakeView<CrossActivityView>();
  cjgview = MakeView<CrossChanJinGeView>();
  patrolBossview = MakeView<CrossPatrolBossView>();
  corssBossTempleview = MakeView<CrossBossTempleView>();
  corssBossTempleExchangeview = MakeView<CrossBossTempleExchangeView>();
  crossServerGemNpcView = MakeView<CrossServerGemNpcView>();
  crossServerPataNpcView = MakeView<CrossServerPataNpcView>();
  crossServerPataRankView = MakeView<CrossServerPataRankView>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // A new day recomputes today's flags at the next daily-activity count answer.
  Bind(OtherEventType::PASS_DAY, [this] { data_->is_pass_day = true; });
  REGISTER_PROTOCOL(SCCrossServiceActivityState, CrossServiceActivityStateBack);
  REGISTER_PROTOCOL(CSCrossServerBossTempleDataBack, DoCSCrossServerBossTempleDataBack);
  REGISTER_PROTOCOL(CSCrossServerBossTempleMapDataBack, DoCSCrossServerBossTempleMapDataBack);
  REGISTER_PROTOCOL(SCCrossPataNpcViewData, DoSCCrossPataNpcViewData);
  REGISTER_PROTOCOL(SCCrossPataRankData, DoSCCrossPataRankData);
  REGISTER_PROTOCOL(SCCrossPataRankGetState, DoSCCrossPataRankGetState);
  // The check is registered only if the remind manager already exists at this point; nothing later
  // in this class registers it again.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::CrossPataAward);
}

CrossActivityCtrl::~CrossActivityCtrl() = default;

void CrossActivityCtrl::OnRecvMainRoleInfo() {
  // Without role data the request still goes out, with type 0.
  const std::int64_t flag = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_CROSS_FLAG) : 0;
  ReqGetCrossServiceActivity(static_cast<int>(flag));
}

void CrossActivityCtrl::ReqGetCrossServiceActivity(int type) {
  auto& req = NewProtocol<CSGetCrossServiceActivity>();
  req.set_type(type);
  SendProtocol(req);
}

namespace {
// Msg cannot be deduced from the arguments, so each caller names it explicitly. Without a
// controller the call does nothing and `fill` never runs.
template <class Msg, class Fill>
void Send(Fill fill) {
  if (!CrossActivityCtrl::Instance) return;
  auto& req = CrossActivityCtrl::Instance->NewProtocol<Msg>();
  // `fill` has to take the message by reference, as the `auto&` lambdas below do; a by-value
  // parameter would set the fields on a copy and the message would go out without them.
  fill(req);
  CrossActivityCtrl::Instance->SendProtocol(req);
}
}  // namespace

void CrossActivityCtrl::ReqCSGoToPatrolBoss() {
  Send<CSGoToPatrolBoss>([](auto&) {});
}
void CrossActivityCtrl::ReqCrossServerBossTemple() {
  Send<CSCrossServerBossTempleReq>([](auto&) {});
}
void CrossActivityCtrl::ReqCrossServerBossTempleEnter(int index) {
  Send<CSCrossServerBossTempleEnter>([index](auto& m) { m.set_index(index); });
}
void CrossActivityCtrl::ReqCrossServerBossTempleHandIn(int index, int opr) {
  Send<CSCrossServerBossTempleHandIn>([index, opr](auto& m) {
    m.set_index(index);
    m.set_opr(opr);
  });
}
void CrossActivityCtrl::ReqCrossServerBossTempleMap() {
  Send<CSCrossServerBossTempleMapReq>([](auto&) {});
}
void CrossActivityCtrl::ReqGetCrossPataNpcData() {
  Send<CSReqGetCrossPataNpcData>([](auto&) {});
}
// The handler of the answer files the reward state under data_->crossPataRankIndex, not under this
// floor, so the two have to agree when the answer arrives.
void CrossActivityCtrl::ReqGetCrossPataRankData(int floor) {
  Send<CSReqGetCrossPataRankData>([floor](auto& m) { m.set_floor(floor); });
}
void CrossActivityCtrl::ReqEnterCrossPataCopy(int floor) {
  Send<CSReqEnterCrossPataCopy>([floor](auto& m) { m.set_floor(floor); });
}
void CrossActivityCtrl::ReqCrossPataGetAward(int type, int floor) {
  Send<CSReqCrossPataGetAward>([type, floor](auto& m) {
    m.set_type(type);
    m.set_floor(floor);
  });
}

// ---- handlers: store, red dot, fire ----

void CrossActivityCtrl::CrossServiceActivityStateBack(const SCCrossServiceActivityState& msg) {
  // The new list replaces the old one whole, so an activity the server leaves out reads as state 0
  // afterwards. Order is kept, which matters for duplicates because GetActivityState takes the
  // first match.
  std::vector<CrossActivityStateEntry> list;
  list.reserve(static_cast<std::size_t>(msg.activitystate_size()));
  for (const auto& e : msg.activitystate()) list.push_back({e.id(), e.state()});
  data_->SetActivityState(std::move(list));
  Fire(CrossServiceEvent::CrossServiceActivityStateChange);
}

void CrossActivityCtrl::DoCSCrossServerBossTempleDataBack(const CSCrossServerBossTempleDataBack& msg) {
  // Built from scratch for every answer, so no boss entry of the previous record survives.
  BossTempleRecord r;
  for (const auto& b : msg.data().bosslist()) r.bossList.push_back({b.index(), b.state()});
  r.totalHandIn = msg.data().totalhandin();
  data_->SetCrossServerBossTempleData(std::move(r));
  Fire(CrossServiceEvent::CrossServiceActivityDataBack);
}

void CrossActivityCtrl::DoCSCrossServerBossTempleMapDataBack(const CSCrossServerBossTempleMapDataBack& msg) {
  std::vector<CrossActivityData::BossTempleMapRecord> list;
  for (const auto& row : msg.maplist()) list.push_back({row.mapinfo(), row.guild_id()});
  data_->SetCrossServerBossTempleMapData(std::move(list));
  Fire(CrossServiceEvent::CrossServiceEscortMapChange);
}

void CrossActivityCtrl::DoSCCrossPataNpcViewData(const SCCrossPataNpcViewData& msg) {
  CrossPataNpcRecord r;
  for (const auto& f : msg.viewdata().mydatalist()) r.myDataList.push_back({f.floor(), f.bossstate(), f.rank()});
  r.myFloor = msg.viewdata().myfloor();
  data_->SetCrossServerPataNpcViewData(std::move(r));
  Fire(CrossServiceEvent::CrossPataNpcViewDataBack);
}

// Updates a single floor's reward state along with the ranking, while DoSCCrossPataRankGetState
// replaces the states of all floors.
void CrossActivityCtrl::DoSCCrossPataRankData(const SCCrossPataRankData& msg) {
  CrossPataRankRecord r;
  for (const auto& row : msg.rankdata().ranklist()) r.rankList.push_back({engine::utf8::Valid(row.name()), row.hurt()});
  r.myRank = msg.rankdata().myrank();
  r.myHurt = msg.rankdata().myhurt();
  r.myGetState = msg.rankdata().mygetstate();
  // A ranking with no floor chosen belongs to no floor.
  if (data_->crossPataRankIndex >= 1) crossPataMyGetState[data_->crossPataRankIndex] = r.myGetState;
  // The move comes last because it leaves r's contents unspecified; the reward state above is read
  // from r before it.
  data_->pataRankData = std::move(r);
  // The red dot is refreshed after crossPataMyGetState has changed, since GetRemindNum counts from
  // that map.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossPataAward);
  Fire(CrossServiceEvent::CrossPataRankViewDataBack);
}

void CrossActivityCtrl::DoSCCrossPataRankGetState(const SCCrossPataRankGetState& msg) {
  // The message is taken as the full set: floors it omits are forgotten, floors below 1 are
  // skipped, and a floor listed twice keeps its last state.
  crossPataMyGetState.clear();
  for (const auto& s : msg.statelist())
    if (s.floor() >= 1) crossPataMyGetState[s.floor()] = s.state();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossPataAward);
  Fire(CrossServiceEvent::CrossPataRankViewGetStateBack);
}

int CrossActivityCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::CrossPataAward) return 0;
  // The walk stops at the first gap, so it ends at the latest one past the highest stored floor.
  // With {1: 2, 2: 1} floor 2 is claimable and the result is 1; with {1: 2, 3: 1} floor 2 is
  // missing, so the result is 0 and floor 3 is never looked at.
  for (int floor = 1;; ++floor) {
    auto it = crossPataMyGetState.find(floor);
    if (it == crossPataMyGetState.end()) return 0;
    if (it->second == 1) return 1;
  }
}
