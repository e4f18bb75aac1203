#pragma once
// The player's own role: its record is the main-role record of GameVoManager (attributes through
// RoleData), its node is "scene_main_role". It walks where a feature sends it (LeaveFor: the
// shortest walk over open tiles, one CSMoveReq per tile), and keeps the player's switches
// (auto-fight, auto-escort) and selection.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/scene/obj/role.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"

struct MainRoleVo;

// What the main role does once a walk arrives; the actions come with the features that use them.
namespace MoveEndType {
inline constexpr int None = 0;
inline constexpr int NpcTask = 1;
inline constexpr int FightByMonsterId = 2;
inline constexpr int FightByMonsterIdAutoFight = 3;
inline constexpr int AutoEscort = 4;
inline constexpr int MovetoCrossServiceEscort = 5;
inline constexpr int PickItemAutoFight = 6;
inline constexpr int MovetoCrossService3v3 = 7;
inline constexpr int CollectById = 8;
inline constexpr int AiMining = 9;
inline constexpr int Fight = 10;
// Walks to a monster and attacks it on arrival, leaving auto-fight off.
inline constexpr int FightByMonsterIdNotAutoFight = 11;
}  // namespace MoveEndType

// What the current path leads to: the task whose target it walks to (absent for other paths).
struct PathActionInfo {
  std::optional<int> task_id;
};

class MainRole final : public Role {
 public:
  static constexpr const char* kNodeName = "scene_main_role";
  static constexpr int kStandDir = ObjDir::Down;  // facing the viewer
  static constexpr double kMoveSpeed = 5;         // tiles a second

  // Standing on the record's tile; `obj_id` is its id among the scene's objects.
  MainRole(std::int64_t obj_id, const MainRoleVo& vo);

  // The main-role record (null without GameVoManager).
  MainRoleVo* GetVo() const;
  const std::string& GetName() const override;
  std::int64_t GetAttr(int key) const override;
  // Through RoleData, which notifies.
  void SetAttr(int key, std::int64_t value) override;

  // Walks to the tile of the current scene, ending within `range` tiles of it; false (nothing
  // changes) for another scene, a tile outside the map, a blocked tile or one it cannot reach.
  bool LeaveFor(int scene_id, int x, int y, int end_type = MoveEndType::None, std::int64_t target = 0, int range = 0);
  bool GetIsPathing() const { return IsMoving(); }
  // World positions of the current walk's tiles and the index of the one being walked to.
  const std::vector<engine::Vec2>& GetPathPosList() const { return path_pos_list_; }
  int GetPathPosIndex() const { return path_pos_index_; }
  // Stops the walk on the tile being stepped onto and forgets it.
  void ClearPathInfo();
  int GetMoveEndType() const { return move_end_type_; }
  std::int64_t GetMoveEndTarget() const { return move_end_target_; }

  void SetIsAutoFight(bool flag);
  bool GetIsAutoFight() const { return is_auto_fight_; }
  // The auto-fight buttons' toggle: turning it on first picks the nearest auto point.
  void ToggleAutoFight();
  void SetIsAutoEscort(bool flag);
  bool GetIsAutoEscort() const { return is_auto_escort_; }
  bool GetMiningState() const { return mining_state_; }
  bool GetIsAutoXunBao() const { return is_auto_xunbao_; }
  void SetIsAutoXunBao(bool flag) { is_auto_xunbao_ = flag; }
  // The next LeaveFor walks to this task's target; any other walk leads to no task.
  void SetNextPathTask(int task_id) { next_path_task_ = task_id; }
  PathActionInfo path_action_info;

  // Walking by the stick or the arrow keys: while either mode is on, the role steps tile by
  // tile in that mode's direction (0 up, clockwise to 7); the stick wins when both are on.
  void SetIsJoyStickMove(bool flag);
  bool GetIsJoyStickMove() const { return is_joystick_move_; }
  void SetJoyStickDir(int dir);
  int GetJoyStickDir() const { return joystick_dir_; }
  void SetIsKeyPressMove(bool flag);
  bool GetIsKeyPressMove() const { return is_key_press_move_; }
  void SetKeyPressDir(int dir);
  int GetKeyPressDir() const { return key_press_dir_; }
  // A player's move ends the wait between two attacks.
  void CheckBreakAtkWait();
  bool IsAtkWait() const { return atk_wait_; }
  void SetAtkWait(bool flag) { atk_wait_ = flag; }

