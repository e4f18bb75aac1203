/*
 * Turns the server's fight messages into character actions, floating hit texts, buffs and sounds,
 * and sends the player's skill, near attack and gather requests. Skill, attack, turn and charge
 * messages put actions on a Character and note its id in acting_; Update then advances those
 * characters until they have nothing left to do. A hit takes a separate path: it makes the
 * attacker repeat its blow if needed, notifies the target, shows the text and may end in
 * CounterAttack. Objects are kept by id and looked up again at use, because they can leave the
 * scene between steps.
 */
#include "game/fight/fight_ctrl.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/setting_event_type.h"
#include "game/common/obj_attr.h"
#include "game/compose/artifact/artifact_equip_tip.h"
#include "game/compose/compose_data.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/fight/atk_type.h"
#include "game/fight/fight_text.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"
#include "runtime/runner.h"

namespace {

// PEACE of the attack modes: no counter-attack in it.
constexpr std::int64_t kAttackModePeace = 0;

// Directions run from 0 to ObjDir::Count - 1; a message with another value is dropped before it
// reaches a character.
bool IsDir(int dir) { return dir >= 0 && dir < ObjDir::Count; }

// Minus the hurt value; the most negative number has no opposite, so it stays the largest.
std::int64_t Negate(std::int64_t v) {
  return v == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -v;
}

// Replaces a type outside the ATK_TYPE range with NORMAL, so later code can rely on a known
// number. With Count at 20, type 25 becomes 0. The log key contains the number, so each unknown
// type is logged once rather than on every hit.
int KnownType(int atk_type) {
  if (ATK_TYPE::IsKnown(atk_type)) return atk_type;
  if (engine::logging::FirstTime("FightCtrl atk_type " + std::to_string(atk_type)))
    Log("FightCtrl: unknown atk_type ", atk_type, " shown as NORMAL");
  return ATK_TYPE::NORMAL;
}

}  // namespace

FightCtrl::FightCtrl() {
  if (Instance != this) return;  // an inert second instance registers nothing
  REGISTER_PROTOCOL(SCPerformSkill, OnPerformSkill);
  REGISTER_PROTOCOL(SCEntityBeHit, OnEntityBeHit);
  REGISTER_PROTOCOL(SCChangeDir, OnChangeDir);
  REGISTER_PROTOCOL(SCNearAtk, OnNearAtk);
  REGISTER_PROTOCOL(SCChongFeng, OnChongFeng);
  REGISTER_PROTOCOL(SCChangeDoubleHitCD, OnChangeDoubleHitCD);
  REGISTER_PROTOCOL(SCPetChangeAtkType, OnPetChangeAtkType);
  REGISTER_PROTOCOL(SCHitFly, OnHitFly);
  REGISTER_PROTOCOL(SCFindTargetSound, OnFindTargetSound);
  REGISTER_PROTOCOL(SCDogDie, OnDogDie);
  REGISTER_PROTOCOL(SCChongFeng2, OnChongFeng2);
  REGISTER_PROTOCOL(SCSuckBloodAtk, OnSuckBloodAtk);
  REGISTER_PROTOCOL(SCAddBuff, OnAddBuff);
  REGISTER_PROTOCOL(SCDelBuff, OnDelBuff);
  REGISTER_PROTOCOL(SCDelBuffByType, OnDelBuffByType);
  REGISTER_PROTOCOL(SCAttackOutput, OnAttackOutput);
  REGISTER_PROTOCOL(SCCollectingPer, OnCollectingPer);
  REGISTER_PROTOCOL(SCBeAttacked, OnBeAttacked);
  // Registration with the runner is what drives Update, and with it the queued actions.
  Runner::AddRunObj(this);
}

FightCtrl::~FightCtrl() = default;

// ---- requests ----

