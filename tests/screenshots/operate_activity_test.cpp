// The operated activities' windows the walks do not reach: the week-day window on a Friday, the
// award preview with five awards and the group-order join alert.
#include <gtest/gtest.h>

#include "game/common/alert.h"
#include "game/common/common_struct.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_views.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

class OperateActShotTest : public WindowScreenshotTest {
 protected:
  OperateActivityCtrl& ctrl() { return *OperateActivityCtrl::Instance; }
};

TEST_F(OperateActShotTest, TheWeekDayWindowOnAFriday) {
  OperateActivityData* data = ctrl().GetData();
  ASSERT_TRUE(data);
  data->SetClock({[] { return 3; }, [] { return 5; }, [] { return 15 * 3600; }, {}, {}});
  data->SetWeekendsActsList();
  ASSERT_FALSE(data->GetWeekendsActsList().empty());
  ExpectWindowScreenshot(*ctrl().GetWeekendsView(), ID::DAILY_RECHARGE, "operate_weekends_act");
}

TEST_F(OperateActShotTest, TheAwardPreviewWithFiveAwards) {
  std::vector<ItemDataWrapper> awards;
  for (int id : {2001, 801, 1001, 1002, 901}) {
    ItemDataWrapper item;
    item.item_id = id;
    item.num = 1;
    awards.push_back(item);
  }
  ctrl().OpenAwardPreView(awards);
  h.Step(3);
  ExpectWindowScreenshot(*ctrl().GetAwardPreView(), std::nullopt, "operate_award_preview");
}

TEST_F(OperateActShotTest, TheJoinAlert) {
  ctrl().OpenConfirmJoinAlert(3, 9001, 288, 1);
  h.Step(3);
  ASSERT_TRUE(ctrl().GetConfirmJoinAlert());
  ExpectWindowScreenshot(*ctrl().GetConfirmJoinAlert(), std::nullopt, "operate_join_alert");
}

}  // namespace
