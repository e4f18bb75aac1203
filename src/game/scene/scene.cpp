/*
 * Runs the scene the player stands in: server messages and local calls fill a table of objects
 * keyed by id, and a per-frame update walks them, steps their actions and moves the camera.
 * obj_list_ owns the objects, while main_role_ is a plain pointer into it and the walking and
 * acting lists hold ids, looked up again at each step. Entering rebuilds the map, the ground and
 * the main role from the stored role record, so that record has to be filled before EnterScene
 * runs. Changes are announced as events, whose listeners may add or delete objects, which is why
 * many loops here work on copies.
 */
#include "game/scene/scene.h"

#include "game/scene/scene_type.h"
#include "game/scene/scene_logic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/scene_list.h"
#include "config/table.h"
#include "core/game_map_helper.h"
#include "core/login_event_type.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "engine/services.h"
#include "engine/platform/utf8.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/guide/story.h"
#include "game/login/login_consts.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"

namespace {

// Shakes swing this many times a second (no divisor of the frame rate, or every frame would
// meet the swing at its middle).
constexpr double kShakeHz = 12;
// The view range of a hide-all scene: 3 frees a 960 x 480 window around the role.
constexpr int kAllHideRange = 3;

// A name that BoundedName gives no value for falls back to empty; what passes then goes through
// Valid. The second argument tells the bound check which field it is looking at.
std::string ServerName(const std::string& bytes, const char* what) {
  return engine::utf8::Valid(BoundedName(bytes, what).value_or(""));
}

// Writes over keys that are already there, and with a repeated key the last value wins. Call it
// after the fixed fields when the list should have the last word.
void CopyAttrs(const google::protobuf::RepeatedPtrField<ObjAttr>& from, SceneObjVo& vo) {
  for (const ObjAttr& a : from) vo.attrs[a.key()] = a.value();
}

}  // namespace

Scene::Scene() {
  // A second Scene registers no handlers or links, and the destructor makes the same test so that
  // it does not take away those of the first.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCMainRoleInfo, OnMainRoleInfo);
  REGISTER_PROTOCOL(SCEnterScene, OnEnterScene);
  REGISTER_PROTOCOL(SCObjEnter, OnObjEnter);
  REGISTER_PROTOCOL(SCObjLeave, OnObjLeave);
  REGISTER_PROTOCOL(SCObjMove, OnObjMove);
  REGISTER_PROTOCOL(SCObjAttrChange, OnObjAttrChange);
  REGISTER_PROTOCOL(SCObjAscriptionChange, OnObjAscriptionChange);
  REGISTER_PROTOCOL(SCMainRolePosReset, OnMainRolePosReset);
  REGISTER_PROTOCOL(SCAreaEffect, OnAreaEffect);
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { OnLoadingQuit(); });
  // Two events drive two things: the logic tile decides the area, while the real position, which
  // changes within a tile too, moves the camera.
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int, int) { UpdateArea(); });
  Bind(ObjectEventType::MAIN_ROLE_REAL_POS_CHANGE, [this](double x, double y) { FollowMainRole(x, y); });
  if (RoleData::Instance)
    role_attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old_value) { OnMainRoleAttr(key, value, old_value); });
  if (HandleGameMapHandler* map = HandleGameMapHandler::Instance) {
    HandleGameMapHandler::SceneLinks links;
    // Asks the role's object first, because the stored record is written on entering a scene and
    // does not follow the steps walked here.
    links.main_role_tile = [this]() -> std::optional<TilePoint> {
      if (main_role_) return main_role_->GetLogicPos();
      if (!GameVoManager::Instance) return std::nullopt;
      const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
      return TilePoint{role.pos_x, role.pos_y};
    };
    links.cur_area_has_attr = [this](int attribute) { return cur_area_.attr_t.count(attribute) > 0; };
    links.is_loading_screen_loading = [this] { return is_loading_; };
    map->SetSceneLinks(std::move(links));
  }
  // Windows that close when the role walks away measure from the role's cell: its object's
  // once it stands in the scene, the server's record before that.
  XuiBaseView::SetMainRoleCellSource([this]() -> std::optional<std::pair<int, int>> {
    if (main_role_) {
      const TilePoint at = main_role_->GetLogicPos();
      return std::pair{at.x, at.y};
    }
    if (!GameVoManager::Instance) return std::nullopt;
    const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
    // A record without a scene has no meaningful cell, so the windows get no answer instead of a
    // position left at its default.
    if (role.scene_id <= 0) return std::nullopt;
    return std::pair<int, int>{role.pos_x, role.pos_y};
  });
  Runner::AddRunObj(this);
}

// Both the scene links and the cell source capture this Scene, so they are replaced with empty
// ones before it goes. The objects leave first, while the members their events may reach still
// exist.
Scene::~Scene() {
  LeaveScene();
  if (Instance != this) return;
  XuiBaseView::SetMainRoleCellSource({});
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->SetSceneLinks({});
}

// A scene whose list row names picture set 101 and which is not blocked gives
// res/scene/101/ground_walk.png. A scene without a row, or a row without a res_id, uses the
// default set.
std::string Scene::GroundPicture(int scene_id, bool blocked) {
  std::optional<SceneListRow> row = FindSceneListRow(scene_id);
  const int res_id = row && row->res_id ? *row->res_id : ResPath::kDefaultSceneResId;
  return "res/scene/" + std::to_string(res_id) + (blocked ? "/ground_block.png" : "/ground_walk.png");
}

std::optional<int> Scene::SceneMusicId(int scene_id) {
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig("audio_auto") : nullptr;
  if (table && table->is_object()) {
    auto rows = table->find("scene");
    if (rows != table->end() && rows->is_array()) {
      for (const nlohmann::json& row : *rows) {
        if (FieldInt<int>(row, "scene_id") != scene_id) continue;
        // A row of the right scene without a positive audio_id does not end the search, so a later
        // row for the same scene can still supply the music.
        if (auto id = FieldInt<int>(row, "audio_id"); id && *id > 0) return id;
      }
    }
  }
  if (engine::logging::FirstTime("scene-music:" + std::to_string(scene_id)))
    Log("Scene: no music for scene ", scene_id, " in audio_auto");
  return std::nullopt;
}