void FightCtrl::SendPerformSkillReq(int skill_id, std::int64_t obj_id, int x, int y, int dir) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSUseSkillReq>();
  req.set_skill_id(skill_id);
  req.set_obj_id(obj_id);
  req.set_pos_x(x);
  req.set_pos_y(y);
  req.set_dir(dir);
  Instance->SendProtocol(req);
  // The role and skill models are told after the request has been handed over, and each is skipped
  // if it does not exist.
  if (RoleCtrl::Instance) RoleCtrl::Instance->PushServerAction(ServerActionType::Skill, skill_id);
  if (SkillData::Instance) SkillData::Instance->OnUseSkill(skill_id);
}

void FightCtrl::SendNearAttackReq(std::int64_t obj_id) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSNearAttackReq>();
  req.set_obj_id(obj_id);
  Instance->SendProtocol(req);
}

void FightCtrl::SendCollectReq(std::int64_t target_id, int x, int y, int dir) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSCollectingReq>();
  req.set_target_id(target_id);
  req.set_pos_x(x);
  req.set_pos_y(y);
  req.set_dir(dir);
  Instance->SendProtocol(req);
}

// ---- actions ----

Character* FightCtrl::FindCharacter(std::int64_t obj_id) {
  SceneObj* obj = Scene::Instance ? Scene::Instance->GetObjectByObjId(obj_id) : nullptr;
  // Gives null both for an id the scene lacks and for an object that is not a Character, so
  // callers need a single check.
  return dynamic_cast<Character*>(obj);
}

// Keeps each id in acting_ once, so that Update advances a character a single time per pass
// however many actions were queued for it.
void FightCtrl::Acting(std::int64_t obj_id) {
  if (std::find(acting_.begin(), acting_.end(), obj_id) == acting_.end()) acting_.push_back(obj_id);
}

// Shared by skills and near attacks. A bad direction, an unknown object or the main role leaves
// everything untouched.
void FightCtrl::QueueAction(std::int64_t obj_id, int kind, std::pair<int, int> param, int sound_id, int dir) {
  if (!IsDir(dir)) return;
  Character* c = FindCharacter(obj_id);
  // Server messages about the main role's own skills and attacks add no action here; turns and
  // charges do not pass through this filter.
  if (!c || c->GetType() == SceneObjType::MainRole) return;
  c->AppendMainAction(kind, param, sound_id, dir);
  Acting(obj_id);
}

void FightCtrl::Update(double now, double) {
  // Actions may remove objects; each id is looked up again.
  std::erase_if(acting_, [now](std::int64_t id) {
    Character* c = FindCharacter(id);
    // An id leaves the list when its object is gone or UpdateAction reports false; a later message
    // adds it again through Acting.
    return !c || !c->UpdateAction(now);
  });
}

void FightCtrl::OnPerformSkill(const SCPerformSkill& msg) {
  QueueAction(msg.obj_id(), ObjActionKind::Spell, {msg.skill_id(), msg.skill_level()}, msg.sound_id(), msg.dir());
}

void FightCtrl::OnNearAtk(const SCNearAtk& msg) {
  // A near attack has no skill id, so 0 takes the place that OnPerformSkill fills with one.
  QueueAction(msg.obj_id(), ObjActionKind::Atk, {0, msg.skill_level()}, msg.sound_id(), msg.dir());
}

// Does not go through QueueAction, because a turn sent by the server applies to the main role as
// well.
void FightCtrl::OnChangeDir(const SCChangeDir& msg) {
  if (!IsDir(msg.dir())) return;
  Character* c = FindCharacter(msg.obj_id());
  if (!c) return;
  c->AppendMainAction(ObjActionKind::Dir, {0, 0}, 0, msg.dir());
  Acting(msg.obj_id());
}

