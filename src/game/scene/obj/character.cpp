#include "game/scene/obj/character.h"

namespace {
constexpr double kLyingRotation = 90;
constexpr int kDeadOpacity = 140;
}  // namespace

void Character::ShowDead(bool dead) {
  if (dead == shown_dead_) return;
  shown_dead_ = dead;
  if (dead) BreakAllAction(false);
  RecordKind(dead ? ObjActionKind::Dead : ObjActionKind::Stand);
  engine::AnimSprite* body = GetDrawObj().GetMainAnimate();
  if (!body) return;
  body->SetRotation(dead ? kLyingRotation : 0);
  body->SetOpacity(dead ? kDeadOpacity : 255);
}
