// The operated pages the walk does not open: the standard group, the spend ranking, the super
// group purchase, the discount payback and both boss entrances, each with the server's data.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>

#include "game/common/tab_index.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_views.h"
#include "screenshots/operate_shot_clock.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Photographs operated pages in two activity windows against one fixed clock and one set of data.
// SetUp sets the time, loads the act configs, builds the act lists and then pushes one text-format
// message per act. Both tests start from that state and only choose a window and a page.
class OperatePagesShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    OperateActivityData* data = ctrl().GetData();
    // A fatal failure in SetUp makes gtest skip the test body, so no page is shot without the data
    // object.
    ASSERT_TRUE(data);
    SetFridayAfternoon(h, *data);
    // These configs go in after the clock is set and before the two act lists are built below.
    for (int id : {ID::SPEND_RANK, ID::SUPER_GROUP_PURCHASE, ID::TREASURE_BOSS, ID::DISCOUNT_PAYBACK_GIFT_BAG})
      data->SetOperateActCfg(id);
    data->SetOpenDayActsList();
    data->SetWeekendsActsList();
    Push("act_id: 8 sports { value: 25 awar_info { idx: 1 state: 1 } awar_info { idx: 2 state: 0 } }");
    Push("act_id: 10 sports { value: 3 awar_info { idx: 1 state: 2 } }");
    // my_rank 2 agrees with the second row of the pushed list.
    Push(
        "act_id: 13 sports_rank { my_rank: 2 cur_money: 4200 rank_info_list { rank: 1 name: \"消费大户\" } "
        "rank_info_list { rank: 2 name: \"二号玩家\" } }");
    // Key 2 has no purchases left while keys 1 and 3 have 2 and 1, so one picture holds differing
    // rows.
    Push(
        "act_id: 108 super_group_purchase { all_server_buy_time: 100 chosen_items_data { key: 1 rest_buy_time: 2 } "
        "chosen_items_data { key: 2 rest_buy_time: 0 } chosen_items_data { key: 3 rest_buy_time: 1 } "
        "awar_info { key: 1 idx: 1 state: 2 } awar_info { key: 2 idx: 2 state: 0 } "
        "awar_info { key: 3 idx: 3 state: 0 } }");
    Push("act_id: 133 discount_payback_gift_bag { bought_idx: 1 }");
  }
  OperateActivityCtrl& ctrl() { return *OperateActivityCtrl::Instance; }
  // A body that does not parse is printed with the failure. The ASSERT returns from this helper
  // alone, so its caller runs on to the next push.
  void Push(const std::string& body) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(body, m.mutable_act_data())) << body;
    h.Push(m);
    h.Step();
  }
};

TEST_F(OperatePagesShotTest, TheOpenDayPagesTheWalkDoesNotOpen) {
  ExpectWindowScreenshot(*ctrl().GetView(), TabIndex::operact_standard_group, "operate_standard_group");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::SPEND_RANK, "operate_spend_rank");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::SUPER_GROUP_PURCHASE, "operate_super_group_purchase");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::DREAM_DRAGON_BOSS, "operate_dream_dragon_boss");
  ExpectWindowScreenshot(*ctrl().GetView(), ID::TREASURE_BOSS, "operate_treasure_boss");
}

// This page sits in the weekends window, not in the one the other test uses.
TEST_F(OperatePagesShotTest, TheDiscountPaybackPage) {
  ExpectWindowScreenshot(*ctrl().GetWeekendsView(), ID::DISCOUNT_PAYBACK_GIFT_BAG, "operate_discount_payback");
}

}  // namespace
