// The joystick part: arrow keys and the stick set the main role's walk modes and directions.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/game_math.h"
#include "engine/game_scene.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_joystick.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "game/scene/scene_logic.h"
#include "support/in_game_test.h"

namespace {

using J = MainuiJoystick;

// Diagonal rules are tried before straight ones, left before right and up before down. Left, right
// and up together therefore give up-left, left with right gives left, and up with down gives up.
// With no key held there is no direction at all, which is an empty optional and not a number.
TEST(JoystickKeys, TheFirstMatchingRuleGivesTheDirection) {
  struct Case {
    bool left, right, up, down;
    std::optional<int> dir;
  };
  const std::vector<Case> cases = {
      {false, false, true, false, GameMath::DirUp},      {true, false, true, false, GameMath::DirUpLeft},
      {false, true, true, false, GameMath::DirUpRight},  {false, true, false, true, GameMath::DirDownRight},
      {true, false, false, true, GameMath::DirDownLeft}, {true, true, false, false, GameMath::DirLeft},
      {false, false, true, true, GameMath::DirUp},       {true, true, true, false, GameMath::DirUpLeft},
      {true, true, true, true, GameMath::DirUpLeft},     {false, false, false, false, std::nullopt},
  };
  // A failure prints the four flags as digits, so 1010 means left and up.
  for (const Case& c : cases)
    EXPECT_EQ(J::KeysDirection(c.left, c.right, c.up, c.down), c.dir) << c.left << c.right << c.up << c.down;
}

TEST(JoystickStick, OffsetsFallIntoFortyFiveDegreeSectorsClockwiseFromUp) {
  struct Case {
    double dx, dy;
    int dir;
  };
  // Positive dy points up, and a sector reaches 22.5° to both sides of its direction. An offset of
  // (12, 30) has the ratio 0.4, about 21.8°, and stays up; (13, 30) has 0.433, about 23.4°, and
  // becomes up-right.
  const std::vector<Case> cases = {
      {0, 30, GameMath::DirUp},          {30, 30, GameMath::DirUpRight}, {30, 0, GameMath::DirRight},
      {30, -30, GameMath::DirDownRight}, {0, -30, GameMath::DirDown},    {-30, -30, GameMath::DirDownLeft},
      {-30, 0, GameMath::DirLeft},       {-30, 30, GameMath::DirUpLeft}, {12, 30, GameMath::DirUp},
      {13, 30, GameMath::DirUpRight},  // 22.5° is the edge: tan 22.5° ≈ 0.414
  };
  for (const Case& c : cases) EXPECT_EQ(J::GetDirectionNumber(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
}

class JoystickTest : public InGameTest {
 protected:
  MainuiJoystick& stick() { return *MainuiCtrl::Instance->GetView()->GetJoystick(); }
  MainRole& role() { return *Scene::Instance->GetMainRole(); }
  // Sends the key through the current scene's input instead of calling the joystick, so the test
  // also covers how key events reach it.
  void Key(engine::KeyCode k, bool down) {
    auto& input = engine::GameScene::Current()->Input();
    if (down) input.KeyPressed(k);
    else input.KeyReleased(k);
  }
};

TEST_F(JoystickTest, HeldKeysTurnTheWalkOnTheKeyEvent) {
  Key(engine::KeyCode::UpArrow, true);
  // No step comes before this check: the key event itself has to start the walk.
  EXPECT_TRUE(role().GetIsKeyPressMove());
  EXPECT_EQ(role().GetKeyPressDir(), GameMath::DirUp);
  EXPECT_FALSE(stick().GetPad()->IsHideState());
  Key(engine::KeyCode::LeftArrow, true);
  EXPECT_EQ(role().GetKeyPressDir(), GameMath::DirUpLeft);
  // After these two events left and right are both held, and the rule order picks left.
  Key(engine::KeyCode::UpArrow, false);
  Key(engine::KeyCode::RightArrow, true);
  EXPECT_EQ(role().GetKeyPressDir(), GameMath::DirLeft);
  // Releasing left leaves right still held. The walk ends when the last key goes up.
  Key(engine::KeyCode::LeftArrow, false);
  Key(engine::KeyCode::RightArrow, false);
  EXPECT_FALSE(role().GetIsKeyPressMove());
  EXPECT_TRUE(stick().GetPad()->IsHideState());
  EXPECT_FALSE(role().GetIsJoyStickMove());  // the keys never touch the stick's mode
}

TEST_F(JoystickTest, TheDeadZoneKeepsTheWalkAndTheReleaseStopsIt) {
  stick().OnJoyCallBack(JoystickEvent::Began, 0, 0);
  // The dead zone is measured on each axis, not by length: (14, -14) is about 19.8 long and is
  // still ignored, while the shorter (15, 0) below starts the walk.
  stick().OnJoyCallBack(JoystickEvent::Moved, 14, -14);
  EXPECT_FALSE(role().GetIsJoyStickMove());
  EXPECT_FALSE(stick().GetPad()->IsHideState());  // shown, nothing else
  stick().OnJoyCallBack(JoystickEvent::Moved, 15, 0);
  EXPECT_TRUE(role().GetIsJoyStickMove());
  EXPECT_EQ(role().GetJoyStickDir(), GameMath::DirRight);
  h.Advance(0.5);
  // Either sign proves that the role really walks and does not merely have its mode set: a move in
  // progress, or more than one entry in the move record.
  EXPECT_TRUE(role().IsMoving() || role().GetMoveRecord().size() > 1);
  // The release carries an offset outside the dead zone, yet it stops the walk at once.
  stick().OnJoyCallBack(JoystickEvent::Ended, 15, 0);
  EXPECT_FALSE(role().GetIsJoyStickMove());
  EXPECT_FALSE(role().IsMoving());
  EXPECT_TRUE(stick().GetPad()->IsHideState());
}

TEST_F(JoystickTest, AStickOnTheBoardWalksTheRole) {
  engine::Node* board = stick().GetTouchBoard();
  ASSERT_NE(board, nullptr);
  auto& input = engine::GameScene::Current()->Input();
  // A free point of the board, left of the pad's home.
  const engine::Vec2 at{60, 180};
  // Began, moved and ended carry the same touch id, so they count as one finger. The move is 40
  // straight up, beyond the dead zone, hence the direction up.
  input.TouchBegan(77, at);
  input.TouchMoved(77, {at.x, at.y + 40});
  EXPECT_TRUE(stick().GetPad()->IsTouching());
  EXPECT_TRUE(role().GetIsJoyStickMove());
  EXPECT_EQ(role().GetJoyStickDir(), GameMath::DirUp);
  input.TouchEnded(77, {at.x, at.y + 40});
  EXPECT_FALSE(role().GetIsJoyStickMove());
}

// A finger lifted while a cut-scene limits input would leave the role walking with no finger:
// the release is kept and applied at the first update after the limit.
TEST_F(JoystickTest, AReleaseDuringAnInputLimitStopsTheWalkOnceTheLimitEnds) {
  stick().OnJoyCallBack(JoystickEvent::Began, 0, 0);
  stick().OnJoyCallBack(JoystickEvent::Moved, 0, 40);
  ASSERT_TRUE(role().GetIsJoyStickMove());
  SceneLogic::SetIsLimitUserInput(true);
  // The limit is already on when the finger lifts, so this release is held back and the walk goes
  // on through the three steps below.
  stick().OnJoyCallBack(JoystickEvent::Ended, 0, 40);
  h.Step(3);
  EXPECT_TRUE(role().GetIsJoyStickMove());             // not during the limit
  stick().OnJoyCallBack(JoystickEvent::Moved, 40, 0);  // motion during the limit is dropped
  // Had the motion been taken, the direction would now be right.
  EXPECT_EQ(role().GetJoyStickDir(), GameMath::DirUp);
  SceneLogic::SetIsLimitUserInput(false);
  h.Step();
  EXPECT_FALSE(role().GetIsJoyStickMove());
  EXPECT_FALSE(role().IsMoving());
  EXPECT_TRUE(stick().GetPad()->IsHideState());
  // The kept release must be used up, or it would stop the next walk as well.
  EXPECT_FALSE(stick().HasPendingRelease());
}

TEST_F(JoystickTest, KeysAreDroppedDuringAnInputLimit) {
  SceneLogic::SetIsLimitUserInput(true);
  Key(engine::KeyCode::DownArrow, true);
  EXPECT_FALSE(role().GetIsKeyPressMove());
  SceneLogic::SetIsLimitUserInput(false);
  // No second key event is sent, so this walk can come only from the check finding the key still
  // down. A quarter of a second is long enough for that check to run.
  h.Advance(0.25);  // the periodic check picks the held key up
  EXPECT_TRUE(role().GetIsKeyPressMove());
  EXPECT_EQ(role().GetKeyPressDir(), GameMath::DirDown);
  // Lifts the key so that it is not left held in the scene's input.
  Key(engine::KeyCode::DownArrow, false);
}

}  // namespace
