// The sprint's discount shop on the in-game client: the day's goods by position, the discount
// badge, the sold-out layer and the quick buy that names the row's position.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"
#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/combine_server_sprint/page/combine_server_sprint_shop_page.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/operate_activity_data.h"
#include "operate_activity.pb.h"
#include "other.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {
namespace ID = OPERATE_ACTIVITY_ID;
using nlohmann::json;

// Builds one shop entry with a single copy of the item: need is the price now and pre the old
// price that the discount is worked out from.
json Goods(int id, int need, int pre) {
  return json{{"award", json::array({json{{"type", 0}, {"id", id}, {"count", 1}, {"bind", 1}}})},
              {"needGoldNum", need},
              {"preNeedGoldNum", pre}};
}

// The table is a list of days, each with its own list of goods. The server's pairs hold an index
// and the copies left, and only their order decides which goods they belong to.
TEST(SprintShopRowsTest, TheDaysGoodsPairWithShopListByPosition) {
  const json items = json::array({json::array({Goods(2001, 1, 2)}),
                                  json::array({Goods(2002, 1, 2), Goods(2003, 1, 2), Goods(2004, 1, 2),
                                               Goods(2005, 1, 2), Goods(2006, 1, 2), Goods(2007, 1, 2)}),
                                  json::array({Goods(2010, 1, 2), Goods(2011, 1, 2)})});
  const std::vector<std::pair<int, int>> four = {{11, 1}, {12, 0}, {13, 2}, {14, 3}};
  // Day 2 of three: four cells for goods 1 to 4 of its list.
  const std::vector<SprintShopRow> day2 = CombineServerSprintPage3::Rows(&items, 2, four);
  ASSERT_EQ(day2.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // The table entry is optional, so it is asserted before it is read in the next check.
    ASSERT_TRUE(day2[static_cast<std::size_t>(i)].cfg) << i;
    EXPECT_EQ(day2[static_cast<std::size_t>(i)].cfg->award.id, 2002 + i) << i;
    EXPECT_EQ(day2[static_cast<std::size_t>(i)].position, i + 1);
    // The server's index is kept beside the position and is not used to look up the goods: the
    // first row has index 11 and position 1.
    EXPECT_EQ(day2[static_cast<std::size_t>(i)].index, 11 + i);
  }
  // Day 5 is past the list: the last day's goods; its list is shorter than shopList.
  const std::vector<SprintShopRow> day5 = CombineServerSprintPage3::Rows(&items, 5, four);
  // The number of rows still follows the pairs, so positions 3 and 4 become rows without a table
  // entry instead of being dropped.
  ASSERT_EQ(day5.size(), 4u);
  EXPECT_EQ(day5[0].cfg->award.id, 2010);
  EXPECT_EQ(day5[1].cfg->award.id, 2011);
  EXPECT_FALSE(day5[2].cfg) << "no goods at position 3";
  // Without any table the rows are still made, each from its pair, and the first has no entry.
  EXPECT_TRUE(CombineServerSprintPage3::Rows(nullptr, 1, four)[0].cfg == std::nullopt);
}

// The badge is the price in tenths of the old price, rounded up and kept within 1 to 10.
TEST(SprintShopRowsTest, TheDiscountBadgeRoundsUpInWholeNumbersAndHidesWithoutAnOldPrice) {
  struct Case {
    int need, pre;
    std::optional<int> badge;
  };
  // Worked through: 880 of 1000 is 8.8 tenths and shows 9; 1 of 1000 rounds up to 1. A price of 0
  // is lifted to 1, and 2000 of 1000 would be 20 but is held at 10. An old price of zero or below
  // gives no badge, which also avoids dividing by it.
  for (const Case& c :
       {Case{300, 1000, 3}, Case{880, 1000, 9}, Case{1000, 1000, 10}, Case{1, 1000, 1}, Case{2000, 1000, 10},
        Case{0, 1000, 1}, Case{300, 0, std::nullopt}, Case{300, -5, std::nullopt}})
    EXPECT_EQ(CombineServerSprintPage3Cell::Discount(c.need, c.pre), c.badge) << c.need << "/" << c.pre;
}

