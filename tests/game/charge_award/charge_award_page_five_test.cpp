// The discount gifts page of the charge-welfare window: the panels by the next gift to buy and
// the gifts' states, the refused buy of a gift not yet on sale, and the count-down to midnight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charge_award.pb.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_page_five.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Pushes discount states to the opened page and reads its three panels by the names of their child
// nodes. A payment shows up as a line in the captured log, a claim as a sent CSDiscountGiftOpReq.
// Refused purchases are also tried by calling OnBuy directly, since a greyed button would hide
// whether the page itself refuses. The count-down and table tests call static functions and need
// no game session.
class ChargeAwardPageFiveTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The payment log line ends with this id, which is why the expected text below closes with a
    // 7.
    GameVoManager::Instance->GetUserVo().real_server_id = 7;
  }
  // c is the gift that may be bought next. The states follow in gift order: 0 not bought, 1 bought
  // and claimable, 2 claimed.
  void Discount(int c, const std::vector<int>& states) {
    SCDiscountGiftDataBack msg;
    msg.set_can_buy_giftbag_idx(c);
    for (int s : states) msg.add_giftbag_data_list(s);
    h.Push(msg);
    h.Step();
  }
  ChargeAwardPageFive* Open() {
    ViewManager::Instance->Open(ViewName::ChargeAwardView, TabIndex::charge_award_page5);
    h.Step(3);
    ChargeWelfareView* v = ChargeAwardCtrl::Instance->GetView();
    // Gives null when the window did not open or the page has another type, so each test asserts
    // the result before using it.
    return v && v->IsOpen() ? dynamic_cast<ChargeAwardPageFive*>(v->GetPage(TabIndex::charge_award_page5)) : nullptr;
  }
  // A missing panel or child counts as hidden.
  static bool Shown(engine::Node* panel, const char* name) {
    engine::Node* n = panel ? panel->GetChildByName(name) : nullptr;
    return n && n->IsVisible();
  }
  // The panel must exist, and the result is null if it has no button of that name.
  static engine::Button* Buy(engine::Node* panel) {
    return dynamic_cast<engine::Button*>(panel->GetChildByName("buy_btn"));
  }
};

TEST_F(ChargeAwardPageFiveTest, BeforeTheFirstMessageEveryGiftShowsAGreyedButtonThatPaysNothing) {
  ChargeAwardPageFive* page = Open();
  ASSERT_TRUE(page);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(Shown(page->Panel(n), "buy_btn"));
    EXPECT_FALSE(Buy(page->Panel(n))->IsBright());
    EXPECT_FALSE(Buy(page->Panel(n))->IsTouchEnabled());
    EXPECT_FALSE(Shown(page->Panel(n), "buy_state"));
  }
  engine::logging::Capture cap;
  // Goes past the greyed button to the handler, which must refuse on its own while no state has
  // arrived.
  page->OnBuy(1);
  EXPECT_FALSE(cap.Contains("充值接口调用"));
}

TEST_F(ChargeAwardPageFiveTest, WithTheSecondGiftNextTheThirdIsGreyedNamesItAndPaysNothing) {
  ChargeAwardPageFive* page = Open();
  ASSERT_TRUE(page);
  // Gift 1 is claimed, gift 2 is on sale and gift 3 has to wait for it.
  Discount(2, {2, 0, 0});
  engine::Node* g1 = page->Panel(1);
  engine::Node* g2 = page->Panel(2);
  engine::Node* g3 = page->Panel(3);
  ASSERT_TRUE(g1 && g2 && g3);
  EXPECT_TRUE(Shown(g1, "buy_state"));
  EXPECT_FALSE(Shown(g1, "buy_btn"));
  EXPECT_TRUE(Shown(g2, "buy_btn"));
  EXPECT_TRUE(Buy(g2)->IsBright());
  EXPECT_TRUE(Shown(g3, "buy_btn"));
  EXPECT_FALSE(Buy(g3)->IsBright());
  EXPECT_FALSE(Buy(g3)->IsTouchEnabled());
  const std::string second = ChargeAwardPageFive::Gift(2, 1)->giftName;
  // The waiting gift tells the player which gift comes first, so its condition contains gift 2's
  // name. Gift 2 is on sale and needs no condition.
  EXPECT_NE(dynamic_cast<engine::Text*>(g3->GetChildByName("buy_cond"))->GetString().find(second), std::string::npos);
  EXPECT_TRUE(dynamic_cast<engine::Text*>(g2->GetChildByName("buy_cond"))->GetString().empty());
  engine::logging::Capture cap;
  // The click result is not asserted, because a greyed button may not take it. The direct call
  // after it covers the handler.
  h.Click(Buy(g3));
  page->OnBuy(3);
  EXPECT_FALSE(cap.Contains("充值接口调用")) << "gift 3 is not on sale";
  ASSERT_TRUE(h.Click(Buy(g2)));
  // Looks for the price followed by the server id. A count of one also proves that a single click
  // pays once.
  EXPECT_EQ(cap.Count(" " + std::to_string(ChargeAwardPageFive::Gift(2, 1)->rmb) + " 7"), 1u);
}