std::string Scene::GetSceneName() const {
  std::optional<SceneListRow> row = FindSceneListRow(scene_id_);
  return row ? row->name : std::string();
}

int Scene::GetSceneType() const {
  std::optional<SceneListRow> row = FindSceneListRow(scene_id_);
  // A scene without a list row reports type 0.
  return row ? row->sceneType : 0;
}

bool Scene::IsZongHengDaLuScene() const { return GetSceneType() == SceneType::ZongHengDaLu; }

bool Scene::IsPkArea() const {
  if (!main_role_) return false;
  const TilePoint at = main_role_->GetLogicPos();
  return HandleGameMapHandler::IsSafeArea(at.x, at.y);
}

// ---- entering ----

void Scene::OnMainRoleInfo(const SCMainRoleInfo& msg) {
  // The first entry and reconnects come through here. The record is filled completely before the
  // first event fires and before EnterScene builds the role from it.
  if (!GameVoManager::Instance) return;
  MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  role.name = ServerName(msg.name(), "SCMainRoleInfo name");
  role.scene_id = msg.scene_id();
  role.pos_x = msg.pos_x();
  role.pos_y = msg.pos_y();
  // Cleared first, or attributes of the previous login that this message does not carry would live
  // on.
  role.attrs.clear();
  for (const auto& a : msg.attrs()) role.attrs[a.key()] = a.value();
  role.role_id = msg.role_id();
  role.guild_name = engine::utf8::Valid(BoundedName(msg.guild_name(), "SCMainRoleInfo guild_name").value_or(""));
  role.create_time = msg.create_time();
  role.dir = msg.dir();
  SceneLogic::SetFubenType(msg.fuben_type() > 0 ? msg.fuben_type() : 0);
  GameVoManager::Instance->SetHasMainRoleVo();
  UserVo& user = GameVoManager::Instance->GetUserVo();
  user.scene_id = msg.scene_id();
  auto entity = role.attrs.find(OBJ_ATTR::ENTITY_ID);
  // The role's object is keyed by its entity id when the attributes carry a positive one,
  // otherwise by the role id: ENTITY_ID 0 with role_id 42 gives 42. Messages about objects are
  // compared with this id to tell the main role from the others.
  main_role_obj_id_ = entity != role.attrs.end() && entity->second > 0 ? entity->second : msg.role_id();
  // Re-entering the same scene, as a reconnect does, keeps the scene that came before it.
  if (scene_id_ != msg.scene_id()) prev_scene_id_ = scene_id_;
  scene_id_ = msg.scene_id();
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // Later entries (reconnects, cross servers) find the requests sent already.
  if (!delay_reqs_run_) {
    delay_reqs_run_ = true;
    if (EventBus* bus = EventBus::Current()) bus->RunDelayProtocReqs();
  }
  EnterScene();
  Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, scene_id_);
  // A quick reconnect re-enters without a loading screen to close the loading state.
  if (engine::DataCacheFlag(LoginCacheKey::IS_QUICKLY_RECONNECT_ENTER_GAME))
    Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}

// A later scene change: no loading screen, so the scene quits its loading state itself.
void Scene::OnEnterScene(const SCEnterScene& msg) {
  // The first entry has to go through OnMainRoleInfo, which sets the role's object id and fills
  // the rest of the record; this message carries just the scene, the tile, the direction and the
  // fuben type.
  if (!GameVoManager::Instance || !main_role_) {
    Log("Scene:OnEnterScene before the main role entered; ignored");
    return;
  }
  if (msg.scene_id() <= 0) {
    Log("Scene:OnEnterScene scene ", msg.scene_id(), " refused");
    return;
  }
  // The objects go while scene_id_ still names the old scene and the main role still stands, so
  // listeners of OBJ_DELETE see the scene the objects belonged to. LeaveScene inside EnterScene
  // would do it too late for that.
  ClearScene();
  prev_scene_id_ = scene_id_;
  scene_id_ = msg.scene_id();
  SceneLogic::SetFubenType(msg.fuben_type() > 0 ? msg.fuben_type() : 0);
  MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  role.scene_id = scene_id_;
  // EnterScene builds the new role object from this record, so the new tile has to be in it by
  // then.
  role.pos_x = msg.pos_x();
  role.pos_y = msg.pos_y();
  GameVoManager::Instance->GetUserVo().scene_id = scene_id_;
  Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, scene_id_);
  EnterScene();
  // The direction is set on the new object, since the record does not take it here. EnterScene
  // returns without a role when the stage or the map handler is missing, hence the test.
  if (main_role_) main_role_->SetDirNumber(msg.dir());
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}