// Sets up one shop sprint with a single day of goods. The tests push a shop record first and open
// the page afterwards, so the cells are drawn from data already held.
class SprintShopTest : public InGameTest {
 protected:
  static constexpr const char* kTable =
      "scripts/config/server/config/activityconfig/TimingActivity/TimeActivity_38_Config";
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // Each entry serves a case: goods 1 and 2 have a discount, and goods 3 has an old price of 0
    // and so no badge. Goods 2 at 880 is also the one bought through the quick buy.
    json row = {{"act_id", 38},
                {"openday", {1, 9}},
                {"itemList", json::array({json::array({Goods(2001, 300, 1000), Goods(2002, 880, 1000),
                                                       Goods(2003, 100, 0), Goods(2004, 50, 100)})})}};
    ConfigManager::Instance->cfg_list[kTable] =
        ConfigManager::CfgRecord{std::make_shared<const json>(json::array({row})), Status::NowTime};
    SCOpenServerDays d;
    d.set_open_server_day(3);
    d.set_combined_server_day(0);
    Push(d);
  }
  // The quick buy is a window of its own and is closed as well, since a test may stop at a failed
  // assertion while it is open. Either view may be missing, hence the null check.
  void TearDown() override {
    for (std::string_view v : {ViewName::CombineServerSprintView, ViewName::QuickBuyCombineSprint})
      if (XuiBaseView* w = ViewManager::Instance->GetView(v)) w->Close();
    ConfigManager::Instance->cfg_list.erase(kTable);
    InGameTest::TearDown();
  }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  // Sends the shop record for day 1, the only day in the table. The order of the list gives the
  // positions, while each index can be any number.
  void PushShop(const std::vector<std::pair<int, int>>& list) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    m.mutable_act_data()->set_act_id(ID::COMBINE_SHOP_SPRINT);
    m.mutable_act_data()->mutable_sprint_shop()->set_cur_day(1);
    for (auto [index, left] : list) {
      auto* e = m.mutable_act_data()->mutable_sprint_shop()->add_shoplist();
      e->set_index(index);
      e->set_leftnum(left);
    }
    Push(m);
  }
  // Opens the window, selects the shop and checks the request this sends. It returns null if the
  // window fails to open or page 3 has another type, so callers assert the result.
  CombineServerSprintPage3* OpenShop() {
    if (!ViewManager::Instance->Open(ViewName::CombineServerSprintView)) return nullptr;
    h.Step(2);
    CombineServerSprintView* v = CombineServerSprintCtrl::Instance->GetView();
    // Counts only record requests, cmd_id 1, for the shop's own id, so requests of other sprints
    // sent while the window opens do not disturb the check.
    auto asked = [&] {
      std::size_t n = 0;
      for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
        if (r.act_id() == ID::COMBINE_SHOP_SPRINT && r.cmd_id() == 1) ++n;
      return n;
    };
    // Taken after the window has opened and settled, so the difference below belongs to the
    // selection alone.
    const std::size_t before = asked();
    // The third fixed button is the shop.
    v->GetBtnList()->SelectIndex(3);
    h.Step(2);
    EXPECT_EQ(asked(), before + 1) << "choosing the shop asks for its record";
    return dynamic_cast<CombineServerSprintPage3*>(v->GetPage(3));
  }
  static engine::Node* In(BaseRender* cell, const char* n) { return cell ? cell->FindDescendantByName(n) : nullptr; }
  // A missing node or one that is not a text gives "?", so a comparison fails with a readable
  // message instead of crashing on a null pointer.
  static std::string TextIn(BaseRender* cell, const char* n) {
    auto* t = dynamic_cast<engine::Text*>(In(cell, n));
    return t ? t->GetString() : std::string("?");
  }
};

