#pragma once
// Combat in the scene: turns the server's combat messages into actions, hit reactions, buffs
// and floating texts over the targets, and sends the skill, near-attack and gather requests.
// The server decides every hit and amount; the client only splits the cut share off for show.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight.pb.h"
#include "game/common/base_controller.h"
#include "game/fight/fight_data.h"
#include "runtime/runner.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class Character;
class SceneObj;

class FightCtrl : public BaseController, public RunObj, public Singleton<FightCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FightCtrl]:Attempt to create singleton twice!";
  // The third hit of a triple hit follows the second this much later.
  static constexpr double kThirdHitDelay = 0.02;
  // A charge lasts at least this long (milliseconds).
  static constexpr double kMinChargeMs = 330;
  // The compose track whose level gives the cut share, and the cut attribute's type.
  static constexpr int kCutTrackEntry = 2;
  static constexpr int kCutAttrType = 43;
  static constexpr int kQiegeSound = 1013;
  static constexpr double kQiegeShakeSeconds = 0.3;
  static constexpr double kQiegeShakeStrength = 3;

  FightCtrl();
  ~FightCtrl() override;

  FightData& Data() { return *data_; }

  // Plain senders: no instance of the controller is needed, only a connection.
  // A skill at an object (0: none) or a tile; it then waits as a server action and cools down.
  static void SendPerformSkillReq(int skill_id, std::int64_t obj_id, int x, int y, int dir);
  static void SendNearAttackReq(std::int64_t obj_id);
  static void SendCollectReq(std::int64_t target_id, int x, int y, int dir);

  void OnPerformSkill(const SCPerformSkill& msg);
  void OnEntityBeHit(const SCEntityBeHit& msg);
  void OnChangeDir(const SCChangeDir& msg);
  void OnNearAtk(const SCNearAtk& msg);
  void OnChongFeng(const SCChongFeng& msg);
  void OnChangeDoubleHitCD(const SCChangeDoubleHitCD& msg);
  void OnPetChangeAtkType(const SCPetChangeAtkType& msg);
  void OnHitFly(const SCHitFly& msg);
  void OnFindTargetSound(const SCFindTargetSound& msg);
  void OnDogDie(const SCDogDie& msg);
  void OnChongFeng2(const SCChongFeng2& msg);
  void OnSuckBloodAtk(const SCSuckBloodAtk& msg);
  void OnAddBuff(const SCAddBuff& msg);
  void OnDelBuff(const SCDelBuff& msg);
  void OnDelBuffByType(const SCDelBuffByType& msg);
  void OnAttackOutput(const SCAttackOutput& msg);
  void OnCollectingPer(const SCCollectingPer& msg);
  void OnBeAttacked(const SCBeAttacked& msg);

  // The cut share of the main role's normal hits (0 before the compose track's data).
  static std::int64_t GetCutAmount();
  bool HasPendingThirdHit() const;

  // Advances the actions of the characters the messages set going.
  void Update(double now, double elapsed) override;

 private:
  // The character of that id, or null (the id logged once) for another kind.
  static Character* FindCharacter(std::int64_t obj_id);
  void QueueAction(std::int64_t obj_id, int kind, std::pair<int, int> param, int sound_id, int dir);
  void Acting(std::int64_t obj_id);
  void ShowHitText(SceneObj& target, std::int64_t value, int atk_type, bool hit_me);
  void CounterAttack(std::int64_t attacker_id, bool fighting);

  std::unique_ptr<FightData> data_ = std::make_unique<FightData>();
  TimerHandle third_hit_;
  std::vector<std::int64_t> acting_;
};
