#pragma once
// An on-screen stick: a background and a ball over it. The pad takes its touches from a board
// node (usually larger and invisible): a touch on the board brings the pad under the finger,
// the ball follows the finger within the pad's radius, and the release puts the pad back at its
// home position. The callback hears every phase with the ball's offset from the pad centre.
#include <functional>
#include <string>

#include "engine/widgets.h"

enum class JoystickEvent { Began, Moved, Ended };

class AnyJoystick {
 public:
  using Callback = std::function<void(JoystickEvent event, double dx, double dy)>;
  // How far the ball may leave the centre when the background has no size yet.
  static constexpr double kDefaultRadius = 60;
  // Opacity of the pad while idle.
  static constexpr int kIdleOpacity = 128;

  // `home` is in the coordinates of the node the pad's view is added to.
  AnyJoystick(engine::Vec2 home, engine::Node* touch_board);
  ~AnyJoystick();
  AnyJoystick(const AnyJoystick&) = delete;
  AnyJoystick& operator=(const AnyJoystick&) = delete;

  void Create(const std::string& bg_path, const std::string& ball_path);
  void SetCallback(Callback fn) { callback_ = std::move(fn); }
  engine::Node* GetView() const { return view_.get(); }
  engine::Node* GetBall() const { return ball_.get(); }
  // True: the idle look (at home, dimmed, ball centred); false: fully shown where it is.
  void SetHideState(bool hide);
  bool IsHideState() const { return hide_state_; }
  bool IsTouching() const { return touch_id_ >= 0; }
  double GetRadius() const;
  // Lets go of the board and the nodes; the callback is never called again.
  void DeleteMe();

 private:
  void OnBoardTouch(engine::TouchPhase phase, const engine::Touch& t);
  // The point in the coordinates of the pad's parent.
  engine::Vec2 ToParent(engine::Vec2 world) const;
  void Notify(JoystickEvent event, double dx, double dy);

  engine::Vec2 home_;
  engine::WeakRef<engine::Node> board_;
  engine::RefPtr<engine::Node> view_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::ImageView> ball_;
  Callback callback_;
  int touch_id_ = -1;
  bool hide_state_ = true;
};