// The map loads and the world is built under the loading screen; the camera waits for it to go.
void Scene::EnterScene() {
  // The old scene is taken down before the checks, so a missing stage or map handler leaves an
  // empty scene and main_role_ null. Callers have to test main_role_ afterwards.
  LeaveScene();
  HandleRenderUnit* stage = HandleRenderUnit::Instance;
  HandleGameMapHandler* map = HandleGameMapHandler::Instance;
  if (!stage || !map || !GameVoManager::Instance) return;
  if (!FindSceneListRow(scene_id_) && engine::logging::FirstTime("scene-list-row:" + std::to_string(scene_id_)))
    Log("Scene: scene ", scene_id_, " has no scene-list row");
  is_loading_ = true;
  // The map changes before anything else is set up: the hide check, the ground layer, the area
  // lookup and IsInMap all ask the handler for the current map.
  map->ChangeScene(scene_id_);
  // A map with hide-all ground hides everything outside the range around the role.
  is_check_all_hide = map->CheckHideArea();
  check_all_hide_range = kAllHideRange;
  stage->UpdateWorldSize();
  if (engine::GameScene* scene = stage->GetCoreScene()) {
    ground_ = GroundLayer::Create(engine::RefPtr<engine::TileMap>(map->GetGameMap()),
                                  {stage->GetTileWidth(), stage->GetTileHeight()}, GroundPicture(scene_id_, false),
                                  GroundPicture(scene_id_, true));
    ground_->SetName(kGroundNodeName);
    scene->GetGroup(GRQ_GROUND)->AddChild(ground_);
  }
  auto role = std::make_unique<MainRole>(main_role_obj_id_, GameVoManager::Instance->GetMainRoleVo());
  // The role is listed and main_role_ is set before Enter, so code that Enter calls can already
  // find the role in the scene.
  main_role_ = role.get();
  obj_list_[main_role_obj_id_] = std::move(role);
  main_role_->Enter();
  // OnMainRoleAttr reacts to hp crossing zero, and a role that enters dead makes no such crossing,
  // so its look is set here.
  main_role_->ShowDead(main_role_->IsDead());
  const engine::Vec2 at = main_role_->GetRealPos();
  // A role that has just been placed need not have sent a position event, so the camera and the
  // area are brought up to date by hand.
  FollowMainRole(at.x, at.y);
  UpdateArea();
}

// The others leave first, through DeleteObj and its events, then the main role, then the ground.
// It may be called on an empty scene, where there is simply nothing to remove.
void Scene::LeaveScene() {
  ClearScene();
  if (main_role_) {
    main_role_->Leave();
    // The object is asked for its own id because main_role_obj_id_ may already hold the id of the
    // next login: OnMainRoleInfo sets it before EnterScene gets here.
    obj_list_.erase(main_role_->GetObjId());
    main_role_ = nullptr;
  }
  // ClearScene works from a list of ids taken at its start; an object that a listener added
  // meanwhile is dropped here.
  obj_list_.clear();
  moving_.clear();
  if (ground_) ground_->RemoveFromParent();
  ground_.reset();
}

// The loading screen closed into the scene (or a change without one has loaded): the camera goes
// to the role, the scene's music plays and the HUD the login road built hidden shows.
void Scene::OnLoadingQuit() {
  // Cleared before the map handler hears of it, since the handler's link for the loading screen
  // reads this flag.
  is_loading_ = false;
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->OnLoadingSceneQuit();
  // Without a main role the event just ends the loading state: no camera move, no music, no HUD
  // and no SCENE_CHANGE_COMPLETE.
  if (!main_role_) return;
  Log("Scene: role ", GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().role_id : 0, " in scene ",
      scene_id_);
  const engine::Vec2 at = main_role_->GetRealPos();
  FollowMainRole(at.x, at.y);
  if (std::optional<int> music = SceneMusicId(scene_id_); music && AudioManager::Instance)
    AudioManager::Instance->PlayMusic(AudioManager::GetAudioBgResPath(*music));
  // A story that began under the loading screen keeps the HUD away until it ends.
  if (MainuiCtrl::Instance && !IsStoryPlaying())
    if (MainuiView* hud = MainuiCtrl::Instance->GetView()) hud->SetVisible(true);
  // After every listener of the loading state's end, whoever fired it.
  FireNextFrame(SceneEventType::SCENE_CHANGE_COMPLETE, scene_id_, GetSceneType());
}

// Compares the area under the role with the last one by name and attributes, so walking from tile
// to tile within one area fires nothing. With no map, no role or no area on the tile the result is
// the empty area, and leaving a marked area therefore counts as a change too.
void Scene::UpdateArea() {
  AreaInfo area;
  const HandleGameMapHandler* helper = HandleGameMapHandler::Instance;
  const engine::TileMap* map = helper ? helper->GetGameMap() : nullptr;
  if (map && main_role_) {
    const TilePoint at = main_role_->GetLogicPos();
    if (const engine::TileMap::Area* a = map->GetAreaAt(at.x, at.y)) area = {a->name, a->attrs};
  }
  if (area == cur_area_) return;
  // Stored before the event, so a listener that asks cur_area_has_attr gets the new area.
  cur_area_ = std::move(area);
  Fire(SceneEventType::SCENE_AREA_ATTR_CHANGE);
}

// ---- camera ----

void Scene::FollowMainRole(double x, double y) {
  // This centre stays free of the shake; ApplyView adds the swing to a copy. If the swing were
  // stored here, the offsets would pile up and the camera would drift from the role.
  view_centre_ = {x, y + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y};
  ApplyView();
}

void Scene::ApplyView() {
  HandleGameMapHandler* map = HandleGameMapHandler::Instance;
  if (!map) return;
  engine::Vec2 at = view_centre_;
  if (shake_left_ > 0) {
    // With strength 10 and 1/48 s since the start, the sine's argument is a quarter turn: the view
    // is off by 10 sideways and 5 vertically. Another 1/48 s later it passes the middle again.
    const double swing = std::sin(2 * std::numbers::pi * kShakeHz * shake_time_);
    at = at + engine::Vec2{shake_strength_ * swing, shake_strength_ * 0.5 * swing};
  }
  map->setViewCenterPoint(at.x, at.y);
}

void Scene::SetSceneCameraScaleTo(double scale, double seconds) {
  HandleGameMapHandler* map = HandleGameMapHandler::Instance;
  // Written as !(scale > 0) so that NaN is refused along with zero and negative scales.
  if (!map || !(scale > 0) || !std::isfinite(scale)) return;
  // A time that is zero, negative, NaN or infinite means at once, and it also stops a zoom still
  // running, which would otherwise overwrite the new scale in the next frame.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    scaling_ = false;
    map->SetCameraScale(scale);
    return;
  }
  // Starts from the scale the camera has now, so a zoom that begins in the middle of another goes
  // on from there without a jump.
  scale_from_ = map->GetCameraScale();
  scale_to_ = scale;
  scale_seconds_ = seconds;
  scale_elapsed_ = 0;
  scaling_ = true;
}