// Moves a character to a target tile as a sprint whose duration depends on the distance. A target
// off the map is dropped before the character's server position is touched.
void FightCtrl::OnChongFeng2(const SCChongFeng2& msg) {
  Character* c = FindCharacter(msg.obj_id());
  const HandleRenderUnit* stage = HandleRenderUnit::Instance;
  if (!c || !stage) return;
  const int tx = msg.target_pos_x(), ty = msg.target_pos_y();
  const int w = stage->GetLogicWidth(), h = stage->GetLogicHeight();
  // A width or height of 0 switches off that upper bound, while negative coordinates are refused
  // in either case.
  if (tx < 0 || ty < 0 || (w > 0 && tx >= w) || (h > 0 && ty >= h)) {
    Log("FightCtrl: a charge of ", msg.obj_id(), " to (", tx, ", ", ty, ") off the map; dropped");
    return;
  }
  c->SetServerPosHandle(HandleRenderUnit::MakePosHandle(tx, ty));
  const TilePoint at = c->GetLogicPos();
  // The distance is the larger of the two axis differences, so a diagonal tile costs as much as a
  // straight one. From (10, 10) to (13, 18) it is 8, and an interval of 50 gives a duration of
  // 400.
  const double distance = std::max(std::abs(static_cast<double>(tx) - at.x), std::abs(static_cast<double>(ty) - at.y));
  double duration = distance * msg.interval();
  // A charge to the tile the character already stands on has distance 0; the floor keeps its
  // duration from being 0.
  if (duration <= kMinChargeMs) duration = kMinChargeMs;
  const engine::Vec2 dest = stage->LogicToWorldXY(tx, ty);
  // The first charge interrupts whatever the character is doing and starts at once. One that
  // arrives during a sprint is appended instead, so the running sprint finishes before the next
  // begins.
  if (c->GetCurActionKind() != ObjActionKind::Sprint) {
    c->BreakAllAction(true);
    c->DoAction(ObjActionKind::Sprint, dest, duration);
  } else {
    ObjAction sprint;
    sprint.kind = ObjActionKind::Sprint;
    sprint.dest = dest;
    sprint.duration = duration;
    c->AppendMainAction(sprint);
  }
  Acting(msg.obj_id());
}

// ---- hits ----

std::int64_t FightCtrl::GetCutAmount() {
  const ComposeData* compose = ComposeData::Instance;
  if (!compose) return 0;
  // kCutTrackEntry counts from 1, the Type array from 0.
  const auto state = compose->GetComposeDataByType(ComposeData::Type[kCutTrackEntry - 1]);
  if (!state) return 0;
  // Step 0 is looked up as step 1.
  const int step = state->step == 0 ? 1 : state->step;
  std::vector<ComposeAttr> copy =
      ComposeData::GetLvPropertyAttrs(ComposeData::Type[kCutTrackEntry - 1], step, state->star);
  std::vector<ComposeAttr> removed = ArtifactEquipTip::DelAddAttr(copy);
  const MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  // Tests the lowest bit alone: an attribute of 5 passes and 4 does not. The removed attributes
  // are applied again only when it is set.
  if (role && (role->GetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME) & 1)) ArtifactEquipTip::PlusAddAttr(removed, copy);
  for (const ComposeAttr& a : copy) {
    if (a.type == kCutAttrType) return a.value;
  }
  return 0;
}

void FightCtrl::ShowHitText(SceneObj& target, std::int64_t value, int atk_type, bool hit_me) {
  // The text starts at the target's position raised by its height.
  const engine::Vec2 at = target.GetRealPos();
  FightTextMgr::OnChangeHp(at.x, at.y + target.GetHeight(), value, atk_type, hit_me);
}

