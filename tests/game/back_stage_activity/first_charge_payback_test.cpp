// The first-charge payback: the hub page's stamp and recharge button, and the pop-up that stays
// until an act closes once the payback is no longer to be shown.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_first_charge_payback.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// The key is spelled precent here, and end_time lies far ahead so the pop-up has time left to
// print.
constexpr const char* kCfg = "{act_name = 'f', end_time = 4102444800, config = {precent = 30}}";

class BackStageFirstChargePaybackTest : public BackStageTest {
 protected:
  // The wish well is opened without a config. It is there so that a test can close some act other
  // than the payback.
  void Open() {
    OpenActs({{ID::FIRST_CHARGE_PAYBACK, 5}, {ID::WISH_WELL, 6}});
    Config(ID::FIRST_CHARGE_PAYBACK, 5, kCfg);
  }
  // Fills only the fetch state. With 1 the pop-up outlives another act's close; with 2 that close
  // takes it down.
  static BsActData State(int s) {
    BsActData d;
    d.set_act_id(ID::FIRST_CHARGE_PAYBACK);
    d.mutable_first_charge_payback()->set_fetch_state(s);
    return d;
  }
  ViewManager& Views() { return *ViewManager::Instance; }
};

TEST_F(BackStageFirstChargePaybackTest, ThePageStampsAPaybackAndItsButtonStillLeadsToRecharging) {
  Open();
  ASSERT_TRUE(Views().Open(ViewName::BackStageActivity, ID::FIRST_CHARGE_PAYBACK));
  h.Step(5);
  BackStageActivityView* hub = ctrl->GetView();
  auto* page = dynamic_cast<BackStageFirstChargePaybackPage*>(hub->GetPage(ID::FIRST_CHARGE_PAYBACK));
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->GetPercentBar());
  engine::Node* btn = hub->GetNode("btn_charge_repeat_first");
  ASSERT_TRUE(btn);
  auto* img = dynamic_cast<engine::ImageView*>(btn->GetChildByName("img_recharge_repeat"));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->GetPath(), ResPath::GetLimitedActivity("btn_text"));
  // The image pointer taken above is read again after this push, so the page must change the
  // picture on the same node instead of building a new one.
  Data(State(1));
  EXPECT_EQ(img->GetPath(), ResPath::GetCommon("stamp_47"));
  // The press comes after the stamp is drawn, so a stamped button must still react. From the hub
  // it also closes the hub, unlike the pop-up's own button.
  ASSERT_TRUE(h.Click(btn));
  h.Step(5);
  EXPECT_TRUE(Views().IsOpen(ViewName::ChargePlatForm));
  EXPECT_FALSE(Views().IsOpen(ViewName::BackStageActivity));
}

TEST_F(BackStageFirstChargePaybackTest, ThePopUpStaysOpenAfterPaybackUntilAnActClosesAndItsButtonKeepsIt) {
  Open();
  ASSERT_TRUE(Views().Open(ViewName::FirstChargePayback2));
  h.Step(5);
  auto* pop = dynamic_cast<BackStageFirstChargePaybackView*>(Views().GetView(ViewName::FirstChargePayback2));
  ASSERT_TRUE(pop && pop->IsOpen());
  ASSERT_TRUE(pop->GetPercentBar());
  auto* rest = pop->GetNode<engine::Text>("txt_rest_time");
  ASSERT_TRUE(rest);
  EXPECT_FALSE(rest->GetString().empty()) << "the remaining time shows at once";
  ASSERT_TRUE(h.Click(pop->GetNode("btn_charge_repeat")));
  h.Step(5);
  EXPECT_TRUE(Views().IsOpen(ViewName::ChargePlatForm));
  EXPECT_TRUE(pop->IsOpen());
  // The charge window is closed first, so the steps below concern the pop-up alone.
  Views().Close(ViewName::ChargePlatForm);
  h.Step(3);

  Data(State(2));
  h.Step(3);
  EXPECT_TRUE(pop->IsOpen()) << "a payback alone does not close it";
  // The new state is acted on only when an act closes, and any act will do: here it is the wish
  // well, not the payback.
  Entry(OT::DEL_ACT, ID::WISH_WELL, 6);
  h.Step(3);
  EXPECT_FALSE(pop->IsOpen());
}

TEST_F(BackStageFirstChargePaybackTest, ThePopUpsTimeIsRedrawnEachSecondAndItsCloseButtonClosesIt) {
  Open();
  ASSERT_TRUE(Views().Open(ViewName::FirstChargePayback2));
  h.Step(5);
  auto* pop = dynamic_cast<BackStageFirstChargePaybackView*>(Views().GetView(ViewName::FirstChargePayback2));
  ASSERT_TRUE(pop && pop->IsOpen());
  auto* rest = pop->GetNode<engine::Text>("txt_rest_time");
  ASSERT_TRUE(rest);
  const std::string shown = rest->GetString();
  ASSERT_FALSE(shown.empty());
  // The text is overwritten because a redraw would otherwise leave the same string and prove
  // nothing. Advancing 1.5 seconds passes one tick of the timer, and the comparison relies on the
  // printed time being the same after it.
  rest->SetString("mark");
  h.AdvanceConnected(1.5);
  EXPECT_EQ(rest->GetString(), shown) << "the timer redraws the time left";
  ASSERT_TRUE(h.Click(pop->GetNode("btn_close_window")));
  h.Step(3);
  EXPECT_FALSE(pop->IsOpen());
  EXPECT_FALSE(Views().IsOpen(ViewName::ChargePlatForm));
}

TEST_F(BackStageFirstChargePaybackTest, APopUpStillToBeShownStaysWhenAnotherActCloses) {
  Open();
  // State 1 is stored before the pop-up opens, so the first close below finds a payback that is
  // still to be shown.
  Data(State(1));
  ASSERT_TRUE(Views().Open(ViewName::FirstChargePayback2));
  h.Step(5);
  Entry(OT::DEL_ACT, ID::WISH_WELL, 6);
  h.Step(3);
  EXPECT_TRUE(Views().IsOpen(ViewName::FirstChargePayback2));
  // Closing the payback's own act takes the pop-up down although its state is still 1.
  Entry(OT::DEL_ACT, ID::FIRST_CHARGE_PAYBACK, 5);
  h.Step(3);
  EXPECT_FALSE(Views().IsOpen(ViewName::FirstChargePayback2));
}

}  // namespace