TEST_F(SprintShopTest, CellsShowPricesBadgeAndSoldOutAndARaisedCountSellsAgain) {
  // Three pairs against four goods in the table give three cells. Goods 2 starts with no copies
  // left.
  PushShop({{1, 2}, {2, 0}, {3, 1}});
  CombineServerSprintPage3* page = OpenShop();
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  BaseRender* first = page->GetList()->GetItemAt(1);
  // The first cost label shows the old price and the second the price to pay.
  EXPECT_EQ(TextIn(first, "lbl_item_cost"), "1000");
  EXPECT_EQ(TextIn(first, "lbl_item_cost_2"), "300");
  EXPECT_EQ(TextIn(first, "lbl_rest_buy"), "今日剩余2次");
  EXPECT_TRUE(In(first, "img_discount")->IsVisible());
  EXPECT_FALSE(In(page->GetList()->GetItemAt(3), "img_discount")->IsVisible()) << "old price 0";
  BaseRender* sold = page->GetList()->GetItemAt(2);
  EXPECT_TRUE(In(sold, "layout_sell_out")->IsVisible());
  // The sold-out layer and the discount badge draw over the goods' item cell.
  std::vector<std::string> order;
  engine::VisitInDrawOrder(sold, [&](engine::Node* n) { order.push_back(n->GetName()); });
  // Turns a name into its place in the drawing order; a later place is drawn on top. A name that
  // was not visited gives the size of the list, which the assertion below rules out for the item
  // cell.
  auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  ASSERT_LT(at("sprint_shop_item"), static_cast<long>(order.size()));
  EXPECT_GT(at("img_sell_out"), at("sprint_shop_item"));
  EXPECT_GT(at("img_discount"), at("sprint_shop_item"));
  EXPECT_FALSE(dynamic_cast<engine::Button*>(In(sold, "buyBtn"))->IsEnabled());
  // The server raises goods 2 to one copy: the next refresh sells it again.
  SCIssueOperateActivity r;
  // This is the answer to an operation, not a full record, and changes the copies of one entry
  // only.
  r.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  r.mutable_act_op_result_list()->set_act_id(ID::COMBINE_SHOP_SPRINT);
  r.mutable_act_op_result_list()->set_idx(2);
  r.mutable_act_op_result_list()->set_rest_cnt(1);
  Push(r);
  // The cell is fetched again because the refresh may have replaced the one held before.
  sold = page->GetList()->GetItemAt(2);
  EXPECT_FALSE(In(sold, "layout_sell_out")->IsVisible());
  EXPECT_TRUE(dynamic_cast<engine::Button*>(In(sold, "buyBtn"))->IsEnabled());
}

TEST_F(SprintShopTest, TheQuickBuyCountsUpToTheCopiesLeftAndBuysTheRowsPosition) {
  PushShop({{7, 1}, {9, 3}});  // the server's indexes differ from the positions
  CombineServerSprintPage3* page = OpenShop();
  ASSERT_TRUE(page && page->GetList());
  // The second row is goods 2 at 880, with server index 9 and three copies left.
  ASSERT_TRUE(h.Click(In(page->GetList()->GetItemAt(2), "buyBtn")));
  h.Step(2);
  QuickBuyCombineSprint* quick = CombineServerSprintCtrl::Instance->GetQuickBuy();
  ASSERT_TRUE(quick && quick->IsOpen());
  EXPECT_EQ(quick->GetCount(), 1);
  // Starting from 1, five clicks would reach 6 without a limit.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(h.Click(quick->GetNode("btn_qbcs_plus")));
  EXPECT_EQ(quick->GetCount(), 3) << "at most the copies left";
  // The total follows the count: 3 copies at 880 each.
  EXPECT_EQ(quick->GetNode<engine::Text>("text_qbcs_total")->GetString(), "2640");
  // Brings the count down to 2, so the request must show the chosen number and not the maximum of
  // 3.
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbcs_minus")));
  const std::size_t before = h.Sent<CSOperateActivityReq>().size();
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbcs_buy")));
  h.Step();
  const auto sent = h.Sent<CSOperateActivityReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().handle_type(), OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  EXPECT_EQ(sent.back().cmd_id(), 2);
  EXPECT_EQ(sent.back().act_id(), 38);
  EXPECT_EQ(sent.back().award_index(), 2) << "the position in shopList, not the index 9";
  // The number of copies to buy, as left by the minus button.
  EXPECT_EQ(sent.back().oper_type(), 2);
  // Sending the purchase also closes the quick buy, without waiting for an answer from the server.
  EXPECT_FALSE(quick->IsOpen());
}

}  // namespace