TEST_F(ChargeAwardPageFiveTest, ABoughtGiftClaimsWithItsDotAndPastTheLastNothingIsForSale) {
  ChargeAwardPageFive* page = Open();
  ASSERT_TRUE(page);
  // Buying gift 1 has moved the next purchase to gift 2, while gift 1 itself still waits to be
  // claimed.
  Discount(2, {1, 0, 0});
  engine::Node* g1 = page->Panel(1);
  EXPECT_TRUE(Shown(g1, "get_btn"));
  EXPECT_TRUE(Shown(g1, "remind"));
  EXPECT_FALSE(Shown(g1, "buy_state"));
  ASSERT_TRUE(h.Click(g1->GetChildByName("get_btn")));
  // Operation 1 is the claim; the login query uses 0.
  EXPECT_EQ(h.Sent<CSDiscountGiftOpReq>().back().op_type(), 1);
  EXPECT_EQ(h.Sent<CSDiscountGiftOpReq>().back().giftbag_idx(), 1);
  // There are three gifts, so a next index of 4 means that all of them are bought.
  Discount(4, {2, 2, 2});
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Shown(page->Panel(n), "buy_btn")) << n;
}

TEST(DiscountCountDown, OneSecondBeforeMidnightAndNeverNegative) {
  // The argument is the seconds since midnight: 23:59:59 is 86399, which leaves 86400 - 86399 = 1
  // second.
  EXPECT_EQ(ChargeAwardPageFive::CountDownText(23 * 3600 + 59 * 60 + 59), "1秒");
  EXPECT_EQ(ChargeAwardPageFive::CountDownText(86400), "");
  // 90000 lies past the end of the day, where the difference would be -3600; the text is empty, as
  // at exactly 86400.
  EXPECT_EQ(ChargeAwardPageFive::CountDownText(90000), "");
  EXPECT_FALSE(ChargeAwardPageFive::CountDownText(0).empty());
}

TEST_F(ChargeAwardPageFiveTest, AGiftWithoutANameShowsThePlannersPlaceholderInItsTitleAndTheNextCondition) {
  ScopedNamedTable table{std::string(ChargeAwardPageFive::kTable)};
  // Edits a copy of the loaded table. Entry 0 is gift 1, which loses its name key, and entry 1 is
  // gift 2, which gets an empty name; both must be treated alike.
  auto doc = std::make_shared<nlohmann::json>(*NamedTables::Get(ChargeAwardPageFive::kTable));
  (*doc)["giftCfg"][0].erase("giftName");
  (*doc)["giftCfg"][1]["giftName"] = "";
  // The changed table goes in before the page opens, so the panels are filled from it.
  table.Set(doc);
  ChargeAwardPageFive* page = Open();
  ASSERT_TRUE(page);
  Discount(1, {0, 0, 0});
  for (int n : {1, 2}) {
    auto* title = dynamic_cast<engine::Text*>(page->Panel(n)->GetChildByName("gift_title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetString(), "策划配置") << n;
  }
  // Gift 2 waits for gift 1, so its condition has to show the placeholder in place of gift 1's
  // missing name.
  auto* cond = dynamic_cast<engine::Text*>(page->Panel(2)->GetChildByName("buy_cond"));
  ASSERT_TRUE(cond);
  EXPECT_NE(cond->GetString().find("策划配置"), std::string::npos) << cond->GetString();
}

TEST(DiscountGiftTable, AGiftOutsideTheTableIsNone) {
  EXPECT_FALSE(ChargeAwardPageFive::Gift(4, 1).has_value());
  EXPECT_FALSE(ChargeAwardPageFive::Gift(0, 1).has_value());
  // Gift 1 itself is found on day 0; it just has no awards. An unknown gift number gives no value
  // at all.
  EXPECT_TRUE(ChargeAwardPageFive::Gift(1, 0)->awards.empty()) << "no day range holds day 0";
}

}  // namespace
