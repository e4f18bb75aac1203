/*
 * Drives two screen widgets and checks what they show and report. The joystick tests send touches
 * through the test backend to a board, and the pad answers by moving its view and ball and calling
 * back with an event and an offset. The progress bar tests set a fraction and read back the height
 * of the clip that cuts its content.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/widgets.h"
#include "game/common/any_joystick.h"
#include "game/common/mask_progress_bar.h"
#include "ui_fixture.h"

class AnyJoystickTest : public UiTest {
 protected:
  void SetUp() override {
    board = engine::Layout::Create();
    // Touches count as on the board inside this size, so {500, 500} falls outside and {100, 100}
    // inside.
    board->SetContentSize({400, 350});
    root_->AddChild(board);
    pad = std::make_unique<AnyJoystick>(engine::Vec2{200, 180}, board.get());
    pad->Create("res/xui/mainui/joystick_bg.png", "res/xui/mainui/joystick_ball.png");
    root_->AddChild(engine::RefPtr<engine::Node>(pad->GetView()), 1);
    pad->SetCallback([this](JoystickEvent e, double dx, double dy) { calls.emplace_back(e, dx, dy); });
  }
  // Members are destroyed in reverse order, so pad goes before this reference to the board whose
  // raw pointer it was given.
  engine::RefPtr<engine::Layout> board;
  std::unique_ptr<AnyJoystick> pad;
  std::vector<std::tuple<JoystickEvent, double, double>> calls;
};

TEST_F(AnyJoystickTest, FollowsTheFingerWithinItsRadiusAndReleasesAtHome) {
  const double r = pad->GetRadius();
  backend_.TouchBegan({100, 100});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<0>(calls[0]), JoystickEvent::Began);
  EXPECT_EQ(pad->GetView()->GetPosition(), (engine::Vec2{100, 100}));  // the pad comes under the finger

  backend_.TouchMoved({120, 90});
  ASSERT_EQ(calls.size(), 2u);
  // Offsets run from the point where the finger came down: 120 - 100 = 20 and 90 - 100 = -10.
  EXPECT_EQ(calls[1], std::make_tuple(JoystickEvent::Moved, 20.0, -10.0));
  EXPECT_EQ(pad->GetBall()->GetPosition(), (engine::Vec2{20, -10}));

  // Far out, the ball stops on the rim in the finger's direction.
  backend_.TouchMoved({100 + 3 * r, 100});
  // The finger is three radii away, but the reported offset is cut to one radius, the same limit
  // as for the ball.
  EXPECT_DOUBLE_EQ(std::get<1>(calls.back()), r);
  EXPECT_DOUBLE_EQ(std::get<2>(calls.back()), 0);

  backend_.TouchEnded({100 + 3 * r, 100});
  EXPECT_EQ(std::get<0>(calls.back()), JoystickEvent::Ended);
  EXPECT_FALSE(pad->IsTouching());
  // The home position, centred ball and lower opacity are checked after this call, not straight
  // after the release.
  pad->SetHideState(true);
  EXPECT_EQ(pad->GetView()->GetPosition(), (engine::Vec2{200, 180}));
  EXPECT_EQ(pad->GetBall()->GetPosition(), (engine::Vec2{0, 0}));
  EXPECT_LT(pad->GetView()->GetOpacity(), 255);
}

TEST_F(AnyJoystickTest, ASecondFingerAndTouchesOutsideTheBoardDoNotDriveIt) {
  backend_.TouchBegan({500, 500}, 1);  // outside the board
  EXPECT_TRUE(calls.empty());
  // Finger 2 takes the pad. Finger 3 also lands on the board, but its begin, move and end add no
  // calls while finger 2 is down.
  backend_.TouchBegan({100, 100}, 2);
  backend_.TouchBegan({150, 150}, 3);
  backend_.TouchMoved({160, 160}, 3);
  EXPECT_EQ(calls.size(), 1u);
  backend_.TouchEnded({160, 160}, 3);
  EXPECT_EQ(calls.size(), 1u);
  backend_.TouchCancelled(2);  // a cancel releases like a lift
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(std::get<0>(calls[1]), JoystickEvent::Ended);
}

TEST_F(AnyJoystickTest, AfterDeleteMeTheBoardCallsNothing) {
  // The board stays in the scene and can still be touched, so the pad has to stop listening to it
  // here.
  pad->DeleteMe();
  backend_.TouchBegan({100, 100});
  backend_.TouchEnded({100, 100});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(pad->GetView(), nullptr);
}

class MaskProgressBarTest : public UiTest {};

TEST_F(MaskProgressBarTest, FillsFromTheBottomUpToFull) {
  auto content = engine::Node::Create();
  MaskProgressBar bar(root_, content, "res/xui/common/img9_9.png", {50, 100});
  ASSERT_EQ(bar.getView()->GetParent(), root_);
  EXPECT_EQ(bar.GetContent()->GetParent(), bar.GetClip());
  EXPECT_TRUE(bar.GetClip()->IsClippingEnabled());

  struct Case {
    double fraction, kept, clip_height;
  };
  // The height is the fraction of 100, held between 0 and 100, while the stored fraction is kept
  // as given: 1.3 reads back as 1.3 but shows 100, and -0.5 shows 0.
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {0.25, 0.25, 25}, {1, 1, 100}, {1.3, 1.3, 100}, {-0.5, -0.5, 0}}) {
    bar.setProgressPercent(c.fraction);
    EXPECT_DOUBLE_EQ(bar.GetProgressPercent(), c.kept) << c.fraction;
    EXPECT_DOUBLE_EQ(bar.GetClip()->GetContentSize().height, c.clip_height) << c.fraction;
    // The clip grows from the bottom edge; the content stays put inside it.
    EXPECT_EQ(bar.GetClip()->GetPosition(), (engine::Vec2{0, 0}));
    // {25, 50} is the middle of the 50 x 100 bar. The content must not shift as the clip's height
    // changes.
    EXPECT_EQ(bar.GetContent()->GetPosition(), (engine::Vec2{25, 50}));
  }
}
