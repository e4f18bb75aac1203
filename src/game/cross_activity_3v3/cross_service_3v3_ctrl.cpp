/*
 * Handles six server messages of the 3v3 match. The push handlers copy the rows into model
 * records, store them, open a window if the push needs one, and fire the event last, so listeners
 * read the new values. FindMonsterPos and its answer work differently: the request carries an
 * object id, and the answer sends the main role walking without changing the model. The model and
 * the three windows live and die with the controller.
 */
#include "game/cross_activity_3v3/cross_service_3v3_ctrl.h"

#include "cross_3v3.pb.h"
#include "engine/platform/utf8.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_activity_3v3/cross_service_3v3_views.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"

namespace {

// The row helpers are templates because each team list may have its own message row type; only the
// accessors used here must exist. Names go through utf8::Valid before they are stored.
template <class Row>
CrossService3v3Data::JoinList JoinRows(const Row& rows) {
  CrossService3v3Data::JoinList out;
  out.reserve(static_cast<std::size_t>(rows.size()));
  for (const auto& r : rows) out.push_back({r.avatar(), r.sex(), engine::utf8::Valid(r.rolename()), r.fightnum()});
  return out;
}

template <class Row>
CrossService3v3Data::MemberList MemberRows(const Row& rows) {
  CrossService3v3Data::MemberList out;
  out.reserve(static_cast<std::size_t>(rows.size()));
  for (const auto& r : rows) out.push_back({r.avatar(), r.sex(), engine::utf8::Valid(r.rolename()), r.hp(), r.time()});
  return out;
}

template <class Row>
CrossService3v3Data::MonsterList MonsterRows(const Row& rows) {
  CrossService3v3Data::MonsterList out;
  out.reserve(static_cast<std::size_t>(rows.size()));
  for (const auto& r : rows) out.push_back({r.obj_id(), r.ismyteam(), r.hp()});
  return out;
}

void OpenView(std::string_view name) {
  if (ViewManager::Instance) ViewManager::Instance->Open(name);
}

}  // namespace

CrossService3v3Ctrl::CrossService3v3Ctrl() {
  // An object that did not become the singleton instance stays empty: it makes no model or windows
  // and registers no handlers.
  if (Instance != this) return;
  data_ = std::make_unique<CrossService3v3Data>();
  crossService3v3View = MakeView<CrossService3v3View>();
  crossService3v3RankView = MakeView<CrossService3v3RankView>();
  crossService3v3JoInView = MakeView<CrossService3v3JoInView>();
  REGISTER_PROTOCOL(SCIn3v3MapInfo, OnIn3v3MapInfo);
  REGISTER_PROTOCOL(SC3v3LeftPeanInfo, On3v3LeftPeanInfo);
  REGISTER_PROTOCOL(SC3v3FindMonster, On3v3FindMonster);
  REGISTER_PROTOCOL(SC3v3MapInfo, On3v3MapInfo);
  REGISTER_PROTOCOL(SC3v3ResultInfo, On3v3ResultInfo);
  REGISTER_PROTOCOL(SC3v3PiPeiRoleNumInfo, On3v3PiPeiRoleNumInfo);
}

CrossService3v3Ctrl::~CrossService3v3Ctrl() {
  // The windows go before the model, because they read it while they are alive.
  crossService3v3View.reset();
  crossService3v3RankView.reset();
  crossService3v3JoInView.reset();
  data_.reset();
}

void CrossService3v3Ctrl::FindMonsterPos(std::int64_t obj_id) {
  auto& req = NewProtocol<CSFindMonsterPos>();
  req.set_obj_id(obj_id);
  SendProtocol(req);
}

void CrossService3v3Ctrl::OnIn3v3MapInfo(const SCIn3v3MapInfo& msg) {
  data_->UpdataTeamData(JoinRows(msg.team1data()), JoinRows(msg.team2data()));
  // Opening comes after the store, so the window's first flush finds both teams. The event then
  // also reaches a window that was already open.
  OpenView(ViewName::CrossService3v3JoInView);
  Fire(CrossServiceEvent::CrossService3v3TeamDataChange);
}

void CrossService3v3Ctrl::On3v3LeftPeanInfo(const SC3v3LeftPeanInfo& msg) {
  data_->UpdataLeftPaneData(MemberRows(msg.team1data()), MemberRows(msg.team2data()), MonsterRows(msg.monster1data()),
                            MonsterRows(msg.monster2data()), msg.myteamtype());
  Fire(CrossServiceEvent::CrossService3v3LeftDataChange);
}

void CrossService3v3Ctrl::On3v3FindMonster(const SC3v3FindMonster& msg) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  // Auto fight goes off before either walk below starts.
  role->SetIsAutoFight(false);
  const int scene_id = Scene::Instance->GetSceneId();
  // A matching team type gives a plain walk to the point. Otherwise the end type and object id go
  // along for the arrival. Until the first left-pane push the own type is 1.
  if (msg.teamtype() == data_->GetMyTeamType()) {
    role->LeaveFor(scene_id, msg.escortx(), msg.escorty());
    return;
  }
  role->LeaveFor(scene_id, msg.escortx(), msg.escorty(), MoveEndType::MovetoCrossService3v3, msg.obj_id());
}

void CrossService3v3Ctrl::On3v3MapInfo(const SC3v3MapInfo& msg) {
  std::vector<Cross3v3MapRoleRecord> roles;
  for (const auto& r : msg.roledataarr()) roles.push_back({r.avatar(), r.sex(), r.x(), r.y()});
  std::vector<Cross3v3MapMonsterRecord> monsters;
  for (const auto& m : msg.monsterdataarr()) monsters.push_back({m.monsterid(), m.hp()});
  data_->UpdataMapData(std::move(roles), std::move(monsters));
  Fire(CrossServiceEvent::CrossService3v3MapDataChange);
}

void CrossService3v3Ctrl::On3v3ResultInfo(const SC3v3ResultInfo& msg) {
  const auto& i = msg.info();
  // From the first result on, GetResultInfo holds a value, which the result window needs before it
  // draws.
  data_->UpdataResultInfo({i.state(), i.oldscore(), i.addscore(), i.giftstate()});
  OpenView(ViewName::CrossService3v3RankView);
  Fire(CrossServiceEvent::CrossService3v3ResultDataChange);
}

void CrossService3v3Ctrl::On3v3PiPeiRoleNumInfo(const SC3v3PiPeiRoleNumInfo& msg) {
  data_->SetPiPeiRoleNumInfo(msg.rolenum());
  Fire(CrossServiceEvent::CrossService3v3PiPetDataChange);
}
