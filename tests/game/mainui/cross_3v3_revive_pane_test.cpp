// The 3v3 arena's revive pane: the countdown text and the two bars over the wait, and the
// call-monster button within eight tiles of the call monster, walking there to fight it.
#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/scene_obj_msgs.h"

namespace {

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
  static SCObjEnter CallMonsterAt(std::int64_t id, int x, int y) {
    SCObjEnter msg = test_support::MonsterAt(id, x, y);
    msg.mutable_monster()->set_monster_id(60301);
    return msg;
  }
  std::string TimeText() {
    auto* t = dynamic_cast<engine::Text*>(pane().GetContainer()->FindDescendantByName("revive_time"));
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(Cross3v3RevivePaneTest, TheReviveCountdownShowsItsSecondsAndHidesWhenItEnds) {
  pane().SetShow(true);
  pane().SetShowRevivePane(3);
  EXPECT_TRUE(pane().IsShown());
  EXPECT_EQ(TimeText(), "3");
  h.Advance(1.05);
  EXPECT_EQ(TimeText(), "2");
  EXPECT_GT(pane().GetPercent(), 30);
  h.Advance(2.1);
  EXPECT_FALSE(pane().IsShown()) << "three seconds later";
  pane().SetShowRevivePane(5);
  h.Advance(1.05);
  pane().SetShowRevivePane(5);
  EXPECT_EQ(TimeText(), "5") << "a second call restarts the countdown";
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
  role->SetIsAutoFight(true);
  pane().OnCallMonster();
  EXPECT_FALSE(role->GetIsAutoFight());
  EXPECT_TRUE(role->GetIsPathing()) << "walking to the call monster";
}

TEST_F(Cross3v3RevivePaneTest, OutsideTheArenaTheButtonStaysAsItWas) {
  pane().SetShow(true);
  ASSERT_TRUE(pane().IsCallMonsterShown()) << "visible from the start";
  pane().OnMainRolePosChange();
  EXPECT_TRUE(pane().IsCallMonsterShown());
}

}  // namespace
