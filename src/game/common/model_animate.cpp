/*
 * Keeps the model id, position, facing and grey state apart from the sprite, so each Show can
 * build a new sprite from them. The parent is held weakly, and Show adds nothing once it is gone.
 */
#include "game/common/model_animate.h"

#include "core/render_unit.h"
#include "core/stage_consts.h"

ModelAnimate::ModelAnimate(engine::Node* parent, engine::Vec2 pos, double scale, int dir, double frame_interval,
                           PathFn path)
    : parent_(parent), pos_(pos), scale_(scale), dir_(dir), frame_interval_(frame_interval), path_(std::move(path)) {}

// The parent also holds the sprite, so it must be taken off explicitly or it would stay on screen.
ModelAnimate::~ModelAnimate() { DeleteMe(); }

void ModelAnimate::Show(int model_id) {
  model_id_ = model_id;
  engine::Node* parent = parent_.Get();
  if (!parent || !path_) return;
  const AnimPath anim = path_(model_id, dir_);
  if (sprite_) sprite_->RemoveFromParent();
  sprite_ = HandleRenderUnit::CreateAnimSprite(anim.path, anim.name, frame_interval_, COMMON_CONSTS::MAX_LOOPS);
  if (!sprite_) return;
  sprite_->SetPosition(pos_.x, pos_.y);
  sprite_->SetScale(scale_);
  sprite_->MakeGray(grey_);
  parent->AddChild(sprite_);
}

void ModelAnimate::SetPosition(engine::Vec2 pos) {
  pos_ = pos;
  if (sprite_) sprite_->SetPosition(pos_.x, pos_.y);
}

void ModelAnimate::SetDir(int dir) {
  if (dir == dir_) return;
  dir_ = dir;
  // Facing is part of the sheet lookup, so a turn needs a new sprite. With none shown, the value
  // waits for the next Show.
  if (sprite_) Show(model_id_);
}

void ModelAnimate::SetGrey(bool grey) {
  grey_ = grey;
  if (sprite_) sprite_->MakeGray(grey);
}

void ModelAnimate::DeleteMe() {
  if (sprite_) sprite_->RemoveFromParent();
  sprite_ = nullptr;
}
