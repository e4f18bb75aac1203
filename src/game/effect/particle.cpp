/*
 * Drives one sprite from emission to the end of its life. SetAnimation starts the life timer,
 * Emited places the sprite and registers it with the Runner, and Update then moves it each frame.
 * Timer, band exit and KillForever all finish in LiefEnd, which detaches the sprite before the
 * callback and any destruction.
 */
#include "game/effect/particle.h"

#include <cmath>

#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/effect/particle_system.h"

Particle::Particle(ParticleSystem& system) : system_(system), sprite_(engine::AnimSprite::Create()) {}

Particle::~Particle() {
  // The timer's callback captures this particle, so it must not outlive it.
  delay_line_end_.Cancel();
  lief_end_callback_ = nullptr;
  // A sprite left in the scene without its particle would stand still there for good.
  if (sprite_) sprite_->RemoveFromParent();
}

void Particle::SetAnimation(std::string path, std::string name, std::optional<int> loops) {
  int n = loops.value_or(1);
  if (n >= 10) n = COMMON_CONSTS::MAX_LOOPS;
  sprite_->SetAnimation(std::move(path), std::move(name), n, kSecondsPerFrame, false);
  delay_line_end_ = GlobalTimerQuest::AddDelayTimer([this] { LiefEnd(); }, kLifeSeconds);
}

void Particle::SetTexture(std::string frame_name) {
  sprite_->Stop();
  sprite_->SetTexture(std::move(frame_name));
}

void Particle::SetIsAutoDestory(bool flag) {
  is_auto_destory_ = flag;
  if (flag) system_.AddFreeParticle(this);
  else system_.RemoveFreeParticle(this);
}

void Particle::SetRotation(double degrees) {
  rotation_ = degrees;
  sprite_->SetRotation(degrees);
}

void Particle::SetMoveType(std::string_view type, std::optional<ParticleMoveParam> params) {
  if (type == "liney") move_type_ = MoveType::LineY;
  else if (type == "sinx_line") move_type_ = MoveType::SinXLine;
  else move_type_ = MoveType::None;
  // Without a record the sway values set earlier stay in force.
  if (params) {
    move_param_ = params;
    move_param_1_ = params->param1;
    move_param_2_ = params->param2;
  }
}

void Particle::Emited(double x, double y) {
  pos_x_ = x;
  pos_y_ = y;
  sprite_->SetPosition(x, y);
  // Clears actions from an earlier emission so that they do not pile up.
  sprite_->StopAllActions();
  if (!act_name_.empty()) {
    if (engine::RefPtr<engine::Action> act = ParticleActions::Create(act_name_)) sprite_->RunAction(act);
  }
  StartMove();
}

void Particle::StartMove() {
  // The flag keeps the particle registered with the Runner at most once.
  if (is_moveing_) return;
  is_moveing_ = true;
  Runner::AddRunObj(this, kRunnerPriority);
}

void Particle::StopMove() {
  if (!is_moveing_) return;
  is_moveing_ = false;
  Runner::RemoveRunObj(this);
}

void Particle::Update(double, double) {
  switch (move_type_) {
    // The sway uses y before the step: with 5 and 3 at y = 3, x moves by 5 * sin(1), about 4.2.
    case MoveType::SinXLine:
      // A divisor of zero or less has no period: no sway.
      if (move_param_2_ > 0) pos_x_ += move_param_1_ * std::sin(pos_y_ / move_param_2_);
      pos_y_ += move_speed_;
      sprite_->SetPosition(pos_x_, pos_y_);
      break;
    case MoveType::LineY:
      pos_y_ += move_speed_;
      sprite_->SetPosition(pos_x_, pos_y_);
      break;
    case MoveType::None:
      break;
  }
  if (!move_rect_) return;
  // Only the limit ahead counts, so a falling particle may start above the band.
  const bool below = move_speed_ < 0 && pos_y_ < move_rect_->origin.y;
  const bool above = move_speed_ > 0 && pos_y_ > move_rect_->size.height;
  if (below || above) {
    StopMove();
    LiefEnd();
  }
}

void Particle::LiefEnd() {
  StopMove();
  delay_line_end_.Cancel();
  sprite_->Stop();
  sprite_->StopAllActions();
  // sprite_ keeps its reference, so a kept particle can be added to a parent and emitted again.
  sprite_->RemoveFromParent(false);
  if (lief_end_callback_) {
    LiefEndCallback fn = lief_end_callback_;  // the callback may replace itself
    fn(this);
  }
  if (is_auto_destory_) Destory();
}

void Particle::KillForever() {
  // Flag and callback are cleared first because LiefEnd acts on both.
  is_auto_destory_ = false;
  system_.RemoveFreeParticle(this);
  lief_end_callback_ = nullptr;
  LiefEnd();
}

void Particle::Destory() { system_.Destroy(this); }
