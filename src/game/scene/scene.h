#pragma once
// The scene controller: the scene the main role stands in (its map, ground, music, the map area
// under the role) and the objects the server shows around it, kept by object id. The first scene
// is entered from SCMainRoleInfo under the login's loading screen; later ones from SCEnterScene
// without one. Every change runs the same steps: SCENE_LOADING_STATE_ENTER, the map and the main
// role built, then on SCENE_LOADING_STATE_QUIT (the loading screen's, or the scene's own when
// there is none) the camera on the role, the music and SCENE_CHANGE_COMPLETE.
//
// Lookups return pointers valid only within the current call; keep the object id instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ground_layer.h"
#include "core/map_zone_type.h"
#include "game/common/base_controller.h"
#include "game/common/game_vo_manager.h"
#include "game/scene/obj/gather.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/obj/monster.h"
#include "game/scene/obj/npc.h"
#include "game/scene/obj/role.h"
#include "game/scene/obj/sprite_obj.h"
#include "game/scene/path_finder.h"
#include "game/scene/scene_logic.h"
#include "runtime/runner.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "scene.pb.h"

class Scene : public BaseController, public RunObj, public Singleton<Scene, SingletonPolicy::ReplaceFirst> {
 public:
  Scene();
  ~Scene() override;

  static constexpr std::string_view kTwiceText = "[Scene]:Attempt to create singleton twice!";
  // The name of the ground node in GRQ_GROUND.
  static constexpr const char* kGroundNodeName = "scene_ground";
  // Objects the client makes itself take ids from -1 downwards; the server's are above 0.
  static constexpr std::int64_t kFirstClientObjId = -1;

  // The map area under the main role: its name and MapAreaAttribute set (empty outside areas).
  struct AreaInfo {
    std::string name;
    std::set<int> attr_t;
    bool operator==(const AreaInfo&) const = default;
  };

  void OnMainRoleInfo(const SCMainRoleInfo& msg);
  void OnEnterScene(const SCEnterScene& msg);
  void OnObjEnter(const SCObjEnter& msg);
  void OnObjLeave(const SCObjLeave& msg);
  void OnObjMove(const SCObjMove& msg);
  void OnObjAttrChange(const SCObjAttrChange& msg);
  void OnObjAscriptionChange(const SCObjAscriptionChange& msg);
  void OnMainRolePosReset(const SCMainRolePosReset& msg);
  void OnAreaEffect(const SCAreaEffect& msg);

  int GetSceneId() const { return scene_id_; }
  int GetPrevSceneId() const { return prev_scene_id_; }
  // From the scene list; "" and 0 for a scene without a row.
  std::string GetSceneName() const;
  int GetSceneType() const;
  // The current scene is of the land war's scene type.
  bool IsZongHengDaLuScene() const;
  const AreaInfo& GetCurAreaInfo() const { return cur_area_; }
  // True when the main role stands in a safe area (the name is the callers': they ask it to
  // know whether the PK rules of the safe area hold).
  bool IsPkArea() const;
  // The current scene's row of SceneForClientConfig: revives on the spot as an activity scene
  // (activityRelive), and a death there opens no revive window (isNotOpenFuhuoView).
  bool IsActivityReliveScene() const;
  bool IsNotOpenFuhuoViewScene() const;

  // The role of the player, or null before the first scene.
  MainRole* GetMainRole() const { return main_role_; }
  GroundLayer* GetGround() const { return ground_.get(); }
  SceneObj* GetObjectByObjId(std::int64_t obj_id) const;
  // Other players and the main role.
  Role* GetRoleByObjId(std::int64_t obj_id) const;
  Role* GetRoleByName(std::string_view name) const;
  // Other players, without the main role.
  std::vector<Role*> GetRoleList() const;
  std::vector<Monster*> GetMonsterList() const;
  std::vector<Npc*> GetNpcList() const;
  std::vector<SceneObj*> GetObjListByType(int type) const;
  std::size_t GetObjCount() const { return obj_list_.size(); }
  // A fresh id for an object the client makes (story actors, markers).
  std::int64_t GetClientObjId() { return next_client_obj_id_--; }
  // Removes the object (never the main role): OBJ_DELETE, its node goes at the end of the frame.
  void DeleteObj(std::int64_t obj_id);
  // Removes every object but the main role.
  void ClearScene();

