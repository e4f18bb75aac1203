// The 3v3 arena's revive pane: the two bars filling over the wait, and the call-monster button within eight tiles of
// the call monster, walking there to fight it.
#include <gtest/gtest.h>

#include "core/render_unit.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/scene_obj_msgs.h"

namespace {

// Index 2 of the view's 3v3 tuple is this pane. Its revive bars and its call-monster button are
// tested apart from each other.
class Cross3v3RevivePaneTest : public InGameTest {
 protected:
  MainuiCrossService3v3RevivePane& pane() { return *std::get<2>(MainuiCtrl::Instance->GetView()->Get3v3View()); }
  void Enter(int scene_id, int x, int y) {
    SCEnterScene enter;
    enter.set_scene_id(scene_id);
    enter.set_pos_x(x);
    enter.set_pos_y(y);
    h.Push(enter);
    h.Step(3);
  }
  // The object id names this one monster in the scene; the monster id 60301 says what kind it is
  // and makes it the call monster.
  static SCObjEnter CallMonsterAt(std::int64_t id, int x, int y) {
    SCObjEnter msg = test_support::MonsterAt(id, x, y);
    msg.mutable_monster()->set_monster_id(60301);
    return msg;
  }
};

TEST_F(Cross3v3RevivePaneTest, TheReviveBarsFillOverTheWaitAndThePartHidesWhenItEnds) {
  pane().SetShow(true);
  pane().SetShowRevivePane(3);
  EXPECT_TRUE(pane().IsShown());
  EXPECT_LT(pane().GetPercent(), 1);
  // 1.05 of 3 seconds is 35 percent, on a scale of 0 to 100. The extra 0.05 keeps clear of the
  // boundary, and the 2.1 seconds that follow bring the total to 3.15, past the end.
  h.Advance(1.05);
  EXPECT_GT(pane().GetPercent(), 30);
  EXPECT_LT(pane().GetPercent(), 40);
  h.Advance(2.1);
  EXPECT_FALSE(pane().IsShown()) << "three seconds later";
  pane().SetShowRevivePane(5);
  h.Advance(2.05);
  // By now 2.05 of 5 seconds have passed, about 41 percent, so falling below 5 shows that the wait
  // began anew.
  pane().SetShowRevivePane(5);
  h.Step();
  EXPECT_LT(pane().GetPercent(), 5) << "a second call restarts the wait";
  EXPECT_EQ(pane().GetContainer()->FindDescendantByName("revive_time"), nullptr) << "no seconds text";
  pane().SetShowRevivePane(0);
  EXPECT_FALSE(pane().IsShown()) << "0 hides the revive part at once";
}

TEST_F(Cross3v3RevivePaneTest, TheCallMonsterButtonShowsWithinEightTilesAndWalksThere) {
  Enter(282, 22, 17);
  pane().SetShow(true);
  const struct {
    int x, y;
    bool shown;
  } cases[] = {{30, 20, true}, {31, 20, false}, {30, 26, false}};
  for (const auto& c : cases) {
    SCObjEnter monster = CallMonsterAt(7001, c.x, c.y);
    h.Push(monster);
    h.Step();
    EXPECT_EQ(pane().IsCallMonsterShown(), c.shown) << c.x << "," << c.y;
    // Removes the monster so that the same object id can enter again at the next place.
    SCObjLeave leave;
    leave.set_obj_id(7001);
    h.Push(leave);
    h.Step();
  }
  EXPECT_FALSE(pane().IsCallMonsterShown()) << "no call monster in the scene";
  SCObjEnter monster = CallMonsterAt(7002, 30, 20);
  h.Push(monster);
  h.Step();
  ASSERT_TRUE(pane().IsCallMonsterShown());
  MainRole* role = Scene::Instance->GetMainRole();
  // Either the frame or the picture walks to the call monster's place to fight it.
  for (const char* node : {"call_monster_pic", "call_monster_frame"}) {
    // Resets what the previous click left behind, so each node has to start the walk and stop the
    // auto fight itself.
    role->ClearPathInfo();
    role->SetIsAutoFight(true);
    ASSERT_TRUE(h.Click(pane().GetContainer()->FindDescendantByName(node))) << node;
    EXPECT_FALSE(role->GetIsAutoFight()) << node;
    EXPECT_TRUE(role->GetIsPathing()) << "walking to the call monster";
    EXPECT_EQ(role->GetMoveEndType(), MoveEndType::FightByMonsterIdNotAutoFight) << node;
    // The target is the monster id, not the object id 7002.
    EXPECT_EQ(role->GetMoveEndTarget(), 60301) << node;
    ASSERT_FALSE(role->GetPathPosList().empty()) << node;
    EXPECT_EQ(role->GetPathPosList().back(), HandleRenderUnit::Instance->LogicToWorldXY(30, 20)) << "its `pos`";
  }
}

TEST_F(Cross3v3RevivePaneTest, OutsideTheArenaTheButtonStaysAsItWas) {
  pane().SetShow(true);
  ASSERT_TRUE(pane().IsCallMonsterShown()) << "visible from the start";
  // No arena scene was entered and there is no call monster, so a check made here would hide the
  // button.
  pane().OnMainRolePosChange();
  EXPECT_TRUE(pane().IsCallMonsterShown());
}

}  // namespace
