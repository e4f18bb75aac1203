/*
 * Plays the effect on a sprite inside an inner node, and bobs that node rather than the display
 * itself, so the owner's position is untouched. Show and StartBob may come in either order, as
 * each makes the inner node if needed.
 */
#include "game/common/model_display.h"

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"

void ModelDisplay::Show(const std::string& effect_id) {
  if (effect_id == shown_id_ && sprite_) return;
  shown_id_ = effect_id;
  if (!bob_) {
    bob_ = engine::Node::Create();
    AddChild(bob_);
  }
  if (!sprite_) {
    sprite_ = engine::AnimSprite::Create();
    bob_->AddChild(sprite_);
  }
  sprite_->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(effect_id);
  sprite_->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
}

void ModelDisplay::StartBob(engine::Vec2 offset) {
  if (!bob_) {
    bob_ = engine::Node::Create();
    AddChild(bob_);
  }
  // The moves are relative, so the node returns to 0 first; stopped halfway through a bob of 10,
  // it would otherwise swing between 5 and 15.
  bob_->StopAllActions();
  bob_->SetPosition(0, 0);
  bob_->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
      {engine::MoveBy::Create(kBobSeconds, offset), engine::MoveBy::Create(kBobSeconds, {-offset.x, -offset.y})})));
}
