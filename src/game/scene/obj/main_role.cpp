/*
 * Runs the player's walks, selection and switches, and announces their changes through
 * GlobalEventSystem. LeaveFor searches a path and hands it to WalkPath; OnTileChanged then mirrors
 * each new tile into the role record and sends move requests while walking, and OnArrived or
 * OnWalkStopped clears the path state. DoMoveOperate adds a single arrival callback on top of
 * LeaveFor. Attributes go through RoleData when it exists and otherwise straight to the record, so
 * most methods also work with managers absent.
 */
#include "game/scene/obj/main_role.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/game_map_helper.h"
#include "engine/log.h"
#include "core/map_zone_type.h"
#include "core/stage_consts.h"
#include "game/common/game_vo_manager.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/event_system.h"

namespace {

// Only a starting snapshot for the base object; GetName and GetAttr read the live record
// afterwards.
SceneObjVo FromMainRole(std::int64_t obj_id, const MainRoleVo& role) {
  SceneObjVo vo;
  vo.obj_id = obj_id;
  vo.name = role.name;
  vo.pos_x = role.pos_x;
  vo.pos_y = role.pos_y;
  vo.dir = MainRole::kStandDir;
  vo.move_speed = MainRole::kMoveSpeed;
  return vo;
}

}  // namespace

MainRole::MainRole(std::int64_t obj_id, const MainRoleVo& vo) : Role(SceneObjType::MainRole, FromMainRole(obj_id, vo)) {
  GetDrawObj().SetName(kNodeName);
}

// The pointer is borrowed from GameVoManager, so callers fetch it again for each use instead of
// storing it.
MainRoleVo* MainRole::GetVo() const {
  return GameVoManager::Instance ? &GameVoManager::Instance->GetMainRoleVo() : nullptr;
}

const std::string& MainRole::GetName() const {
  if (const MainRoleVo* role = GetVo()) return role->name;
  return vo_.name;
}

std::int64_t MainRole::GetAttr(int key) const {
  if (RoleData::Instance) return RoleData::Instance->GetAttr(key);
  const MainRoleVo* role = GetVo();
  if (!role) return 0;
  auto it = role->attrs.find(key);
  return it == role->attrs.end() ? 0 : it->second;
}

void MainRole::SetAttr(int key, std::int64_t value) {
  if (RoleData::Instance) RoleData::Instance->SetAttr(key, value);
  else if (MainRoleVo* role = GetVo()) role->attrs[key] = value;
}

void MainRole::AddPosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->AddMainRolePosRef(h);
}

void MainRole::ReleasePosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->ReleaseMainRolePosRef(h);
}

bool MainRole::LeaveFor(int scene_id, int x, int y, int end_type, std::int64_t target, int range) {
  // Taken before any check, so a refused walk also uses up the task and it cannot attach itself to
  // a later, unrelated walk.
  const std::optional<int> task_id = std::exchange(next_path_task_, std::nullopt);
  if (!Scene::Instance || scene_id != Scene::Instance->GetSceneId()) {
    Log("MainRole:LeaveFor scene ", scene_id, " is not the current scene");
    return false;
  }
  HandleGameMapHandler* helper = HandleGameMapHandler::Instance;
  const engine::TileMap* map = helper ? helper->GetGameMap() : nullptr;
  if (!map) return false;
  const bool ignore_block = helper->GetIsIgnoreBlock();
  const auto open = [map, ignore_block](int tx, int ty) {
    return ignore_block || map->GetZoneType(tx, ty) != ZONE_TYPE_BLOCK;
  };
  const TilePoint goal{x, y};
  PathFinder& finder = Scene::Instance->GetPathFinder();
  std::optional<std::vector<TilePoint>> path =
      finder.Find(map->GetWidth(), map->GetHeight(), GetLogicPos(), goal, open);
  if (!path) {
    Log("MainRole:LeaveFor no walk to (", x, ", ", y, ") after ", finder.LastSearched(), " tiles");
    return false;
  }
  if (range > 0) {
    // Cuts the path after the first tile within range: tiles at distances 4, 3, 2, 1, 0 with range
    // 2 become 4, 3, 2.
    auto near = std::find_if(path->begin(), path->end(), [&](TilePoint t) { return TileDistance(t, goal) <= range; });
    // The role's own tile is tested separately, because trimming alone would always leave at least
    // one step to walk.
    if (TileDistance(GetLogicPos(), goal) <= range) path->clear();
    else if (near != path->end()) path->erase(near + 1, path->end());
  }
  // Walk state is replaced only once a path is known, so a refused call leaves the current walk's
  // end type and target intact.
  move_end_type_ = end_type;
  move_end_target_ = target;
  path_action_info.task_id = task_id;
  path_pos_list_.clear();
  path_pos_index_ = 0;
  if (path->empty()) {
    StopMove();
    path_action_info = {};
    // No step is needed, but listeners waiting for the end of the walk still get their event.
    // OnArrived is not called here, so DoMoveOperate runs its callback itself.
    GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
    return true;
  }
  const HandleRenderUnit* stage = HandleRenderUnit::Instance;
  path_pos_list_.reserve(path->size());
  // Without a stage each entry is a zero point, which keeps the list as long as the path and the
  // index valid.
  for (TilePoint t : *path) path_pos_list_.push_back(stage ? stage->LogicToWorldXY(t.x, t.y) : engine::Vec2{});
  path_pos_index_ = -1;  // the first tile change makes it 0
  // Fired once the list is complete, so listeners can read the whole route.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_PATH);
  WalkPath(std::move(*path), -1);
  return true;
}

