/*
 * Turns touches on a board node into ball offsets for a callback. One finger at a time owns the
 * pad through touch_id_, where -1 means idle: Began claims it, Moved is measured from the pad
 * centre and held to the radius, and Ended or Cancelled frees it. The release centres the ball but
 * leaves the pad where it is; SetHideState(true) is what takes it back to home_.
 */
#include "game/common/any_joystick.h"

#include <algorithm>
#include <cmath>

AnyJoystick::AnyJoystick(engine::Vec2 home, engine::Node* touch_board) : home_(home), board_(touch_board) {
  view_ = engine::Node::Create();
  view_->SetName("any_joystick");
  view_->SetAnchorPoint({0.5, 0.5});
  view_->SetPosition(home_);
  if (touch_board) {
    touch_board->SetTouchEnabled(true);
    touch_board->AddTouchEventListener(
        [this](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) { OnBoardTouch(phase, t); });
  }
  SetHideState(true);
}

AnyJoystick::~AnyJoystick() { DeleteMe(); }

// May be called again to change the pictures: the old pair leaves the view first.
void AnyJoystick::Create(const std::string& bg_path, const std::string& ball_path) {
  if (bg_) bg_->RemoveFromParent();
  if (ball_) ball_->RemoveFromParent();
  bg_ = engine::ImageView::Create(bg_path);
  bg_->SetName("joystick_bg");
  bg_->SetAnchorPoint({0.5, 0.5});
  ball_ = engine::ImageView::Create(ball_path);
  ball_->SetName("joystick_ball");
  ball_->SetAnchorPoint({0.5, 0.5});
  view_->AddChild(bg_, 0);
  view_->AddChild(ball_, 1);
}

double AnyJoystick::GetRadius() const {
  if (!bg_) return kDefaultRadius;
  engine::Size s = bg_->GetContentSize();
  // The shorter side decides, so a 100 by 80 background gives 40. The result is above 0 in every
  // case, which the division in the Moved branch relies on.
  double r = std::min(s.width, s.height) / 2;
  return r > 0 ? r : kDefaultRadius;
}

void AnyJoystick::SetHideState(bool hide) {
  hide_state_ = hide;
  if (!view_) return;
  if (hide) {
    view_->SetPosition(home_);
    view_->SetOpacity(kIdleOpacity);
    if (ball_) ball_->SetPosition(0, 0);
  } else {
    view_->SetOpacity(255);
  }
}

engine::Vec2 AnyJoystick::ToParent(engine::Vec2 world) const {
  engine::Node* parent = view_ ? view_->GetParent() : nullptr;
  return parent ? parent->ConvertToNodeSpace(world) : world;
}

void AnyJoystick::OnBoardTouch(engine::TouchPhase phase, const engine::Touch& t) {
  if (!view_) return;
  switch (phase) {
    case engine::TouchPhase::Began: {
      if (touch_id_ >= 0) return;  // one finger drives the pad
      touch_id_ = t.id;
      // The view's position is in its parent's space, so the touch is converted there before it is
      // used. Without a parent the world point is taken as is.
      view_->SetPosition(ToParent(t.location));
      if (ball_) ball_->SetPosition(0, 0);
      Notify(JoystickEvent::Began, 0, 0);
      return;
    }
    case engine::TouchPhase::Moved: {
      if (t.id != touch_id_) return;
      engine::Vec2 p = ToParent(t.location);
      engine::Vec2 c = view_->GetPosition();
      double dx = p.x - c.x, dy = p.y - c.y;
      double len = std::hypot(dx, dy);
      double radius = GetRadius();
      // Scales the offset back to the rim and keeps its direction: with radius 60, (90, 120) has
      // length 150 and becomes (36, 48).
      if (len > radius) {
        dx = dx / len * radius;
        dy = dy / len * radius;
      }
      if (ball_) ball_->SetPosition(dx, dy);
      Notify(JoystickEvent::Moved, dx, dy);
      return;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled: {
      if (t.id != touch_id_) return;
      touch_id_ = -1;
      // Read before the ball is centred, so that Ended reports the last offset and not zero. The
      // finger is released before the callback runs, which therefore sees IsTouching() as false.
      engine::Vec2 at = ball_ ? ball_->GetPosition() : engine::Vec2{};
      if (ball_) ball_->SetPosition(0, 0);
      Notify(JoystickEvent::Ended, at.x, at.y);
      return;
    }
  }
}

void AnyJoystick::Notify(JoystickEvent event, double dx, double dy) {
  if (!callback_) return;
  auto fn = callback_;  // the callback may delete or replace itself
  fn(event, dx, dy);
}

void AnyJoystick::DeleteMe() {
  callback_ = nullptr;
  // The board's listener captures this object, so it has to go before the pad does. The board is
  // held weakly and may have died already. A second call, such as the destructor's after an
  // explicit one, finds nothing left to do.
  if (engine::Node* board = board_.Get()) board->AddTouchEventListener(nullptr);
  board_.Reset();
  if (view_) view_->RemoveFromParent();
  view_ = nullptr;
  bg_ = nullptr;
  ball_ = nullptr;
  touch_id_ = -1;
}
