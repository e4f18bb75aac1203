// The operated activities' windows the walks do not reach: the week-day window on a Friday, the
// award preview with five awards and the group-order join alert.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>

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

// The open-day window at two ladder pages, with the server's tiers.
TEST_F(OperateActShotTest, TheAddupChargeAwardAndConsumeGiftPages) {
  OperateActivityData* data = ctrl().GetData();
  ASSERT_TRUE(data);
  data->SetClock({[] { return 3; }, [] { return 5; }, [] { return 15 * 3600; }, {}, {}});
  data->SetOpenDayActsList();
  auto push = [this](const std::string& body) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, m.mutable_act_data()));
    h.Push(m);
    h.Step();
  };
  push(
      "act_id: 16 addup_charge_award { count: 600 state_t { idx: 1 state: 2 } state_t { idx: 2 state: 1 } "
      "state_t { idx: 3 state: 0 } }");
  push("act_id: 46 addup_consume_gift { count: 260 state_t { idx: 1 state: 2 } state_t { idx: 2 state: 1 } }");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::ADDUP_CHARGE_AWARD, "operate_addup_charge_award");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::ADDUP_CONSUME_GIFT, "operate_addup_consume_gift");
}

}  // namespace