// Handles one hit in a fixed order: the attacker's extra blows, the target's reaction, then the
// text. A missing attacker does not stop the target's part, and a missing target still lets the
// attacker act. Hits on the main role leave early through CounterAttack.
void FightCtrl::OnEntityBeHit(const SCEntityBeHit& msg) {
  Scene* scene = Scene::Instance;
  if (!scene) return;
  const int type = KnownType(msg.atk_type());
  const std::int64_t attacker_id = msg.atker_obj_id();
  MainRole* main_role = scene->GetMainRole();
  const bool by_main_role = main_role && attacker_id == main_role->GetObjId();
  // Whether the main role fought before this hit (being hit makes it fight).
  const bool was_fighting = main_role && main_role->GetIsFighting();

  if (Character* attacker = FindCharacter(attacker_id)) {
    if (type == ATK_TYPE::Lianji) {
      attacker->DoSecondHit();
    } else if (type == ATK_TYPE::ThreeAtk) {
      // A triple hit repeats one blow now and another after kThirdHitDelay; a double hit has just
      // the immediate one.
      attacker->DoSecondHit();
      // The attacker may leave before the timer fires: it keeps the id and looks it up then.
      third_hit_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
          [attacker_id] {
            if (Character* again = FindCharacter(attacker_id)) again->DoSecondHit();
          },
          kThirdHitDelay));
    }
  }
  // Done before the target is looked up, so attacking counts as fighting even if the target has
  // already gone.
  if (by_main_role) main_role->MarkFighting();

  Character* target = FindCharacter(msg.obj_id());
  if (!target) return;
  target->OnBeHit(attacker_id);
  // OnBeHit's listeners may change the scene: the target is looked up again.
  target = FindCharacter(msg.obj_id());
  if (!target) return;

  // For the main role just the word-only types are shown here, with value 0 unless an extended
  // skill carries its number in the hurt value. An ordinary damage number gets no text from this
  // method.
  if (target->GetType() == SceneObjType::MainRole) {
    if (ATK_TYPE::IsWordOnly(type))
      ShowHitText(*target, type == ATK_TYPE::ExtendSKILL ? msg.hurt_value() : 0, type, true);
    CounterAttack(attacker_id, was_fighting);
    return;
  }

  if (msg.hurt_value() != 0 || ATK_TYPE::IsWordOnly(type)) {
    // Damage arrives positive and is shown negative, so a hurt of 100 becomes -100. An extended
    // skill's number is not an amount and keeps its sign.
    std::int64_t value = type == ATK_TYPE::ExtendSKILL ? msg.hurt_value() : Negate(msg.hurt_value());
    const bool target_is_role = target->GetType() == SceneObjType::Role;
    // Only the main role's normal damage to something other than a role is split. A hit of 100
    // with a cut of 30 shows -30 as VIR_QIEGE and -70 as NORMAL. With a cut of 150 the share is
    // capped at 100, the rest is 0 and no second text appears.
    if (by_main_role && type == ATK_TYPE::NORMAL && value < 0 && !target_is_role) {
      // The cut share is shown apart, never more than the hit itself.
      const std::int64_t cut = std::min(GetCutAmount(), Negate(value));
      if (cut > 0) {
        ShowHitText(*target, -cut, ATK_TYPE::VIR_QIEGE, false);
        value += cut;
      }
      if (value != 0) ShowHitText(*target, value, type, false);
    } else {
      ShowHitText(*target, value, type, false);
    }
  }
  // These last two effects depend on the type alone and also run when the hurt value is 0.
  if (type == ATK_TYPE::MianYi) target->CheckMianYi();
  if (by_main_role && type == ATK_TYPE::QIEGE && target->GetType() != SceneObjType::Role) {
    scene->DoShake(kQiegeShakeSeconds, kQiegeShakeStrength);
    if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kQiegeSound);
  }
}

