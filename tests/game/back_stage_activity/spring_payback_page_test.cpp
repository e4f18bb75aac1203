// The spring charge payback page: the sum and the payback the highest reached tier gives, each
// tier's rate as a plain percentage, the data asked on every refresh and the way to recharging.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// The tiers run from the highest limit to the lowest. Only the first has a second description,
// which lets the test check that a missing one shows as empty text.
constexpr const char* kTiers =
    "{act_name = '返利', end_time = 4102444800, config = {Awards = {"
    "{desc = '满1000', desc2 = '最高档', rechargeLimitNum = 1000, awardFactor = 0.2},"
    "{desc = '满500', rechargeLimitNum = 500, awardFactor = 0.15},"
    "{desc = '满100', rechargeLimitNum = 100, awardFactor = 0.1}}}}";

class SpringPaybackPageTest : public BackStageTest {
 protected:
  // Sends the recharged sum as server data while the page is open, so the page has to refresh
  // itself.
  void Sum(std::int64_t money) {
    BsActData d;
    d.set_act_id(ID::SPRING_ADDUP_CHARGE_PAYBACK);
    d.set_cmd_id(6);
    d.mutable_addup_payback()->set_my_money(money);
    Data(d);
  }
  std::string Text(const char* name) {
    auto* t = ctrl->GetSpringView()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
};

// One tier applies to the whole sum and the tiers do not add up. 600 reaches the tier of 500 and
// gives 600 * 0.15 = 90, while 99 reaches none and gives 0. A limit counts as reached when the sum
// equals it, as 100 and 1000 show.
TEST_F(SpringPaybackPageTest, TheHighestReachedTierPaysBackAndRatesShowAsPlainPercentages) {
  OpenActs({{ID::SPRING_ADDUP_CHARGE_PAYBACK, 6}});
  Config(ID::SPRING_ADDUP_CHARGE_PAYBACK, 6, kTiers);
  // Emptied before the window opens, so the request found below must come from opening the page.
  Requests();
  ctrl->GetSpringView()->Open(ID::SPRING_ADDUP_CHARGE_PAYBACK);
  h.Step(6);
  ASSERT_TRUE(ctrl->GetSpringView()->IsOpen());
  EXPECT_FALSE(ActsOf(OT::ACT_DATA).empty());
  EXPECT_EQ(Text("txt_spring_charpayback_target1"), "满1000");
  EXPECT_EQ(Text("txt_spring_charpayback_rate1"), "20%");
  EXPECT_EQ(Text("txt_spring_charpayback_rate2"), "15%");
  EXPECT_EQ(Text("txt_spring_charpayback_des1"), "最高档");
  EXPECT_EQ(Text("txt_spring_charpayback_des2"), "");
  struct Case {
    std::int64_t sum;
    const char* back;
  };
  // The last case goes down from 1000 to 150, so the payback must be worked out again from the sum
  // and not keep the best tier seen.
  for (const Case& c : {Case{99, "0"}, Case{100, "10"}, Case{600, "90"}, Case{1000, "200"}, Case{150, "15"}}) {
    SCOPED_TRACE(c.sum);
    Sum(c.sum);
    EXPECT_EQ(Text("txt_spring_charpayback_mymoney"), std::to_string(c.sum));
    EXPECT_EQ(Text("txt_spring_back_money"), c.back);
  }
  // The recharge button closes the window and opens the recharge window.
  ASSERT_TRUE(h.Click(ctrl->GetSpringView()->GetNode("btn_spring_chargepayback_1")));
  // The window is checked after a few frames, which gives the closing and opening time to finish.
  h.Step(3);
  EXPECT_FALSE(ctrl->GetSpringView()->IsOpen());
  XuiBaseView* charge = ViewManager::Instance->GetView(ViewName::ChargePlatForm);
  ASSERT_TRUE(charge);
  EXPECT_TRUE(charge->IsOpen());
}

}  // namespace