  // The buff groups the HUD shows (groups of the role record's buffs with an icon), in the order
  // of arrival.
  std::vector<int> GetFilterBuffGroupIds() const;

  // Selects the object of that id (0: none) and fires BE_SELECT with it; an id the scene does
  // not hold selects nothing. `extra` is kept for the combat code with the attack it asks for.
  void DoSelectSceneObj(std::int64_t obj_id, bool attack = false, bool extra = false);
  std::int64_t CurrentSelectObj = 0;
  bool select_for_attack = false;
  bool select_extra = false;

  // Fighting lasts this long after the role struck or was struck.
  static constexpr double kFightingSeconds = 5;
  // The role struck (it is struck through OnBeHit).
  void MarkFighting() { last_fight_time_ = Status::NowTime; }
  bool GetIsFighting() const { return last_fight_time_ >= 0 && Status::NowTime - last_fight_time_ < kFightingSeconds; }
  // Not walking and doing nothing else.
  bool IsStand() const { return !IsMoving() && GetCurActionKind() == ObjActionKind::Stand; }

  // Combat side (main_role_fight.cpp). The skill the next attack uses; a skill aimed at no
  // target (SELF, AREA, NONE) is cast on the next frame.
  static constexpr int kDefaultSkillId = 1;   // the common attack of every job
  static constexpr int kAtkSearchRange = 12;  // tiles around the role where a target is looked for
  void SetPrepareSkill(int skill_id);
  int GetPrepareSkill() const { return prepare_skill_id_; }
  int GetDefaultSkill() const { return kDefaultSkillId; }
  // The selected object when it may be attacked, else the nearest enemy within range; null when
  // none.
  SceneObj* GetCanAtkTarget() const;
  // The tile auto-fight starts from: the nearest live monster's, else the role's own.
  TilePoint CalNearAutoPoint();
  std::optional<TilePoint> GetAutoPoint() const { return auto_point_; }
  // Its buffs by group (one HUD icon each), groups in the order their first buff came.
  std::vector<std::vector<BuffRecord>> GetFilterBuffGroupList() const;
  // Whether any of those groups holds a buff of this type.
  bool HasFilterBuff(int buff_type) const;
  // The short ring around the role that a selection with no candidate shows.
  void PlaySlectAreaEffect(const std::string& image_path);
  const std::string& GetSlectAreaEffect() const { return select_area_effect_; }

 protected:
  COLOR3B NameColour() const override { return COLOR3B::GREEN; }
  void AddPosRef(PosHandle h) override;
  void ReleasePosRef(PosHandle h) override;
  void OnTileChanged() override;
  void OnRealPosChanged() override;
  void OnArrived() override;
  void OnWalkStopped() override;
  void OnHit(std::int64_t) override;

 private:
  std::vector<engine::Vec2> path_pos_list_;
  int path_pos_index_ = 0;
  int move_end_type_ = MoveEndType::None;
  std::int64_t move_end_target_ = 0;
  bool is_auto_fight_ = false;
  bool is_auto_escort_ = false;
  bool mining_state_ = false;
  bool is_auto_xunbao_ = false;
  std::optional<int> next_path_task_;
  double last_fight_time_ = -1;

  void CastPreparedSkill();
  int prepare_skill_id_ = 0;
  TimerHandle cast_timer_;
  std::optional<TilePoint> auto_point_;
  std::string select_area_effect_;
  engine::RefPtr<engine::Node> select_area_node_;
  // The tile-by-tile walk of the stick and the keys.
  void StepByDir();
  bool is_joystick_move_ = false;
  bool is_key_press_move_ = false;
  int joystick_dir_ = 0;
  int key_press_dir_ = 0;
  bool atk_wait_ = false;

 public:
  // ---- staged by the client (story) ----
  RoleAppearance& GetAppearance() override;
  int& GetMountAppeId() override;
  // Stops what the role does: its walk, its actions and auto-fight.
  void ChangeToCommonState();
  // The world point the camera follows on the role.
  engine::Vec2 GetViewCenterPos() const;
  // Walks to the tile (within `range`) and calls `on_arrive` once there, at once when it stands
  // there already; a walk cut short or another walk drops the call. False when it cannot go.
  bool DoMoveOperate(TilePoint to, int range, std::function<void()> on_arrive);
  // The year-monster boss event opened or closed; the scene shows nothing of it yet.
  void checkIsYearMonsterOpen();

 private:
  std::function<void()> move_operate_cb_;
  RoleAppearance fallback_appearance_;
  int fallback_mount_appeid_ = 0;
};