  // The camera's scale moves to `scale` over `seconds` (at once for 0 or less).
  void SetSceneCameraScaleTo(double scale, double seconds);
  // The view shakes by up to `strength` pixels for `seconds`.
  void DoShake(double seconds, double strength);
  bool IsShaking() const { return shake_left_ > 0; }
  // Hides (true) or shows the bodies of the other players; their names stay.
  void SetIsPingbiOtherRole(bool flag);

  // The server's area effects: effect area indexes, and the ring ranges with their kind.
  std::vector<int> area_effect_indexs;
  std::vector<int> eat_chicken_range_list;
  int eat_chicken_range_type = 0;
  int check_all_hide_range = 0;
  bool is_check_all_hide = false;
  bool is_pingbi_other_role = false;

  void CommonSwitchTransmitSceneReq(int tele_id);
  void QuitActiveFubenReq(int kind);
  void FbActFetchAwardReq(int rate);
  // The quick teleport; tasks send the same message with their own fly type.
  static constexpr int kSceneFlyType = 0;
  void SendQuicklyTransportReq(int fly_id, int fly_type = kSceneFlyType);
  void SendWorldEventObjTouch(std::int64_t obj_id);
  // The main role steps onto the tile.
  void SendMoveReq(int x, int y, int dir);
  // The main role's path search; its buffers outlive scene changes.
  PathFinder& GetPathFinder() { return path_finder_; }

  // The ground picture of a scene's map art (its scene-list res_id, 101 without a row).
  static std::string GroundPicture(int scene_id, bool blocked);
  // The scene's background music id from the sound table; nothing without a row.
  static std::optional<int> SceneMusicId(int scene_id);

  // While a cut-scene plays the player's touches are held back.
  bool GetIsLimitUserInput() const { return SceneLogic::GetIsLimitUserInput(); }
  void SetIsLimitUserInput(bool flag) { SceneLogic::SetIsLimitUserInput(flag); }
  // The current scene's row of SceneForClientConfig forbids mounts (isNotRide).
  bool IsNotRide() const;

  // Who the main role may pick (scene_select.cpp). Friends: the role itself, its team and its
  // guild; enemies: live monsters, every gather, and players and pets the attack mode lets it
  // select.
  bool IsFriend(const SceneObj& obj) const;
  bool IsEnemy(const SceneObj& obj) const;
  bool IsCanSelecetByMode(const SceneObj& obj) const;
  // Drops lying in the scene that the role may pick up.
  struct FallItemInfo {
    std::int64_t obj_id = 0;
    TilePoint logic_pos;
  };
  std::vector<FallItemInfo> fall_item_list;
  // The drop nearest (in tiles, the larger of both axes) to either of the two tiles.
  std::optional<FallItemInfo> SelectMinRemindFallItem(int x, int y, int x2, int y2) const;

  // Walks the moving objects, the camera's scale and shake.
  void Update(double now, double elapsed) override;

  // The map area under the main role keeps equipment, or luck, on a death there.
  bool IsNoDropEquipArea() const { return cur_area_.attr_t.count(MapAreaAttribute::aaNoDropEquip) > 0; }
  bool IsNotDropLuck() const { return cur_area_.attr_t.count(MapAreaAttribute::aaNotDropLuck) > 0; }