// A new shake replaces the running one; times and strengths are not added up. A time that is not
// positive and finite, or a strength that is not finite, leaves the running shake as it is.
void Scene::DoShake(double seconds, double strength) {
  if (!(seconds > 0) || !std::isfinite(seconds) || !std::isfinite(strength)) return;
  shake_left_ = seconds;
  shake_strength_ = strength;
  shake_time_ = 0;
}

// Walks and actions go by the clock in now, while the zoom and the shake go by elapsed, so a frame
// with no elapsed time still steps the former.
void Scene::Update(double now, double elapsed) {
  // The main role walks outside the moving_ list; OnObjMove and ListMovingObj both turn it away,
  // or it would step twice in a frame.
  if (main_role_ && main_role_->IsMoving()) main_role_->UpdateMove(now);
  if (!moving_.empty()) {
    // Listeners of a step may add or remove objects: the walk goes over a copy of the ids.
    walk_scratch_.assign(moving_.begin(), moving_.end());
    // Emptied before the walk: objects still under way list themselves again below, and one that a
    // listener sets walking lands in the fresh list and takes its first step here in the next
    // frame.
    moving_.clear();
    for (std::int64_t id : walk_scratch_) {
      auto it = obj_list_.find(id);
      // DeleteObj does not touch moving_, so the ids of deleted objects are dropped here.
      if (it == obj_list_.end()) continue;
      SceneObj* obj = it->second.get();
      // The flag tells whether the id stands in moving_, which has just been emptied.
      obj->walk_listed = false;
      if (!obj->IsMoving()) continue;
      if (obj->UpdateMove(now)) {
        obj->walk_listed = true;
        moving_.push_back(id);
      } else {
        const TilePoint at = obj->GetLogicPos();
        DebugLog("Scene: object ", id, " arrived at (", at.x, ", ", at.y, ")");
      }
    }
  }
  StepActing(now);
  if (!(elapsed > 0)) return;
  HandleGameMapHandler* map = HandleGameMapHandler::Instance;
  // Without a map handler the zoom's time does not advance either, so it goes on later from where
  // it stood.
  if (scaling_ && map) {
    scale_elapsed_ += elapsed;
    // Zooming from 1 to 2 over 0.5 s, after 0.125 s t is 0.25 and the scale 1.25. The cap at 1
    // keeps a long frame from overshooting, and reaching it ends the zoom.
    const double t = std::min(1.0, scale_elapsed_ / scale_seconds_);
    map->SetCameraScale(scale_from_ + (scale_to_ - scale_from_) * t);
    scaling_ = t < 1;
  }
  if (shake_left_ > 0) {
    shake_left_ -= elapsed;
    shake_time_ += elapsed;
    // The last pass has no time left, so ApplyView adds no swing and the view comes to rest on the
    // plain centre.
    if (shake_left_ < 0) shake_left_ = 0;
    ApplyView();
  }
}

// ---- objects ----

bool Scene::IsInMap(int x, int y) const {
  const HandleGameMapHandler* helper = HandleGameMapHandler::Instance;
  const engine::TileMap* map = helper ? helper->GetGameMap() : nullptr;
  if (map && map->GetWidth() > 0 && map->GetHeight() > 0)
    return x >= 0 && y >= 0 && x < map->GetWidth() && y < map->GetHeight();
  // With no sized map at hand the tile cannot be checked against real edges; 0 to 99999 on both
  // axes still keeps wild coordinates out.
  return x >= 0 && y >= 0 && x < 100000 && y < 100000;
}

// Server messages may name objects with positive ids other than the main role's. The main role has
// its own messages and handlers, and letting one of these through would move or remove it behind
// their back.
bool Scene::IsServerObjId(std::int64_t obj_id, const char* what) const {
  if (obj_id <= 0) {
    Log("Scene:", what, " object id ", obj_id, " is not a server object's; refused");
    return false;
  }
  if (obj_id == main_role_obj_id_) {
    Log("Scene:", what, " names the main role ", obj_id, "; ignored");
    return false;
  }
  return true;
}

// Takes ownership and announces the object last, so a listener of OBJ_CREATE finds it listed,
// entered and with its look set. An old object with the same id leaves first, with its own
// OBJ_DELETE.
SceneObj* Scene::Add(std::unique_ptr<SceneObj> obj) {
  const std::int64_t id = obj->GetObjId();
  if (obj_list_.count(id)) DeleteObj(id);  // the new record replaces the old object
  SceneObj* added = obj.get();
  obj_list_[id] = std::move(obj);
  added->Enter();
  // As with the main role, a character that enters dead makes no hp change from above zero, so its
  // look has to be set now.
  if (auto* c = dynamic_cast<Character*>(added)) c->ShowDead(c->IsDead());
  // SetIsPingbiOtherRole reaches the roles present when it is called; those that come later pick
  // the setting up here.
  if (added->GetType() == SceneObjType::Role && is_pingbi_other_role) added->SetBodyVisible(false);
  Fire(ObjectEventType::OBJ_CREATE, id);
  return added;
}

