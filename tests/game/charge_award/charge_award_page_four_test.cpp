// The 648 gift page of the charge-welfare window: its price by lifetime recharge, the purchase
// switch, the claim and the claimed state, and the query on every flush.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charge_award.pb.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_page_four.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {
using nlohmann::json;

// Opens the 648 page and drives it with pushed gift states and clicks on its one button, which
// pays in state 0 and claims in state 1. Nodes are looked up by name on the window itself.
// Payments are read from the captured log and queries from the sent messages, where type 0 asks
// for the state and type 1 claims. As each flush sends a query too, the tests compare counts taken
// just before an action.
class ChargeAwardPageFourTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    GameVoManager::Instance->GetUserVo().real_server_id = 7;
  }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  void Gift648(int state, int money) {
    SC648GiftStateBack msg;
    msg.set_state(state);
    msg.set_moneystate(money);
    Push(msg);
  }
  ChargeWelfareView* Open() {
    ViewManager::Instance->Open(ViewName::ChargeAwardView, TabIndex::charge_award_page4);
    h.Step(3);
    ChargeWelfareView* v = ChargeAwardCtrl::Instance->GetView();
    return v && v->IsOpen() ? v : nullptr;
  }
  static bool Shown(ChargeWelfareView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // Builds the complete payment line: role id, role name, price in yuan and the server id 7 from
  // SetUp. Matching all of it catches a wrong price or role as well as a missing payment.
  std::string Paid(int yuan) {
    return "充值接口调用:" + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " " +
           GameVoManager::Instance->GetMainRoleVo().name + " " + std::to_string(yuan) + " 7";
  }
};

TEST_F(ChargeAwardPageFourTest, ThePriceFollowsTheLifetimeRechargeRoundedDown) {
  ScopedNamedTable table("OneYuanRechargeAwards");
  // Both amounts are chosen to leave a remainder. At 100 diamonds to the yuan, 64899 gives 648.99
  // and must become 648, and 32450 gives 324.5 and must become 324.
  table.Set(std::make_shared<const json>(json::parse(R"({"needRechargeNum1": 64899, "needRechargeNum2": 32450})")));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 0);
  EXPECT_EQ(ChargeAwardPageFour::Price648Yuan(), 648);
  // A single recharged diamond is enough to move from the first price to the second.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 1);
  EXPECT_EQ(ChargeAwardPageFour::Price648Yuan(), 324);
  ScopedNamedTable rate("GameMoneyExchangeRate");
  // Dividing by a rate of 0 is impossible, so the price falls back to 0.
  rate.Set(std::make_shared<const json>(0));
  EXPECT_EQ(ChargeAwardPageFour::Price648Yuan(), 0) << "no usable rate";
}

TEST_F(ChargeAwardPageFourTest, EveryFlushQueriesAndStateZeroPays) {
  Gift648(0, 1);
  // The login has already sent a query, so the test counts from here instead of from zero.
  const std::size_t asked = h.Sent<CSGte648GiftStateReq>().size();
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_EQ(h.Sent<CSGte648GiftStateReq>().size(), asked + 1);
  EXPECT_EQ(h.Sent<CSGte648GiftStateReq>().back().type(), 0);
  // A second flush of the same open page must ask again, even though no state has changed.
  v->Flush(TabIndex::charge_award_page4);
  h.Step();
  EXPECT_EQ(h.Sent<CSGte648GiftStateReq>().size(), asked + 2);
  EXPECT_TRUE(Shown(v, "btnBg_684"));
  EXPECT_TRUE(Shown(v, "btnText_684_1"));
  EXPECT_FALSE(Shown(v, "getGiftText"));
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(v->GetNode("btnBg_684")));
  EXPECT_EQ(cap.Count(Paid(ChargeAwardPageFour::Price648Yuan())), 1u);
  // The click came after the last query, so a claim would now be the last message, with type 1.
  EXPECT_EQ(h.Sent<CSGte648GiftStateReq>().back().type(), 0) << "no claim in state 0";
}

TEST_F(ChargeAwardPageFourTest, TheSwitchAtZeroGreysAndBlocksTheButtonInStatesZeroAndOne) {
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v);
  // State 0 would pay and state 1 would claim; with the switch at 0 neither may happen.
  for (int state : {0, 1}) {
    Gift648(state, 0);
    auto* btn = v->GetNode<engine::Button>("btnBg_684");
    ASSERT_TRUE(btn);
    EXPECT_FALSE(btn->IsEnabled()) << state;
    engine::logging::Capture cap;
    // Counted after the state message has been handled, so a rise could come just from the click.
    const std::size_t asked = h.Sent<CSGte648GiftStateReq>().size();
    h.Click(btn);
    EXPECT_FALSE(cap.Contains("充值接口调用")) << state;
    EXPECT_EQ(h.Sent<CSGte648GiftStateReq>().size(), asked) << state;
  }
}

TEST_F(ChargeAwardPageFourTest, StateOneClaimsWithoutPayingAndStateTwoHidesTheButton) {
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v);
  Gift648(1, 1);
  EXPECT_TRUE(Shown(v, "getGiftText"));
  EXPECT_FALSE(Shown(v, "btnText_684_1"));
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(v->GetNode("btnBg_684")));
  EXPECT_FALSE(cap.Contains("充值接口调用"));
  // The same button that pays in state 0 now sends type 1, the claim.
  EXPECT_EQ(h.Sent<CSGte648GiftStateReq>().back().type(), 1);
  // Once the gift is claimed, the picture replaces the button.
  Gift648(2, 1);
  EXPECT_FALSE(Shown(v, "btnBg_684"));
  EXPECT_TRUE(Shown(v, "get_648_giftpic"));
  EXPECT_EQ(v->GetShowIndex(), TabIndex::charge_award_page4) << "the page stays until another tab is picked";
}

}  // namespace
