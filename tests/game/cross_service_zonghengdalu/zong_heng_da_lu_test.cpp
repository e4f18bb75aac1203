// The land war's small-map camp count.
#include <gtest/gtest.h>

#include "cross_service_zonghengdalu.pb.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "support/in_game_test.h"

namespace {

// Pushes two small-map answers through the in-game client and checks that the camp count read from
// the model follows the latest one, with one change event for each answer.
class ZongHengDaLuTest : public InGameTest {};

TEST_F(ZongHengDaLuTest, TheSmallMapsCampCountIsTheLastAnswers) {
  ASSERT_TRUE(CrossServiceZongHengDaLuCtrl::Instance);
  // With no answer yet the count reads as false.
  EXPECT_FALSE(CrossServiceZongHengDaLuData::OpenCampNum());
  CrossServiceZongHengDaLuCtrl::Instance->SendGetZongHengSmallMapData();
  EXPECT_EQ(h.Sent<CSReqGetZongHengSmallMapData>().size(), 1u);
  int told = 0;
  ScopedBinding b(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuSmallMapCampNumChange, [&told] { ++told; }));
  // The second count is the lower one, so keeping the highest (3) or adding up (5) would fail.
  for (int camps : {3, 2}) {
    SCZongHengDaLuSmallMapData msg;
    msg.set_campnum(camps);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(CrossServiceZongHengDaLuData::OpenCampNum(), camps);
  }
  EXPECT_EQ(told, 2);
}

}  // namespace