// The first switch copies the record into a plain value, the checks common to the kinds run on it,
// and the second switch moves it into an object of the right class. No object is built for a
// refused record.
void Scene::OnObjEnter(const SCObjEnter& msg) {
  SceneObjVo vo;
  std::unique_ptr<SceneObj> obj;
  switch (msg.obj_case()) {
    case SCObjEnter::kRole: {
      const ObjRoleRecord& r = msg.role();
      vo.obj_id = r.obj_id();
      vo.name = ServerName(r.name(), "ObjRoleRecord name");
      vo.guild_name = ServerName(r.guild_name(), "ObjRoleRecord guild_name");
      vo.name_color = r.name_color();
      vo.pos_x = r.pos_x();
      vo.pos_y = r.pos_y();
      vo.dir = r.dir();
      vo.move_speed = r.move_speed();
      vo.attrs[OBJ_ATTR::ACTOR_PROF] = r.prof();
      vo.attrs[OBJ_ATTR::ACTOR_SEX] = r.sex();
      vo.attrs[OBJ_ATTR::CREATURE_LEVEL] = r.level();
      vo.attrs[OBJ_ATTR::CREATURE_HP] = r.hp();
      vo.attrs[OBJ_ATTR::CREATURE_MAX_HP] = r.max_hp();
      vo.attrs[OBJ_ATTR::ACTOR_TEAM_ID] = r.team_id();
      vo.attrs[OBJ_ATTR::ACTOR_CAMP] = r.camp();
      // Type 0 counts as not given and becomes an ordinary role.
      vo.entity_type = r.entity_type() == 0 ? EntityType::Role : r.entity_type();
      // Copied after the fixed fields, so the list wins: a record with hp 80 and a CREATURE_HP
      // attribute of 75 enters with 75.
      CopyAttrs(r.attrs(), vo);
      break;
    }
    case SCObjEnter::kMonster: {
      const ObjMonsterRecord& r = msg.monster();
      vo.obj_id = r.obj_id();
      vo.monster_id = r.monster_id();
      vo.pos_x = r.pos_x();
      vo.pos_y = r.pos_y();
      vo.dir = r.dir();
      vo.move_speed = r.move_speed();
      vo.attrs[OBJ_ATTR::CREATURE_HP] = r.hp();
      vo.attrs[OBJ_ATTR::CREATURE_MAX_HP] = r.max_hp();
      vo.entity_type = r.entity_type() == 0 ? EntityType::Monster : r.entity_type();
      vo.ascription = ServerName(r.ascription(), "ObjMonsterRecord ascription");
      vo.protect_end_time = r.protect_end_time();
      vo.protect_total_time = r.protect_total_time();
      for (const ObjHeadSkill& skill : r.head_skill_list()) vo.head_skill_list.push_back({skill.id()});
      break;
    }
    case SCObjEnter::kNpc:
      vo.obj_id = msg.npc().obj_id();
      vo.npc_id = msg.npc().npc_id();
      vo.name = ServerName(msg.npc().name(), "ObjNpcRecord name");
      vo.pos_x = msg.npc().pos_x();
      vo.pos_y = msg.npc().pos_y();
      break;
    case SCObjEnter::kGather:
      vo.obj_id = msg.gather().obj_id();
      vo.gather_id = msg.gather().gather_id();
      vo.pos_x = msg.gather().pos_x();
      vo.pos_y = msg.gather().pos_y();
      break;
    case SCObjEnter::kSprite:
      vo.obj_id = msg.sprite().obj_id();
      vo.sprite_id = msg.sprite().sprite_id();
      vo.pos_x = msg.sprite().pos_x();
      vo.pos_y = msg.sprite().pos_y();
      vo.move_speed = msg.sprite().move_speed();
      break;
    case SCObjEnter::OBJ_NOT_SET:
      Log("Scene:OnObjEnter without a record; dropped");
      return;
  }
  if (!IsServerObjId(vo.obj_id, "OnObjEnter")) return;
  if (!IsInMap(vo.pos_x, vo.pos_y)) {
    Log("Scene:OnObjEnter object ", vo.obj_id, " at (", vo.pos_x, ", ", vo.pos_y, ") outside the map; dropped");
    return;
  }
  // A NaN or infinite speed would spoil the walk's arithmetic, so it becomes 0.
  if (!std::isfinite(vo.move_speed)) vo.move_speed = 0;
  switch (msg.obj_case()) {
    case SCObjEnter::kRole:
      obj = std::make_unique<Role>(std::move(vo));
      break;
    case SCObjEnter::kMonster:
      obj = std::make_unique<Monster>(std::move(vo));
      break;
    case SCObjEnter::kNpc:
      obj = std::make_unique<Npc>(std::move(vo));
      break;
    case SCObjEnter::kGather:
      obj = std::make_unique<Gather>(std::move(vo));
      break;
    case SCObjEnter::kSprite:
      obj = std::make_unique<SpriteObj>(std::move(vo));
      break;
    // Not reached, since the first switch has returned already; it keeps the switch complete.
    case SCObjEnter::OBJ_NOT_SET:
      return;
  }
  Add(std::move(obj));
}

// Ignores unknown ids and refuses the main role, which LeaveScene alone takes out.
void Scene::DeleteObj(std::int64_t obj_id) {
  auto it = obj_list_.find(obj_id);
  if (it == obj_list_.end() || it->second.get() == main_role_) return;
  // Moved out of the list before Leave and the event, so lookups by this id already find nothing,
  // while the object itself lives until the function ends.
  std::unique_ptr<SceneObj> obj = std::move(it->second);
  obj_list_.erase(it);
  obj->Leave();
  // A selection left on the deleted id would point at nothing, or at a later object with the same
  // id.
  if (main_role_ && main_role_->CurrentSelectObj == obj_id) main_role_->DoSelectSceneObj(0);
  Fire(ObjectEventType::OBJ_DELETE, obj_id);
}

void Scene::ClearScene() {
  // DeleteObj erases from obj_list_ and its listeners may change it further, which would break a
  // loop over the list itself, so the ids are collected first.
  std::vector<std::int64_t> ids;
  ids.reserve(obj_list_.size());
  for (const auto& [id, obj] : obj_list_)
    if (obj.get() != main_role_) ids.push_back(id);
  for (std::int64_t id : ids) DeleteObj(id);
}

void Scene::OnObjLeave(const SCObjLeave& msg) {
  if (!IsServerObjId(msg.obj_id(), "OnObjLeave")) return;
  if (!obj_list_.count(msg.obj_id())) {
    // The key holds no object id: the log gets one line for this kind of message, however many
    // unknown objects follow.
    if (engine::logging::FirstTime("scene-unknown:OnObjLeave")) Log("Scene:OnObjLeave unknown object ", msg.obj_id());
    return;
  }
  DeleteObj(msg.obj_id());
}

