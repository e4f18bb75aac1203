#pragma once
// A scene object with HP: it can die (its HP falls to 0 or less) and come back. The server's
// combat messages drive its actions (a queue: the current one, then the main actions queued
// after it), its hit reactions and its buffs; all of it is recorded for headless tests.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/obj/obj_action.h"
#include "game/scene/obj/scene_obj.h"

class Character : public SceneObj {
 public:
  using SceneObj::SceneObj;
  // Spell and Atk last this long when they give no length.
  static constexpr double kStrikeMs = 600;

  bool IsDead() const override { return GetHp() <= 0; }
  // The body lies down and fades while dead.
  void ShowDead(bool dead);
  bool IsShownDead() const { return shown_dead_; }

  // ---- actions ----
  // Queued after the current action (and the ones queued before).
  void AppendMainAction(int kind, std::pair<int, int> param, int sound_id, int dir);
  void AppendMainAction(const ObjAction& action);
  // Starts at once, replacing the current action; `duration` in milliseconds.
  void DoAction(int kind, engine::Vec2 dest, double duration);
  // Drops the current and queued actions; `stand` puts it back to standing.
  void BreakAllAction(bool stand = true);
  // Dead while dead, else the current action's kind.
  int GetCurActionKind() const;
  const ObjAction& GetCurAction() const { return cur_; }
  std::size_t QueuedActionCount() const { return queue_.size(); }
  // The kinds it took, oldest first (the latest kRecordSize).
  const std::deque<int>& GetActionRecord() const { return action_record_; }
  // Advances the current action to the client time `now`; false once it stands idle.
  bool UpdateAction(double now);

  // The server's tile of the object (a cell key), ahead of where it is drawn.
  void SetServerPosHandle(PosHandle h) { server_pos_handle_ = h; }
  PosHandle GetServerPosHandle() const { return server_pos_handle_; }

  // ---- hits ----
  void DoSecondHit() { ++second_hits_; }
  int GetSecondHitCount() const { return second_hits_; }
  void OnBeHit(std::int64_t attacker_id);
  // The attackers' ids of every hit it took, oldest first (the latest kRecordSize).
  const std::deque<std::int64_t>& GetHitRecord() const { return hit_record_; }
  void CheckMianYi() { ++mianyi_checks_; }
  int GetMianYiCheckCount() const { return mianyi_checks_; }

  // ---- buffs ----
  // A buff of the same type and group is replaced.
  void AddBuff(const BuffRecord& buff);
  void DelBuff(int buff_type, int buff_group);
  void DelBuffByType(int buff_type);
  const std::vector<BuffRecord>& GetBuffList() const { return buff_list_; }
  // How many buff groups it shows (one icon each).
  int GetBuffGroupCount() const;

  // Values features keep on the object by name ("pet_obj_id"); 0 when never set.
  void SetNamedValue(const std::string& name, std::int64_t value) { named_values_[name] = value; }
  std::int64_t GetNamedValue(const std::string& name) const;

 protected:
  // The hit landed on this character (after it was recorded).
  virtual void OnHit(std::int64_t) {}

 private:
  void StartAction(ObjAction action, double now);
  void RecordKind(int kind);

  bool shown_dead_ = false;
  ObjAction cur_;
  double cur_start_ = 0;
  engine::Vec2 sprint_from_;
  std::deque<ObjAction> queue_;
  std::deque<int> action_record_;
  PosHandle server_pos_handle_ = -1;
  int second_hits_ = 0;
  int mianyi_checks_ = 0;
  std::deque<std::int64_t> hit_record_;
  std::vector<BuffRecord> buff_list_;
  std::map<std::string, std::int64_t> named_values_;

 public:
  // ---- staged by the client (story actors) ----
  void DoStand() override;
  // A strike at a target's tile: it turns there and attacks (a skill other than the common
  // attack casts); the scene steps the action.
  void DoAttack(int skill_id, int x, int y, std::int64_t target_id, int target_type);
  std::int64_t GetLastAttackTarget() const { return last_attack_target_; }
  // The HP change of a blow shown over it through the combat text (when `show`), and the hit
  // recorded against the attacker.
  void DoHpChange(int attack_key, int skill_id, std::int64_t real_blood, std::int64_t blood, int fight_type,
                  std::int64_t attacker_id, bool show);
  // Rising into the air and back; each is refused (false) when it is already there.
  bool StartFlyingUp();
  bool StartFlyingDown();
  bool IsFlying() const { return flying_; }

 private:
  std::int64_t last_attack_target_ = 0;
  bool flying_ = false;
};