 private:
  void EnterScene();
  void LeaveScene();
  void OnLoadingQuit();
  void OnMainRoleAttr(int key, std::int64_t value, std::int64_t old_value);
  void UpdateArea();
  void FollowMainRole(double x, double y);
  void ApplyView();
  // A tile of the current map (any tile a position handle can name when no map is loaded).
  bool IsInMap(int x, int y) const;
  // The id is a server object's and not the main role's (logged when not).
  bool IsServerObjId(std::int64_t obj_id, const char* what) const;
  SceneObj* Add(std::unique_ptr<SceneObj> obj);
  // The objects of a kind; T is that kind's class (SceneObj for any).
  template <class T>
  std::vector<T*> ListOf(int type) const;
  void ApplyObjAttr(std::int64_t obj_id, int key, std::int64_t value);

  int scene_id_ = 0;
  int prev_scene_id_ = 0;
  std::int64_t main_role_obj_id_ = 0;
  bool is_loading_ = false;
  bool delay_reqs_run_ = false;
  std::unordered_map<std::int64_t, std::unique_ptr<SceneObj>> obj_list_;
  MainRole* main_role_ = nullptr;
  std::vector<std::int64_t> moving_;  // ids of the objects walking
  std::vector<std::int64_t> walk_scratch_;
  std::int64_t next_client_obj_id_ = kFirstClientObjId;
  engine::RefPtr<GroundLayer> ground_;
  AreaInfo cur_area_;
  ScopedNotify role_attr_token_;
  PathFinder path_finder_;

  engine::Vec2 view_centre_;  // on the main role
  double scale_from_ = 1, scale_to_ = 1, scale_seconds_ = 0, scale_elapsed_ = 0;
  bool scaling_ = false;
  double shake_left_ = 0, shake_strength_ = 0, shake_time_ = 0;

 public:
  // ---- objects the client makes (story actors) ----
  // Each takes a record whose obj_id came from GetClientObjId (any other id is refused, null)
  // and a tile of the map; the object enters like a server's and is remembered as the client's.
  Role* CreateRole(const RoleVo& vo);
  Monster* CreateMonster(const MonsterVo& vo);
  Npc* CreateNpc(const NpcVo& vo);
  SpriteObj* CreateSpriteObj(const SpriteObjVo& vo);
  Gather* CreateGather(const GatherVo& vo);
  // Forgets a client object, deleting it when it is still there.
  void DeleteClientObj(std::int64_t obj_id);
  // After a camera or scene change: forgets the client objects the scene no longer holds and
  // draws the others on their tiles again; gives how many it still holds.
  std::size_t CheckClientObj();
  const std::set<std::int64_t>& GetClientObjIds() const { return client_objs_; }
  const std::unordered_map<std::int64_t, std::unique_ptr<SceneObj>>& GetObjList() const { return obj_list_; }
  // The scene's per-frame walk steps the object (after a walk started outside a server move).
  void ListMovingObj(std::int64_t obj_id);
  // The scene's per-frame update steps the character's actions until it stands (actions the
  // client starts itself; the combat messages' actions are stepped by their controller).
  void ListActingObj(std::int64_t obj_id);
  // A skill's position reset as the server would send it: a character charges to the tile, any
  // other object stands there at once. Ids the scene does not hold and tiles off the map do nothing.
  struct SkillResetPosInfo {
    std::int64_t obj_id = 0;
    int skill_id = 0;
    int reset_pos_type = 0;
    int pos_x = 0;
    int pos_y = 0;
  };
  static constexpr double kResetPosMs = 200;
  void OnSkillResetPos(const SkillResetPosInfo& info);
  // Enters another scene on the client alone, the main role on its own tile; ids of 0 or less
  // are refused.
  void ChangeScene(int scene_id);
  // Puts the main role on a tile of the current scene at once and tells the server; nothing for
  // another scene or a tile off the map.
  void FlyToPos(int x, int y, int scene_id);
  // The world-event objects of the scene by id. This client mirrors no such kind yet, so the
  // list is empty.
  std::vector<std::int64_t> GetEventlist() const { return {}; }

 private:
  template <class T>
  T* AddClientObj(std::unique_ptr<T> obj, const char* what);
  void StepActing(double now);
  std::set<std::int64_t> client_objs_;
  std::vector<std::int64_t> acting_;
};