void Scene::OnObjMove(const SCObjMove& msg) {
  if (!IsServerObjId(msg.obj_id(), "OnObjMove")) return;
  auto it = obj_list_.find(msg.obj_id());
  if (it == obj_list_.end()) {
    if (engine::logging::FirstTime("scene-unknown:OnObjMove")) Log("Scene:OnObjMove unknown object ", msg.obj_id());
    return;
  }
  if (!IsInMap(msg.pos_x(), msg.pos_y())) {
    Log("Scene:OnObjMove object ", msg.obj_id(), " to (", msg.pos_x(), ", ", msg.pos_y(), ") outside the map; dropped");
    return;
  }
  SceneObj* obj = it->second.get();
  obj->MoveTo(msg.pos_x(), msg.pos_y(), msg.dir());
  if (obj->IsMoving()) {
    // A new target for an object already walking changes its walk but adds no second entry, which
    // would make it step twice in a frame.
    if (!obj->walk_listed) moving_.push_back(msg.obj_id());
    obj->walk_listed = true;
  } else {
    DebugLog("Scene: object ", msg.obj_id(), " arrived at (", msg.pos_x(), ", ", msg.pos_y(), ")");
  }
}

void Scene::OnObjAttrChange(const SCObjAttrChange& msg) {
  const std::int64_t id = msg.obj_id();
  // The main role's death and revival are handled in OnMainRoleAttr, so its attributes skip
  // ApplyObjAttr and this path fires no OBJ_ATTR_CHANGE itself.
  if (main_role_ && id == main_role_obj_id_) {
    for (const ObjAttr& a : msg.attrs()) main_role_->SetAttr(a.key(), a.value());
    return;
  }
  if (!IsServerObjId(id, "OnObjAttrChange")) return;
  if (!obj_list_.count(id)) {
    if (engine::logging::FirstTime("scene-unknown:OnObjAttrChange")) Log("Scene:OnObjAttrChange unknown object ", id);
    return;
  }
  for (const ObjAttr& a : msg.attrs()) ApplyObjAttr(id, a.key(), a.value());
}

void Scene::OnObjAscriptionChange(const SCObjAscriptionChange& msg) {
  if (!IsServerObjId(msg.obj_id(), "OnObjAscriptionChange")) return;
  SceneObj* obj = GetObjectByObjId(msg.obj_id());
  if (!obj) {
    if (engine::logging::FirstTime("scene-unknown:OnObjAscriptionChange"))
      Log("Scene:OnObjAscriptionChange unknown object ", msg.obj_id());
    return;
  }
  // The name and both times are stored before the event, so listeners can read them from the
  // object.
  obj->SetAscription(ServerName(msg.ascription(), "SCObjAscriptionChange ascription"), msg.protect_end_time(),
                     msg.protect_total_time());
  Fire(ObjectEventType::OBJ_ASCRIPTION_CHANGE, msg.obj_id());
}

// Listeners may delete the object: it is looked up again for every attribute.
void Scene::ApplyObjAttr(std::int64_t obj_id, int key, std::int64_t value) {
  SceneObj* obj = GetObjectByObjId(obj_id);
  if (!obj) return;
  // Read before the new value is written, because death and revival are told by comparing the two.
  const std::int64_t old = obj->GetAttr(key);
  obj->SetAttr(key, value);
  Fire(ObjectEventType::OBJ_ATTR_CHANGE, obj_id, key, value);
  if (key != OBJ_ATTR::CREATURE_HP) return;
  auto* c = dynamic_cast<Character*>(GetObjectByObjId(obj_id));
  if (!c) return;
  // Hp from 30 to 0 is a death and from 0 to 50 a revival; from 50 to 20, or from 0 to 0 again,
  // the look stays. A repeated zero thus fires no second OBJ_DEAD.
  if (old > 0 && value <= 0) {
    c->ShowDead(true);
    DebugLog("Scene: object ", obj_id, " died");
    Fire(ObjectEventType::OBJ_DEAD, obj_id);
  } else if (old <= 0 && value > 0) {
    c->ShowDead(false);
  }
}

// The main role's attributes, from any message that changes them.
void Scene::OnMainRoleAttr(int key, std::int64_t value, std::int64_t old_value) {
  if (key != OBJ_ATTR::CREATURE_HP) return;
  if (old_value > 0 && value <= 0) {
    // The event below fires even when the role's object is not there, so listeners hear of a death
    // between scenes too.
    if (main_role_) main_role_->ShowDead(true);
    Fire(ObjectEventType::MAIN_ROLE_DEAD);
  } else if (old_value == 0 && value > 0) {
    if (main_role_) main_role_->ShowDead(false);
    Fire(ObjectEventType::MAIN_ROLE_REALIVE);
  }
}

void Scene::OnMainRolePosReset(const SCMainRolePosReset& msg) {
  if (!main_role_) return;
  if (!IsInMap(msg.pos_x(), msg.pos_y())) {
    Log("Scene:OnMainRolePosReset (", msg.pos_x(), ", ", msg.pos_y(), ") outside the map; dropped");
    return;
  }
  // The rest of the path leads on from the old tile, so it is dropped before the role is put on
  // the new one.
  main_role_->ClearPathInfo();
  main_role_->SetLogicPos(msg.pos_x(), msg.pos_y());
}

void Scene::OnAreaEffect(const SCAreaEffect& msg) {
  // Each message replaces the whole state; one with empty lists clears the effects shown before.
  area_effect_indexs.assign(msg.indexes().begin(), msg.indexes().end());
  eat_chicken_range_list.assign(msg.ranges().begin(), msg.ranges().end());
  eat_chicken_range_type = msg.type();
  Fire(SceneEventType::SCENE_AREA_EFFECT_CHANGE);
}

