/*
 * Turns the arrow keys and an on-screen stick into walk modes and directions on the main role. Key
 * events only record which keys are down and then run the shared key check, which Update repeats
 * on a timer; stick events come in through the pad's callback. Both paths do nothing to the role
 * during an input limit, but a stick release met then is kept in a flag for Update. The object
 * joins the runner in its constructor, before Init builds the pad, so code reached from Update has
 * to accept a null pad.
 */
#include "game/mainui/mainui_joystick.h"

#include <cmath>
#include <numbers>

#include "core/game_map_helper.h"
#include "core/layer_event_type.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "game/scene/scene_logic.h"

MainuiJoystick::MainuiJoystick(MainuiView* view) : MainuiPart(view), global_x(200 + VIEW_BORDER_RECT.l) {
  Bind(LayerEventType::KEYBOARD_PRESS, [this](engine::KeyCode key) { OnKeyPress(key); });
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](engine::KeyCode key) { OnKeyRelease(key); });
  Runner::AddRunObj(this, kRunPriority);
  in_runner_ = true;
}

// The qualified call names this class's DeleteMe outright, as virtual dispatch goes no further
// down during destruction. After an earlier DeleteMe, the cleared flag and empty pointers leave
// this class's own steps nothing to undo.
MainuiJoystick::~MainuiJoystick() { MainuiJoystick::DeleteMe(); }

void MainuiJoystick::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  engine::Node* layer = root ? root->TextureLayout() : nullptr;
  if (!layer) return;
  touch_board_ = engine::ImageView::Create(ResPath::GetMainui("common_bg"));
  touch_board_->SetName(kTouchBoardName);
  touch_board_->SetScale9Enabled(true);
  touch_board_->SetAnchorPoint({0, 0});
  touch_board_->SetPosition(0, 0);
  touch_board_->SetContentSize({400 + VIEW_BORDER_RECT.l, 350});
  // Opacity 0 keeps the board unseen while it still serves as the touch area handed to the pad.
  touch_board_->SetOpacity(0);
  touch_board_->SetTouchEnabled(true);
  layer->AddChild(touch_board_, -100);

  pad_ = std::make_unique<AnyJoystick>(engine::Vec2{global_x, global_y}, touch_board_.get());
  pad_->Create(ResPath::GetMainui("joystick_bg"), ResPath::GetMainui("joystick_ball"));
  pad_->SetCallback([this](JoystickEvent event, double dx, double dy) { OnJoyCallBack(event, dx, dy); });
  layer->AddChild(engine::RefPtr<engine::Node>(pad_->GetView()), -2);
  pad_->SetHideState(true);
}

void MainuiJoystick::DeleteMe() {
  if (in_runner_) Runner::RemoveRunObj(this);
  in_runner_ = false;
  MainuiPart::DeleteMe();
  // The pad was given a raw pointer to the touch board, so it goes first and the board after it.
  if (pad_) pad_->DeleteMe();
  pad_.reset();
  if (touch_board_) touch_board_->RemoveFromParent();
  touch_board_ = nullptr;
}

void MainuiJoystick::OnKeyPress(engine::KeyCode key) {
  key_info[key] = true;
  DoKeyCheck();
}

void MainuiJoystick::OnKeyRelease(engine::KeyCode key) {
  key_info[key] = false;
  DoKeyCheck();
}

void MainuiJoystick::Update(double now, double /*elapsed*/) {
  if (pending_release_ && !SceneLogic::GetIsLimitUserInput()) {
    pending_release_ = false;
    ApplyRelease();
  }
  // Besides key events, this timed check picks up a key that is still held when an input limit
  // ends, since no new press arrives then. With now at 10.0 the next check runs at the first
  // update later than 10.2.
  if (check_time < now) {
    check_time = now + kKeyCheckInterval;
    DoKeyCheck();
  }
}

bool MainuiJoystick::IsHeld(engine::KeyCode key) const {
  auto it = key_info.find(key);
  return it != key_info.end() && it->second;
}

std::optional<int> MainuiJoystick::KeysDirection(bool left, bool right, bool up, bool down) {
  // Diagonals are tested before single keys, or they could never match. Opposite keys don't
  // cancel: left and right together give left, up and down give up, and left, right and up give
  // up-left.
  if (left && up) return GameMath::DirUpLeft;
  if (up && right) return GameMath::DirUpRight;
  if (right && down) return GameMath::DirDownRight;
  if (down && left) return GameMath::DirDownLeft;
  if (left) return GameMath::DirLeft;
  if (up) return GameMath::DirUp;
  if (right) return GameMath::DirRight;
  if (down) return GameMath::DirDown;
  return std::nullopt;
}

int MainuiJoystick::GetDirectionNumber(double dx, double dy) { return GameMath::DirOf(dx, dy); }

void MainuiJoystick::DoKeyCheck() {
  if (SceneLogic::GetIsLimitUserInput()) return;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  std::optional<int> dir = KeysDirection(IsHeld(engine::KeyCode::LeftArrow), IsHeld(engine::KeyCode::RightArrow),
                                         IsHeld(engine::KeyCode::UpArrow), IsHeld(engine::KeyCode::DownArrow));
  if (dir) {
    role->CheckBreakAtkWait();
    if (!key_operate) {
      key_operate = true;
      if (pad_) pad_->SetHideState(false);
    }
    role->SetKeyPressDir(*dir);
    role->StopMove();
    role->SetIsKeyPressMove(true);
    return;
  }
  // The pad is hidden only on the change from keys to no keys. Doing it on each idle check would
  // hide the pad under a finger that is using the stick.
  if (key_operate) {
    key_operate = false;
    if (pad_) pad_->SetHideState(true);
  }
  role->SetIsKeyPressMove(false);
}

void MainuiJoystick::ApplyRelease() {
  if (pad_) pad_->SetHideState(true);
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->SetIsJoyStickMove(false);
  role->StopMove();
}

void MainuiJoystick::OnJoyCallBack(JoystickEvent event, double dx, double dy) {
  if (SceneLogic::GetIsLimitUserInput()) {
    // The finger may lift during the limit; its release must still stop the walk afterwards.
    if (event == JoystickEvent::Ended) pending_release_ = true;
    return;
  }
  // A newer stick event replaces the held release; otherwise the next Update would stop a walk
  // that has just begun.
  pending_release_ = false;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->CheckBreakAtkWait();
  if (event == JoystickEvent::Ended) {
    ApplyRelease();
    return;
  }
  if (pad_) pad_->SetHideState(false);
  // The dead zone is a square, and both offsets must be inside it: (14, 14) is ignored, while (15,
  // 0) steers. Inside it the role keeps its former direction.
  if (std::abs(dx) < kDeadZone && std::abs(dy) < kDeadZone) return;
  // Steering waits for the map, but a release was already handled above, so lifting the finger
  // during loading still stops the walk.
  if (HandleGameMapHandler::Instance && HandleGameMapHandler::Instance->IsMapLoading()) return;
  const int dir = GetDirectionNumber(dx, dy);
  role->StopMove();
  role->SetIsJoyStickMove(true);
  role->SetJoyStickDir(dir);
}
