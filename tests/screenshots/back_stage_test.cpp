// The back-stage windows the walk does not reach: the group-order join alert, the reward tip
// with three awards, and the framed shell a set window shows until its own build lands.
#include <gtest/gtest.h>

#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/common/alert.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/sdl/window_screenshot.h"

namespace {

class BackStageShotTest : public WindowScreenshotTest {
 protected:
  BackStageActivityCtrl& ctrl() { return *BackStageActivityCtrl::Instance; }
};

TEST_F(BackStageShotTest, TheJoinAlert) {
  ctrl().OpenConfirmJoinAlert(3, 9001, 288, 1);
  h.Step(3);
  ASSERT_TRUE(ctrl().GetConfirmJoinAlert());
  ExpectWindowScreenshot(*ctrl().GetConfirmJoinAlert(), std::nullopt, "back_stage_join_alert");
}

TEST_F(BackStageShotTest, TheRewardTipWithThreeAwards) {
  LaberRewardRow row;
  for (int id : {1001, 1002, 801}) {
    ItemDataWrapper item;
    item.item_id = id;
    item.num = 2;
    row.awards.push_back(item);
  }
  ctrl().OpenShowRewardView(row, 568, 320);  // the screen centre
  h.Step(3);
  ASSERT_TRUE(ctrl().GetRewardTips());
  ExpectWindowScreenshot(*ctrl().GetRewardTips(), std::nullopt, "back_stage_reward_tip");
}

TEST_F(BackStageShotTest, ASetWindowShell) {
  XuiBaseView* shell = ViewManager::Instance->GetView(ViewName::FriendPinDan2);
  ASSERT_TRUE(shell);
  ExpectWindowScreenshot(*shell, std::nullopt, "back_stage_shell");
}

}  // namespace