// The flag is kept as well as applied, since Add reads it for roles that enter later.
void Scene::SetIsPingbiOtherRole(bool flag) {
  is_pingbi_other_role = flag;
  for (Role* role : GetRoleList()) role->SetBodyVisible(!flag);
}

// ---- lookups ----

SceneObj* Scene::GetObjectByObjId(std::int64_t obj_id) const {
  auto it = obj_list_.find(obj_id);
  return it == obj_list_.end() ? nullptr : it->second.get();
}

// Gives null both for an unknown id and for an object that is not a role.
Role* Scene::GetRoleByObjId(std::int64_t obj_id) const { return dynamic_cast<Role*>(GetObjectByObjId(obj_id)); }

// Goes through the whole list, and with two roles of the same name returns the first it meets.
Role* Scene::GetRoleByName(std::string_view name) const {
  for (const auto& [id, obj] : obj_list_)
    if (auto* role = dynamic_cast<Role*>(obj.get()); role && role->GetName() == name) return role;
  return nullptr;
}

// The cast is unchecked: the type passed in has to be the one that objects of class T report. The
// pointers stay owned by obj_list_ and hold until their object is deleted.
template <class T>
std::vector<T*> Scene::ListOf(int type) const {
  std::vector<T*> out;
  for (const auto& [id, obj] : obj_list_)
    if (obj->GetType() == type) out.push_back(static_cast<T*>(obj.get()));
  return out;
}

std::vector<Role*> Scene::GetRoleList() const { return ListOf<Role>(SceneObjType::Role); }
std::vector<Monster*> Scene::GetMonsterList() const { return ListOf<Monster>(SceneObjType::Monster); }
std::vector<Npc*> Scene::GetNpcList() const { return ListOf<Npc>(SceneObjType::Npc); }
std::vector<SceneObj*> Scene::GetObjListByType(int type) const { return ListOf<SceneObj>(type); }

// ---- requests ----

void Scene::CommonSwitchTransmitSceneReq(int tele_id) {
  // Like the other requests here, this changes nothing in the scene; state changes when a handler
  // takes in a message.
  auto& req = NewProtocol<CSCommonSwitchTransmitScene>();
  req.set_tele_id(tele_id);
  SendProtocol(req);
}

void Scene::QuitActiveFubenReq(int kind) {
  auto& req = NewProtocol<CSQuitActiveFuben>();
  req.set_kind(kind);
  SendProtocol(req);
}

void Scene::FbActFetchAwardReq(int rate) {
  auto& req = NewProtocol<CSFbActFetchAward>();
  req.set_rate(rate);
  SendProtocol(req);
}

void Scene::SendQuicklyTransportReq(int fly_id, int fly_type) {
  auto& req = NewProtocol<CSQuicklyTransport>();
  req.set_fly_type(fly_type);
  req.set_id(fly_id);
  SendProtocol(req);
}

void Scene::SendWorldEventObjTouch(std::int64_t obj_id) {
  auto& req = NewProtocol<CSWorldEventObjTouch>();
  req.set_obj_id(obj_id);
  SendProtocol(req);
}

// Sends the tile as given. The map check is the caller's, as in FlyToPos.
void Scene::SendMoveReq(int x, int y, int dir) {
  auto& req = NewProtocol<CSMoveReq>();
  req.set_pos_x(x);
  req.set_pos_y(y);
  req.set_dir(dir);
  SendProtocol(req);
}

// ---- objects the client makes ----

template <class T>
T* Scene::AddClientObj(std::unique_ptr<T> obj, const char* what) {
  const std::int64_t id = obj->GetObjId();
  const TilePoint at = obj->GetLogicPos();
  // Client ids run downwards from kFirstClientObjId, and next_client_obj_id_ is the first one not
  // yet given out. If it stands three below the start, three ids pass: the start and the two
  // beneath it.
  if (id > kFirstClientObjId || id <= next_client_obj_id_) {
    Log("Scene:", what, " object id ", id, " is not a client id; refused");
    return nullptr;
  }
  if (!IsInMap(at.x, at.y)) {
    Log("Scene:", what, " object ", id, " at (", at.x, ", ", at.y, ") outside the map; refused");
    return nullptr;
  }
  T* added = obj.get();
  // Noted before Add, because a listener of OBJ_CREATE may call DeleteClientObj, which ignores ids
  // it does not find here.
  client_objs_.insert(id);
  Add(std::move(obj));
  return added;
}

namespace {

// Copies the fields the kinds share; what a caller does not fill in afterwards keeps its default.
SceneObjVo BaseVo(const ObjVo& vo) {
  SceneObjVo out;
  out.obj_id = vo.obj_id;
  out.name = vo.name;
  out.pos_x = vo.pos_x;
  out.pos_y = vo.pos_y;
  out.dir = vo.dir;
  return out;
}

}  // namespace

Role* Scene::CreateRole(const RoleVo& vo) {
  SceneObjVo out = BaseVo(vo);
  out.move_speed = vo.move_speed;
  out.attrs = vo.attrs;
  out.entity_type = EntityType::Role;
  auto role = std::make_unique<Role>(std::move(out));
  // Set before the role is added: UpdateMountResId works from the values just stored, and Add
  // calls Enter at once. If AddClientObj refuses the role, it is destroyed and the caller gets
  // null.
  role->appearance = vo.appearance;
  role->mount_appeid = vo.mount_appeid;
  role->UpdateMountResId();
  return AddClientObj(std::move(role), "CreateRole");
}

Monster* Scene::CreateMonster(const MonsterVo& vo) {
  SceneObjVo out = BaseVo(vo);
  out.monster_id = vo.monster_id;
  out.move_speed = vo.move_speed;
  out.attrs = vo.attrs;
  // Written after the attributes are copied, so here the hp fields win over the same keys in the
  // list, the other way round from a role's record in OnObjEnter.
  out.attrs[OBJ_ATTR::CREATURE_HP] = vo.hp;
  out.attrs[OBJ_ATTR::CREATURE_MAX_HP] = vo.max_hp;
  out.entity_type = EntityType::Monster;
  return AddClientObj(std::make_unique<Monster>(std::move(out)), "CreateMonster");
}

