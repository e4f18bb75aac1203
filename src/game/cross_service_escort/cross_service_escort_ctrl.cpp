/*
 * Connects the escort's server messages, scene events and windows. Incoming messages are stored in
 * CrossServiceEscortData first and then announced by events, so listeners read the new state. The
 * claim checks are static and work from that stored record, the player's camp and the activity
 * state; both the red dot and the tabs use them. Role login triggers the first gift request, a
 * scene change opens or closes the in-scene pane, and a finished walk to the camp's escort NPC
 * opens the main window.
 */
#include "game/cross_service_escort/cross_service_escort_ctrl.h"

#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "cross_service_escort.pb.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_escort/cross_service_escort_view.h"
#include "game/events/object_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"

CrossServiceEscortCtrl::CrossServiceEscortCtrl() {
  // Only the object registered as Instance creates data and windows and binds events; the
  // destructor makes the same test.
  if (Instance != this) return;
  data_ = std::make_unique<CrossServiceEscortData>();
  view_ = MakeView<CrossServiceEscortView>();
  jifen_view_ = MakeView<CrossServiceEscortJiFenView>();
  rank_view_ = MakeView<CrossServiceEscortJiFenRankView>();
  // GetRemindNum is static and the lambda captures nothing, so the registered check does not
  // depend on this object's lifetime.
  if (RemindManager* rm = RemindManager::Instance)
    rm->RegisterCheckRemind([](std::string_view n) { return GetRemindNum(n); }, RemindName::CrossServiceEscort);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int scene_id, int) { OnChangMap(scene_id); });
  Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { OnMainRoleMoveEnd(); });
  REGISTER_PROTOCOL(SCCrossServiceEscortMapInfo, OnCrossServiceEscortMapInfo);
  REGISTER_PROTOCOL(SCCrossServiceGetGiftInfo, OnCrossServiceGetGiftInfo);
  REGISTER_PROTOCOL(SCTrackEscortReqInfo, OnTrackEscortReqInfo);
}

CrossServiceEscortCtrl::~CrossServiceEscortCtrl() {
  if (Instance != this) return;
  // The windows go before the data, in reverse order of creation, because their cells read
  // CrossServiceEscortData while they exist.
  rank_view_.reset();
  jifen_view_.reset();
  view_.reset();
  data_.reset();
}

// Type 1 with gift type 0 is sent when the main role's info arrives; type 2 is a claim, with gift
// type 1 for the camp reward and 2 for the personal one.
void CrossServiceEscortCtrl::GetCrossServiceGift(int type, int gift_type) {
  auto& req = NewProtocol<CSGetCrossServiceGiftReq>();
  req.set_type(type);
  req.set_gifttype(gift_type);
  SendProtocol(req);
}

void CrossServiceEscortCtrl::TrackEscortReq() { SendProtocol(NewProtocol<CSTrackEscortReq>()); }

void CrossServiceEscortCtrl::OnMainRoleMoveEnd() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  // A role that is still pathing has not arrived, and other end types belong to walks with another
  // purpose.
  if (!role || role->GetIsPathing() || role->GetMoveEndType() != MoveEndType::NpcTask) return;
  const std::optional<NpcLocator> npc = CrossZongHengDaLuNpcCfg::ForCamp(CrossZongHengDaLuNpcCfg::yabiaoNpc, MyCamp());
  // The end type alone is not enough: the walk to the bounty NPC also ends as NpcTask, so the
  // target id has to match this camp's escort NPC.
  if (!npc || role->GetMoveEndTarget() != npc->npcId) return;
  // Talked to once: a later stop of the role does not open the window again.
  role->ClearPathInfo();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossServiceEscortView);
}

// Without activity data this reads as not running, so it does not hold back a claim.
bool CrossServiceEscortCtrl::IsActivityRunning() {
  return CrossActivityData::Instance &&
         CrossActivityData::Instance->GetActivityState(kEscortActivity) == CrossActivityData::kRunning;
}

int CrossServiceEscortCtrl::MyCamp() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP)) : 0;
}

namespace {

// The gift record when a claim may be looked at: arrived, and the activity not running.
const CrossServiceEscortGift* ClaimableGift() {
  // The returned pointer refers to the record inside the data object and is meant for immediate
  // use, as the next gift message replaces that record.
  const CrossServiceEscortData* data = CrossServiceEscortData::Instance;
  if (!data || !data->HasGift() || CrossServiceEscortCtrl::IsActivityRunning()) return nullptr;
  return &data->GetGiftState();
}

// Takes the front band's lower bound as the entry score, which is the lowest one only while the
// table lists its bands in ascending order. An empty table gives 0.
int FirstLow(const std::vector<CrossEscortBand>& bands) { return bands.empty() ? 0 : bands.front().low; }

}  // namespace

int CrossServiceEscortCtrl::CheackWinGiftTips() {
  const CrossServiceEscortGift* g = ClaimableGift();
  if (!g) return 0;
  const int camp = MyCamp();
  // With a first band starting at 100, a score of 100 qualifies and 99 does not. The player must
  // also belong to the first camp, with the camp reward untaken.
  const bool ok = g->countryScore >= FirstLow(CrossServiceEscortData::GetCrossEscortCfg().win_awards) && camp > 0 &&
                  camp == *g->fristCountryId && g->countryGiftState == 0;
  return ok ? 1 : 0;
}

