#pragma once
// HUD part: the on-screen stick in the lower left corner and the arrow keys. Both set a walk
// mode and a direction on the main role; the role does the walking.
#include <map>
#include <memory>

#include "core/game_math.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "game/common/any_joystick.h"
#include "game/mainui/mainui_part.h"
#include "runtime/runner.h"

class MainuiJoystick : public MainuiPart, public RunObj {
 public:
  static constexpr int kRunPriority = 4;
  static constexpr double kDeadZone = 15;
  static constexpr double kKeyCheckInterval = 0.2;
  static constexpr const char* kTouchBoardName = "joystick_touch_board";

  explicit MainuiJoystick(MainuiView* view);
  ~MainuiJoystick() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnKeyPress(engine::KeyCode key);
  void OnKeyRelease(engine::KeyCode key);
  void Update(double now, double elapsed) override;
  void DoKeyCheck();
  void OnJoyCallBack(JoystickEvent event, double dx, double dy);
  // Defined for the bottom navigation area; nothing binds it.
  void OnToggle(bool flag) {}

  // The sector of a stick offset (y up).
  static int GetDirectionNumber(double dx, double dy);
  // The direction of the held arrow keys, by the first rule that matches; nothing when none.
  static std::optional<int> KeysDirection(bool left, bool right, bool up, bool down);

  AnyJoystick* GetPad() const { return pad_.get(); }
  engine::ImageView* GetTouchBoard() const { return touch_board_.get(); }
  bool IsKeyOperate() const { return key_operate; }
  bool HasPendingRelease() const { return pending_release_; }

  double global_x;
  double global_y = 180;
  std::map<engine::KeyCode, bool> key_info;
  double check_time = 0;
  bool key_operate = false;

 private:
  bool IsHeld(engine::KeyCode key) const;
  // The stick's release: the pad idles and the role stops walking by the stick.
  void ApplyRelease();

  engine::RefPtr<engine::ImageView> touch_board_;
  std::unique_ptr<AnyJoystick> pad_;
  // A release dropped during an input limit, applied at the first Update after it.
  bool pending_release_ = false;
  bool in_runner_ = false;
};