Npc* Scene::CreateNpc(const NpcVo& vo) {
  SceneObjVo out = BaseVo(vo);
  out.npc_id = vo.npc_id;
  return AddClientObj(std::make_unique<Npc>(std::move(out)), "CreateNpc");
}

SpriteObj* Scene::CreateSpriteObj(const SpriteObjVo& vo) {
  SceneObjVo out = BaseVo(vo);
  out.sprite_id = vo.sprite_id;
  out.move_speed = vo.move_speed;
  return AddClientObj(std::make_unique<SpriteObj>(std::move(out)), "CreateSpriteObj");
}

Gather* Scene::CreateGather(const GatherVo& vo) {
  SceneObjVo out = BaseVo(vo);
  out.gather_id = vo.gather_id;
  return AddClientObj(std::make_unique<Gather>(std::move(out)), "CreateGather");
}

void Scene::DeleteClientObj(std::int64_t obj_id) {
  // An id that is not a client object's is left alone, so this cannot remove what the server put
  // in. It is forgotten before the deletion, so a second call from an OBJ_DELETE listener ends
  // here.
  if (!client_objs_.erase(obj_id)) return;
  DeleteObj(obj_id);
}

// A scene change empties obj_list_ but not client_objs_, so ids whose object is gone are sorted
// out here. Objects standing still are set on their own tile again, walking ones are left to their
// walk, and the result is the number still present.
std::size_t Scene::CheckClientObj() {
  for (auto it = client_objs_.begin(); it != client_objs_.end();) {
    SceneObj* obj = GetObjectByObjId(*it);
    if (!obj) {
      it = client_objs_.erase(it);
      continue;
    }
    if (!obj->IsMoving()) {
      const TilePoint at = obj->GetLogicPos();
      obj->SetLogicPos(at.x, at.y);
    }
    ++it;
  }
  return client_objs_.size();
}

// For objects whose walk was started elsewhere than in OnObjMove. The walk has to be under way
// already: an object that is not moving is not listed.
void Scene::ListMovingObj(std::int64_t obj_id) {
  auto it = obj_list_.find(obj_id);
  if (it == obj_list_.end() || it->second.get() == main_role_) return;
  SceneObj* obj = it->second.get();
  if (!obj->IsMoving() || obj->walk_listed) return;
  obj->walk_listed = true;
  moving_.push_back(obj_id);
}

void Scene::OnSkillResetPos(const SkillResetPosInfo& info) {
  SceneObj* obj = GetObjectByObjId(info.obj_id);
  if (!obj || !IsInMap(info.pos_x, info.pos_y)) {
    Log("Scene:OnSkillResetPos object ", info.obj_id, " to (", info.pos_x, ", ", info.pos_y, ") ignored");
    return;
  }
  auto* c = dynamic_cast<Character*>(obj);
  HandleRenderUnit* stage = HandleRenderUnit::Instance;
  // What is not a character has no actions, and without the stage there is no world position to
  // aim at; both jump to the tile at once. Otherwise the character sprints there over kResetPosMs.
  if (!c || !stage) {
    obj->SetLogicPos(info.pos_x, info.pos_y);
    return;
  }
  c->DoAction(ObjActionKind::Sprint, stage->LogicToWorldXY(info.pos_x, info.pos_y), kResetPosMs);
  // StepActing steps listed ids; without this the sprint would not be advanced by Update.
  ListActingObj(info.obj_id);
}

void Scene::ListActingObj(std::int64_t obj_id) {
  // Keeps an id in the list once, so a second action begun during the first does not step the
  // object twice in a frame.
  if (std::find(acting_.begin(), acting_.end(), obj_id) == acting_.end()) acting_.push_back(obj_id);
}

void Scene::StepActing(double now) {
  if (acting_.empty()) return;
  // An action's end may add or remove objects: the walk goes over a copy of the ids.
  std::vector<std::int64_t> ids;
  // The swap leaves acting_ empty, so it collects the next frame's list: actions that go on and
  // those begun while this walk runs. Ids whose object is gone, or whose action has ended, simply
  // do not come back.
  ids.swap(acting_);
  for (std::int64_t id : ids)
    if (auto* c = dynamic_cast<Character*>(GetObjectByObjId(id)); c && c->UpdateAction(now)) ListActingObj(id);
}

void Scene::ChangeScene(int scene_id) {
  if (scene_id <= 0 || !GameVoManager::Instance || !main_role_) {
    Log("Scene:ChangeScene to ", scene_id, " refused");
    return;
  }
  // Read now, because EnterScene destroys this role object and builds the new one from the record;
  // the role keeps its tile across the change.
  const TilePoint at = main_role_->GetLogicPos();
  // As in OnEnterScene, the objects leave before scene_id_ changes.
  ClearScene();
  prev_scene_id_ = scene_id_;
  scene_id_ = scene_id;
  MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  role.scene_id = scene_id;
  role.pos_x = at.x;
  role.pos_y = at.y;
  GameVoManager::Instance->GetUserVo().scene_id = scene_id;
  Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, scene_id_);
  EnterScene();
  Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}

void Scene::FlyToPos(int x, int y, int scene_id) {
  // Works within the current scene; another scene's id or a tile outside the map is ignored
  // without a log line.
  if (!main_role_ || scene_id != scene_id_ || !IsInMap(x, y)) return;
  main_role_->ClearPathInfo();
  main_role_->SetLogicPos(x, y);
  // The role already stands on the new tile when the request goes out; nothing here waits for an
  // answer.
  SendMoveReq(x, y, main_role_->GetDirNumber());
}
