/*
 * Drives the escort controller through the in-game harness and reads the results from its data
 * object and the view manager. One test pushes map messages and checks the stored carts and the
 * change event fired for each message. The other walks the main role to an escort NPC, where the
 * move-end type and target set for the walk decide whether the main window opens. Both act on
 * singletons, so the server message or walk has to be stepped through the harness before its
 * effect is checked.
 */
#include "game/cross_service_escort/cross_service_escort_ctrl.h"

#include <gtest/gtest.h>

#include "cross_service_escort.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/object_event_type.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

class CrossServiceEscortTest : public InGameTest {
 protected:
  const CrossServiceEscortData& data() { return CrossServiceEscortCtrl::Instance->Data(); }
};

TEST_F(CrossServiceEscortTest, TheMapMessageReplacesTheCartsInTheOrderOfTheMarkedPoints) {
  int changes = 0;
  // Declared after changes, so it is destroyed first and the lambda never outlives the counter it
  // holds by reference.
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceEscortMapChange, [&] { ++changes; }));
  EXPECT_TRUE(data().GetMapInfo().empty());

  // Entry i is marked point i, whatever the entry's own index says.
  SCCrossServiceEscortMapInfo msg;
  auto* moving = msg.add_mapposarr();
  // The first and third entries both carry index 2, so storing by that field would lose one of
  // them; the test expects keys 1, 2 and 3.
  moving->set_index(2);
  moving->set_x(19);
  moving->set_y(74);
  auto* held = msg.add_mapposarr();
  // Only mapinfo is set, so the stored point must have an empty x rather than a tile at 0.
  held->set_mapinfo(3);
  auto* third = msg.add_mapposarr();
  third->set_index(2);
  third->set_x(94);
  third->set_y(44);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(data().GetMapInfo().size(), 3u);
  const CrossServiceEscortMapPos& first = data().GetMapInfo().at(1);
  EXPECT_EQ(first.x, 19);
  EXPECT_EQ(first.y, 74);
  const CrossServiceEscortMapPos& team = data().GetMapInfo().at(2);
  EXPECT_FALSE(team.x) << "a cart without a tile carries its owner";
  EXPECT_EQ(team.mapInfo, 3);
  EXPECT_EQ(data().GetMapInfo().at(3).x, 94);

  // An empty message clears the earlier carts instead of keeping them, and it still fires the
  // change event.
  h.Push(SCCrossServiceEscortMapInfo());
  h.Step();
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(data().GetMapInfo().empty());
}

// The escort NPC of the player's camp opens the main window when the walk to it ends there;
// another camp's escort NPC or a walk without talking opens nothing.
TEST_F(CrossServiceEscortTest, AWalkThatEndsAtTheCampsEscortNpcOpensTheMainWindow) {
  test_support::OpenEveryWindow();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 2);
  MainRole& me = *Scene::Instance->GetMainRole();
  using Cfg = CrossZongHengDaLuNpcCfg;
  struct Case {
    int end_type;
    int npc;
    bool opens;
  };
  const std::optional<NpcLocator> first = Cfg::ForCamp(Cfg::yabiaoNpc, 1);
  const std::optional<NpcLocator> mine = Cfg::ForCamp(Cfg::yabiaoNpc, 2);
  ASSERT_TRUE(first && mine);
  // The opening case comes last because the loop never closes the window: an earlier opening would
  // make the later checks meaningless.
  const Case cases[] = {{MoveEndType::NpcTask, first->npcId, false},
                        {MoveEndType::None, mine->npcId, false},
                        {MoveEndType::NpcTask, mine->npcId, true}};
  int step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npc);
    const TilePoint at = me.GetLogicPos();
    // The offset alternates between +2, -2 and +2 tiles, so each walk has a real distance to cover
    // and stays near the start.
    ASSERT_TRUE(me.LeaveFor(Scene::Instance->GetSceneId(), at.x + (++step % 2 ? 2 : -2), at.y, c.end_type, c.npc));
    h.Advance(2);
    EXPECT_FALSE(me.GetIsPathing());
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::CrossServiceEscortView), c.opens);
  }
  ViewManager::Instance->Close(ViewName::CrossServiceEscortView);
  h.Step(2);
  // Fires the stop event without a new walk: the NPC target of the last walk must already be used
  // up, or the closed window would open again.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);  // the role stops again there
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossServiceEscortView)) << "talked to once";
}

}  // namespace
