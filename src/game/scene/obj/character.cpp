/*
 * Puts a character through staged poses and blows: lying dead, standing, striking a tile, taking a
 * hit and flying. A strike turns the body, starts an action through DoAction and lists the object
 * with the scene. A hit goes through OnBeHit before its combat text is considered.
 */
#include "game/scene/obj/character.h"

#include "engine/log.h"
#include "game/fight/fight_text.h"
#include "game/scene/scene.h"

namespace {
constexpr double kLyingRotation = 90;
constexpr int kDeadOpacity = 140;
}  // namespace

void Character::ShowDead(bool dead) {
  // Repeated calls with the same state stop here, so the action record gets one entry per change.
  if (dead == shown_dead_) return;
  shown_dead_ = dead;
  // Passing false keeps a Stand entry from being recorded just before Dead.
  if (dead) BreakAllAction(false);
  RecordKind(dead ? ObjActionKind::Dead : ObjActionKind::Stand);
  DebugLog("object ", GetObjId(), " action ", ObjActionKind::Name(dead ? ObjActionKind::Dead : ObjActionKind::Stand));
  engine::AnimSprite* body = GetDrawObj().GetMainAnimate();
  if (!body) return;
  body->SetRotation(dead ? kLyingRotation : 0);
  body->SetOpacity(dead ? kDeadOpacity : 255);
}

void Character::DoStand() {
  BreakAllAction(true);
  SceneObj::DoStand();
}

void Character::DoAttack(int skill_id, int x, int y, std::int64_t target_id, int /*target_type*/) {
  const HandleRenderUnit* stage = HandleRenderUnit::Instance;
  SetDirNumberByXY(x, y);
  last_attack_target_ = target_id;
  const int kind = skill_id == 0 || skill_id == MainRole::kDefaultSkillId ? ObjActionKind::Atk : ObjActionKind::Spell;
  // A duration of 0 makes UpdateAction use kStrikeMs. The destination moves the body only for a
  // Sprint, so the origin does no harm here when there is no stage.
  DoAction(kind, stage ? stage->LogicToWorldXY(x, y) : engine::Vec2{}, 0);
  if (Scene::Instance) Scene::Instance->ListActingObj(GetObjId());
}

void Character::DoHpChange(int /*attack_key*/, int /*skill_id*/, std::int64_t real_blood, std::int64_t /*blood*/,
                           int fight_type, std::int64_t attacker_id, bool show) {
  // The hit counts even when show is false; that flag controls only the text.
  OnBeHit(attacker_id);
  if (!show) return;
  const engine::Vec2 at = GetRealPos();
  const bool hit_me = Scene::Instance && Scene::Instance->GetMainRole() == this;
  FightTextMgr::OnChangeHp(at.x, at.y + GetHeight(), real_blood, fight_type, hit_me);
}

bool Character::StartFlyingUp() {
  if (flying_) return false;
  flying_ = true;
  return true;
}

bool Character::StartFlyingDown() {
  if (!flying_) return false;
  flying_ = false;
  return true;
}