// Selects the attacker as the main role's target if the auto counter setting is on and the
// situation allows it. The fighting argument is the state from before the hit, because OnBeHit has
// already changed the current one by the time this runs.
void FightCtrl::CounterAttack(std::int64_t attacker_id, bool fighting) {
  Scene* scene = Scene::Instance;
  MainRole* role = scene ? scene->GetMainRole() : nullptr;
  if (!role) return;
  const SettingData* settings = SettingData::Instance;
  // Missing settings or an unset value count as off.
  const bool on = settings && settings->GetOneGuajiSetting(GUAJI_SETTING_TYPE::AUTO_ATTACT_BACK).value_or(false);
  if (!on || scene->IsPkArea()) return;
  if (role->GetAttr(OBJ_ATTR::ACTOR_PK_MODE) == kAttackModePeace) return;
  // A role that is neither fighting automatically, standing nor mining is busy with something
  // else, and its target is left alone.
  if (!role->GetIsAutoFight() && !role->IsStand() && !role->GetMiningState()) return;
  SceneObj* attacker = scene->GetObjectByObjId(attacker_id);
  // Only a living role still in the scene is answered; monsters do not trigger a counter-attack.
  if (!attacker || attacker->GetType() != SceneObjType::Role || attacker->IsDead()) return;
  SceneObj* selected = role->CurrentSelectObj ? scene->GetObjectByObjId(role->CurrentSelectObj) : nullptr;
  // The present selection is kept only if it is a role and the main role was already fighting.
  // With a monster selected, or when the hit opens the fight, the attacker takes its place.
  if (!selected || selected->GetType() != SceneObjType::Role || !fighting) role->DoSelectSceneObj(attacker_id, true);
}

bool FightCtrl::HasPendingThirdHit() const { return third_hit_.Active(); }

// ---- buffs, gathers and the rest ----

void FightCtrl::OnAddBuff(const SCAddBuff& msg) {
  Character* c = FindCharacter(msg.obj_id());
  if (!c) return;
  c->AddBuff({msg.obj_id(), msg.buff_type(), msg.buff_group(), msg.value(), msg.left_ms(), msg.icon_id()});
  // Fired after the buff is stored, so listeners that read the character find the new state; both
  // removal handlers keep the same order.
  Fire(ObjectEventType::OBJ_BUFF_CHANGE, msg.obj_id());
}

void FightCtrl::OnDelBuff(const SCDelBuff& msg) {
  Character* c = FindCharacter(msg.obj_id());
  if (!c) return;
  // Removes by type and group together, where OnDelBuffByType matches on the type alone.
  c->DelBuff(msg.buff_type(), msg.buff_group());
  Fire(ObjectEventType::OBJ_BUFF_CHANGE, msg.obj_id());
}

void FightCtrl::OnDelBuffByType(const SCDelBuffByType& msg) {
  Character* c = FindCharacter(msg.obj_id());
  if (!c) return;
  c->DelBuffByType(msg.buff_type());
  Fire(ObjectEventType::OBJ_BUFF_CHANGE, msg.obj_id());
}

void FightCtrl::OnCollectingPer(const SCCollectingPer& msg) {
  // A negative time is refused before it is stored; 0 is accepted.
  if (msg.time() < 0) {
    Log("FightCtrl: a gather of ", msg.time(), " ms; dropped");
    return;
  }
  // Must come before the event, whose argument is the target time read back from data_.
  data_->SetCollectTime(msg);
  Fire(OtherEventType::GATHER_EVENT, data_->GetCollectTargetTime());
}

void FightCtrl::OnFindTargetSound(const SCFindTargetSound& msg) {
  // An id of 0 or below plays nothing.
  if (msg.sound_id() > 0 && AudioManager::Instance) AudioManager::Instance->PlayEffectById(msg.sound_id());
}

void FightCtrl::OnDogDie(const SCDogDie&) {
  // Writes 0 over the main role's stored pet id when the pet dies.
  if (MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr) role->SetNamedValue("pet_obj_id", 0);
}

void FightCtrl::OnChongFeng(const SCChongFeng&) { DebugLog("======OnChongFeng"); }
void FightCtrl::OnChangeDoubleHitCD(const SCChangeDoubleHitCD&) { DebugLog("======OnChangeDoubleHitCD"); }
void FightCtrl::OnPetChangeAtkType(const SCPetChangeAtkType&) { DebugLog("======OnPetChangeAtkType"); }
void FightCtrl::OnHitFly(const SCHitFly&) { DebugLog("======OnHitFly"); }
void FightCtrl::OnSuckBloodAtk(const SCSuckBloodAtk&) {}
void FightCtrl::OnAttackOutput(const SCAttackOutput&) {}
void FightCtrl::OnBeAttacked(const SCBeAttacked&) {}
