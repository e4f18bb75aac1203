#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuben.pb.h"
#include "game/events/main_ui_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "support/in_game_test.h"

namespace {

class FubenCtrlTest : public InGameTest {};

TEST_F(FubenCtrlTest, TheTreasureAndNightFightDungeonsSwitchTheTargetListAndAnyCloseSwitchesBack) {
  std::vector<std::string> fired;
  ScopedBinding b1(GlobalEventSystem::Bind(MainUIEventType::TARGET_TOGGLE_STATE,
                                           [&](bool f) { fired.push_back(f ? "state 1" : "state 0"); }));
  ScopedBinding b2(GlobalEventSystem::Bind(MainUIEventType::TARGET_CloseWin, [&] { fired.push_back("close win"); }));
  struct Case {
    int act_id;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {ACTIVITY_DEFINE_SECRETTREASURE, {"state 0", "close win", "state 1"}},
      {ACTIVITY_DEFINE_NIFHTFIFHTING, {"state 0", "close win", "state 1"}},
      {5, {"state 1"}},
  };
  for (const Case& c : cases) {
    fired.clear();
    SCCommonActivityFubenOpen open;
    open.set_id(c.act_id);
    h.Push(open);
    h.Step();
    h.Push(SCCommonActivityFubenClose());
    h.Step();
    EXPECT_EQ(fired, c.expected) << "activity " << c.act_id;
  }
}

}  // namespace