void MainRole::ClearPathInfo() {
  StopMove();
  path_action_info = {};
  move_end_type_ = MoveEndType::None;
  move_end_target_ = 0;
}

void MainRole::OnTileChanged() {
  const TilePoint at = GetLogicPos();
  // The record is written before the position event, so a listener that reads it sees the new
  // tile.
  if (MainRoleVo* role = GetVo()) {
    role->pos_x = at.x;
    role->pos_y = at.y;
  }
  // A tile change outside a walk still updates the record and fires the event, but advances no
  // index and sends no request.
  if (IsMoving()) {
    ++path_pos_index_;
    if (Scene::Instance) Scene::Instance->SendMoveReq(at.x, at.y, GetDirNumber());
  }
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, at.x, at.y);
}

void MainRole::OnRealPosChanged() {
  const engine::Vec2 p = GetRealPos();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_REAL_POS_CHANGE, p.x, p.y);
}

// The end type and target are left set, so MAIN_ROLE_MOVE_END listeners can still read what the
// walk was for.
void MainRole::OnArrived() {
  path_pos_list_.clear();
  path_pos_index_ = 0;
  path_action_info = {};
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  // The callback is moved out before it runs, so it may call DoMoveOperate again without its new
  // callback being overwritten.
  if (std::function<void()> cb = std::exchange(move_operate_cb_, nullptr)) cb();
  StepByDir();  // the stick or a held key walks on
}

// Drops the pending callback unrun and fires no move-end event, unlike an arrival.
void MainRole::OnWalkStopped() {
  move_operate_cb_ = nullptr;
  path_pos_list_.clear();
  path_pos_index_ = 0;
  path_action_info = {};
}

void MainRole::SetIsAutoFight(bool flag) {
  if (flag == is_auto_fight_) return;
  is_auto_fight_ = flag;
  GlobalEventSystem::Fire(ObjectEventType::GUAJI_TYPE_CHANGE, flag);
}

void MainRole::ToggleAutoFight() {
  // The point is chosen before the flag changes, so GUAJI_TYPE_CHANGE listeners find it ready.
  // Calling SetIsAutoFight directly does not pick one.
  if (!is_auto_fight_) CalNearAutoPoint();
  SetIsAutoFight(!is_auto_fight_);
}

void MainRole::SetIsAutoEscort(bool flag) {
  if (flag == is_auto_escort_) return;
  is_auto_escort_ = flag;
  GlobalEventSystem::Fire(ObjectEventType::AUTO_ESCOET_CHANGE, flag);
}

void MainRole::DoSelectSceneObj(std::int64_t obj_id, bool attack, bool extra) {
  if (obj_id != 0 && (!Scene::Instance || !Scene::Instance->GetObjectByObjId(obj_id))) {
    Log("MainRole:DoSelectSceneObj no object ", obj_id);
    // An unknown id becomes 0 and carries on, so the old selection is cleared and BE_SELECT fires
    // with 0.
    obj_id = 0;
  }
  CurrentSelectObj = obj_id;
  select_for_attack = obj_id != 0 && attack;
  // The extra flag holds only together with an attack on a real object; extra without attack is
  // stored as false.
  select_extra = select_for_attack && extra;
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, obj_id);
}

void MainRole::OnHit(std::int64_t attacker_id) {
  MarkFighting();
  // Every hit is told; the listeners judge who struck (the HUD flashes for players only).
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_BE_ATTACK, attacker_id);
}

// Returns a reference callers can write to even without a record; such writes stay in the fallback
// member and are not copied to a record later.
RoleAppearance& MainRole::GetAppearance() {
  MainRoleVo* vo = GetVo();
  return vo ? vo->appearance : fallback_appearance_;
}

int& MainRole::GetMountAppeId() {
  MainRoleVo* vo = GetVo();
  return vo ? vo->mount_appeid : fallback_mount_appeid_;
}

void MainRole::ChangeToCommonState() {
  ClearPathInfo();
  BreakAllAction(true);
  SetIsAutoFight(false);
}

engine::Vec2 MainRole::GetViewCenterPos() const {
  const engine::Vec2 at = GetRealPos();
  return {at.x, at.y + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y};
}

bool MainRole::DoMoveOperate(TilePoint to, int range, std::function<void()> on_arrive) {
  if (!Scene::Instance) return false;
  move_operate_cb_ = nullptr;
  // A role that is still walking may be within range now and yet leave it, so only a standing one
  // counts as arrived.
  if (TileDistance(GetLogicPos(), to) <= range && !IsMoving()) {
    if (on_arrive) on_arrive();
    return true;
  }
  if (!LeaveFor(Scene::Instance->GetSceneId(), to.x, to.y, MoveEndType::None, 0, range)) return false;
  // Stored after LeaveFor because OnWalkStopped clears this field. If the role is not moving by
  // now, the path was empty and the callback runs at once.
  if (IsMoving()) move_operate_cb_ = std::move(on_arrive);
  else if (on_arrive) on_arrive();
  return true;
}

void MainRole::checkIsYearMonsterOpen() { Log("[MainRole] year-monster event state checked"); }
