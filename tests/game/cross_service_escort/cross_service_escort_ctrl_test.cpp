#include "game/cross_service_escort/cross_service_escort_ctrl.h"

#include <gtest/gtest.h>

#include "cross_service_escort.pb.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "support/in_game_test.h"

namespace {

class CrossServiceEscortTest : public InGameTest {
 protected:
  const CrossServiceEscortData& data() { return CrossServiceEscortCtrl::Instance->Data(); }
};

TEST_F(CrossServiceEscortTest, TheMapMessageReplacesTheCartsByKeyAndTellsTheMap) {
  int changes = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceEscortMapChange, [&] { ++changes; }));
  EXPECT_TRUE(data().GetMapInfo().empty());

  SCCrossServiceEscortMapInfo msg;
  auto* moving = msg.add_mapposarr();
  moving->set_index(2);
  moving->set_x(19);
  moving->set_y(74);
  auto* held = msg.add_mapposarr();
  held->set_index(4);
  held->set_mapinfo(3);
  auto* again = msg.add_mapposarr();  // the same key again: the last one stands
  again->set_index(2);
  again->set_x(94);
  again->set_y(44);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(data().GetMapInfo().size(), 2u);
  const CrossServiceEscortMapPos& cart = data().GetMapInfo().at(2);
  EXPECT_EQ(cart.x, 94);
  EXPECT_EQ(cart.y, 44);
  const CrossServiceEscortMapPos& team = data().GetMapInfo().at(4);
  EXPECT_FALSE(team.x) << "a cart without a tile carries its owner";
  EXPECT_EQ(team.mapInfo, 3);

  h.Push(SCCrossServiceEscortMapInfo());
  h.Step();
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(data().GetMapInfo().empty());
}

}  // namespace
