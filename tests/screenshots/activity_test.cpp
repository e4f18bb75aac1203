// The activity feature's small windows: the remind notice, the two-activity tip and the simple tip.
#include <gtest/gtest.h>

#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_tips.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

AwardRecord ItemAward(int id) {
  AwardRecord a;
  a.id = id;
  a.count = 1;
  a.bind = 1;
  return a;
}

class ActivityShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
  }
};

TEST_F(ActivityShotTest, RemindNotice) {
  // The activity's name is handed over under the "type" key before the window is photographed.
  ViewManager::Instance->FlushView(ViewName::ActivityGuild, 0, "type", {{"type", "夜战比奇"}});
  ExpectWindowScreenshot(ViewName::ActivityGuild, std::nullopt, "activity_remind_notice");
}

TEST_F(ActivityShotTest, SimpleTip) {
  // Copies the configured record, so setting is_simple_tip below leaves the shared configuration
  // as it was. The entry for type 2, id 104 must exist, since the result is dereferenced at once.
  ActivityOpenRecord r = *ActivityData::Instance->GetActCfgByTypeAndId(2, 104);
  r.is_simple_tip = true;
  ActivityCommonSimpleView* tip = ActivityCtrl::Instance->GetSimpleView();
  tip->SetDescData(r);
  ExpectWindowScreenshot(*tip, std::nullopt, "activity_simple_tip");
}

TEST_F(ActivityShotTest, TwoActivityTipWithTheCrossPane) {
  ActivityOpenRecord daily = *ActivityData::Instance->GetActCfgByTypeAndId(2, 102);
  // The tip draws on two stores: the daily activity goes into ActivityData and the cross-server
  // one into CrossActivityData, both filled before the view is fetched for the picture.
  ActivityData::Instance->SetActOpenStateInfo(ActivityOpenInfo{daily, std::nullopt, true});
  CurCrossActivity cross;
  cross.name = "跨服攻城";
  cross.state = ActivityCtrl::kCrossRunning;
  cross.showAwards = {ItemAward(1003)};
  CrossActivityData::Instance->SetCurCrossActivity(cross);
  ExpectWindowScreenshot(*ActivityCtrl::Instance->GetTwoActivityTipsView(), std::nullopt, "activity_two_tip");
  // Takes the open state out of the shared data again once the picture is done.
  ActivityData::Instance->SetActOpenStateInfo(std::nullopt);
}

}  // namespace