int CrossServiceEscortCtrl::CheackLostGiftTips() {
  const CrossServiceEscortGift* g = ClaimableGift();
  if (!g) return 0;
  const int camp = MyCamp();
  const int first = *g->fristCountryId;
  // first > 0 matters here: with no first camp, camp != first would hold for every player who has
  // a camp.
  const bool ok = camp > 0 && first > 0 && camp != first && g->countryGiftState == 0 &&
                  g->countryScore >= FirstLow(CrossServiceEscortData::GetCrossEscortCfg().lost_awards);
  return ok ? 1 : 0;
}

int CrossServiceEscortCtrl::CheackPersonalGiftTips() {
  const CrossServiceEscortGift* g = ClaimableGift();
  if (!g) return 0;
  const int camp = MyCamp();
  const std::int64_t me = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0;
  // No score test: being the first role, in the first camp, is what earns this reward.
  const bool ok = camp > 0 && camp == *g->fristCountryId && me == g->fristRoleId && g->personalGiftState == 0;
  return ok ? 1 : 0;
}

int CrossServiceEscortCtrl::GetRemindNum(std::string_view name) {
  if (name != RemindName::CrossServiceEscort) return 0;
  // Stops at the first check that passes, so the result is 0 or 1 and not a count of open rewards.
  if (const int n = CheackWinGiftTips()) return n;
  if (const int n = CheackLostGiftTips()) return n;
  return CheackPersonalGiftTips();
}

void CrossServiceEscortCtrl::OnRecvMainRoleInfo() { GetCrossServiceGift(1, 0); }

void CrossServiceEscortCtrl::OnChangMap(int scene_id) {
  FubenCtrl* fuben = FubenCtrl::Instance;
  if (!fuben) return;
  const int escort_scene = CrossServiceEscortData::GetCrossEscortCfg().sceneId;
  // A scene id of 0 in the table means no escort scene, so it never matches. In every other scene
  // the close call runs, even if the pane was not open.
  if (escort_scene != 0 && scene_id == escort_scene) {
    fuben->OpenCrossServiceEscort();
  } else {
    fuben->CloseCrossServiceEscort();
  }
}

void CrossServiceEscortCtrl::OnCrossServiceEscortMapInfo(const SCCrossServiceEscortMapInfo& msg) {
  if (!data_) return;
  // Entry i of the list belongs to the map's i-th marked point.
  std::map<int, CrossServiceEscortMapPos> carts;
  int label = 0;
  for (const auto& p : msg.mapposarr()) {
    CrossServiceEscortMapPos pos;
    if (p.has_x()) pos.x = p.x();
    if (p.has_y()) pos.y = p.y();
    pos.mapInfo = p.mapinfo();
    // Labels start at 1 because of the pre-increment. An entry without coordinates still takes its
    // label, so the carts after it keep their marked points.
    carts.emplace(++label, pos);
  }
  // The whole set is replaced, so carts absent from the message vanish; this precedes the event so
  // that listeners see the new set.
  data_->SetMapInfo(std::move(carts));
  Fire(CrossServiceEvent::CrossServiceEscortMapChange);
}

void CrossServiceEscortCtrl::OnCrossServiceGetGiftInfo(const SCCrossServiceGetGiftInfo& msg) {
  if (!data_) return;
  CrossServiceEscortGift g;
  // Left unset when the message has no such field, which keeps "not sent" apart from a sent 0.
  if (msg.has_fristcountryid()) g.fristCountryId = msg.fristcountryid();
  g.countryScore = msg.countryscore();
  g.countryGiftState = msg.countrygiftstate();
  g.fristRoleId = msg.fristroleid();
  g.fristRoleName = engine::utf8::Valid(msg.fristrolename());
  g.personalGiftState = msg.personalgiftstate();
  // Store, then announce, then refresh the red dot: DoRemind leads to the claim checks, which read
  // the stored record.
  data_->SetGiftState(std::move(g));
  Fire(CrossServiceEvent::CrossServiceEscortGiftStateChange);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossServiceEscort);
}

void CrossServiceEscortCtrl::OnTrackEscortReqInfo(const SCTrackEscortReqInfo& msg) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->SetIsAutoFight(false);
  // A non-null role implies that Scene::Instance is set, so it needs no second check. Both walks
  // below stay in the current scene.
  const int scene_id = Scene::Instance->GetSceneId();
  // A 0 in either coordinate means no cart position was given, and the role walks to the table's
  // cart point instead. Coordinates of 120 and 0, for example, take that fallback.
  if (msg.escortx() != 0 && msg.escorty() != 0) {
    role->LeaveFor(scene_id, msg.escortx(), msg.escorty(), MoveEndType::MovetoCrossServiceEscort, msg.roleid());
    return;
  }
  const CrossEscortTable& cfg = CrossServiceEscortData::GetCrossEscortCfg();
  role->LeaveFor(scene_id, cfg.cart_x, cfg.cart_y);
}
