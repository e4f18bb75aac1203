// The operated shop and draw pages that no window creates, each on a window of the test's own
// over its back-stage twin's layout, with an operated schedule and pushed data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_shop_draw_twins.h"
#include "operate_activity.pb.h"
#include "support/page_host.h"
#include "support/sdl/window_screenshot.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using json = nlohmann::json;

// Shoots operated pages that have no window by hosting each one on a PageHost. A test files a
// schedule with Open, builds its page, sends the act's data with Push and then calls Shoot, which
// opens the host, takes the picture and closes it. The config path filed by each Open is
// remembered, and TearDown drops those tables so that later tests do not find them. The order
// matters: the schedule is in place before the data arrives, and the data before the page is
// shown.
class OperateTwinShotTest : public WindowScreenshotTest {
 protected:
  // The window goes first, then the tables its page was configured from, and the base fixture
  // last.
  void TearDown() override {
    host.reset();
    for (const std::string& p : tables_) ConfigManager::Instance->Drop(p);
    WindowScreenshotTest::TearDown();
  }
  // The act's schedule (open from day 1 to 30) filed as the login files it.
  void Open(int act_id, json row) {
    // The row is this method's own copy, so one set of goods can be filed under two act ids
    // without either changing the other.
    row["act_id"] = act_id;
    row["act_name"] = "活动";
    row["act_desc"] = "活动说明";
    // Two plain numbers make a JSON array here. A braced list becomes an object only when each
    // element is a pair that starts with a string, which is how the rows in the tests are written.
    row["openday"] = {1, 30};
    const std::string path = std::string("scripts/config/server/config/") +
                             std::string(OperateActivityData::kTablePrefix) + std::to_string(act_id) + "_Config";
    // The table is an array holding one row. SetOperateActCfg is called after the Put, as the
    // table has to be there when the act is set up.
    ConfigManager::Instance->Put(path, std::make_shared<const json>(json::array({row})));
    tables_.push_back(path);
    OperateActivityCtrl::Instance->GetData()->SetOperateActCfg(act_id);
  }
  // Sends the whole act message as server data and steps once so that it is handled before the
  // test goes on.
  void Push(const OperateActData& d) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    *m.mutable_act_data() = d;
    h.Push(m);
    h.Step();
  }
  // Each call opens a fresh host and leaves the member empty, so one test can shoot several pages
  // in turn.
  void Shoot(TabPage& page, int entry, const std::string& name) {
    host = OpenPageHost(h, page, entry, "backstage_activity_ui_cfg");
    host->Flush();
    h.Step(2);
    ExpectWindowScreenshot(*host, std::nullopt, name);
    // The page lives in the test body: its host goes first.
    host.reset();
    h.Step(2);
  }

  // Held by the fixture so that TearDown can still release it if a test ends before Shoot does.
  ViewPtr<PageHost> host;

 private:
  std::vector<std::string> tables_;
};

TEST_F(OperateTwinShotTest, TheTreasureDropGrid) {
  // Four rows of six items; the ids 1001, 1002 and 1003 run twice across each row.
  json rows = json::array();
  for (int r = 1; r <= 4; ++r)
    rows.push_back({{{"id", 1001}}, {{"id", 1002}}, {{"id", 1003}}, {{"id", 1001}}, {{"id", 1002}}, {{"id", 1003}}});
  Open(ID::TREASURE_DROP, {{"CostMoney", 20}, {"RefreshCostMoney", 3}, {"itemList", rows}});
  OperateActTreasureDropPage page;
  OperateActData d;
  d.set_act_id(ID::TREASURE_DROP);
  auto* t = d.mutable_treasure_drop();
  t->set_add_one_rest_time(90);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 6; ++c) {
      auto* cell = t->add_award_pool_info();
      cell->set_pool_idx(r);
      cell->set_award_pos(c);
      cell->set_awar_id(c);
      // Of the 24 cells, only the second and fifth of row 1 get state 1. Both hold item 1002 in
      // the schedule, and the picture shows the two states side by side.
      cell->set_state(r == 1 && (c == 2 || c == 5) ? 1 : 0);
    }
  Push(d);
  Shoot(page, 39, "operate_treasure_drop");
}

TEST_F(OperateTwinShotTest, TheTreasureBowl) {
  Open(ID::JVBAO_PEN,
       {{"maxCount", 3},
        {"saveCount", 5},
        {"awrads",
         {{{"needRechargeGoldNum", 100}, {"costGoldNum", 50}}, {{"needRechargeGoldNum", 500}, {"costGoldNum", 200}}}}});
  OperateJvBaoPenPage page;
  OperateActData d;
  d.set_act_id(ID::JVBAO_PEN);
  // A charge of 120 lies between the two thresholds in the schedule, 100 and 500, and one use out
  // of maxCount 3 is spent.
  d.mutable_jvbao_pen()->set_charge_money(120);
  d.mutable_jvbao_pen()->set_used_cnt(1);
  for (const char* n : {"甲", "乙"}) {
    auto* r = d.mutable_jvbao_pen()->add_record_list();
    r->set_player_name(n);
    r->set_cost_money(50);
    r->set_get_money(88);
  }
  Push(d);
  Shoot(page, 20, "operate_jvbao_pen");
}

TEST_F(OperateTwinShotTest, TheSecretShop) {
  Open(ID::SECRET_SHOP,
       {{"refreshConsume", {{{"type", 3}, {"id", 0}, {"count", 20}}}},
        {"ItemList",
         {{{"id", 1001},
           {"count", 2},
           {"price", 100},
           {"priceType", 3},
           {"discprice", 60},
           {"discpriceType", 3},
           {"buyNumLimit", 2}},
          {{"id", 1002}, {"count", 1}, {"price", 50}, {"priceType", 2}, {"discprice", 30}, {"discpriceType", 0}},
          {{"id", 1003}, {"count", 1}, {"price", 10}, {"priceType", 3}, {"discprice", 5}, {"discpriceType", 2}}}}});
  OperSecretShopPage page;
  OperateActData d;
  d.set_act_id(ID::SECRET_SHOP);
  d.mutable_secret_shop()->set_refr_cd(3600);
  // Key 1 is bought twice, which equals the buyNumLimit of 2 on the first item. The other two
  // items carry no limit field and have nothing bought.
  for (const auto& [key, bought] : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 0}}) {
    auto* g = d.mutable_secret_shop()->add_items_info();
    g->set_key(key);
    g->set_bought(bought);
  }
  Push(d);
  Shoot(page, 16, "operate_secret_shop");
}

TEST_F(OperateTwinShotTest, TheSpendScoreExchange) {
  // The rateId ties the two lists together: items with rateId 1 go with a backRate of 30 at a
  // recharge of 60, and those with rateId 2 with 50 at 300.
  Open(ID::SPENDSCORE_EXCHANGE_PAYBACK,
       {{"itemList",
         {{{"limitNum", 3}, {"needScore", 100}, {"rateId", 1}, {"awardId", 7}},
          {{"limitNum", 1}, {"needScore", 500}, {"rateId", 2}, {"awardId", 9}}}},
        {"Awards",
         {{{"needRechargeGold", 60}, {"precentBack", {{{"rateId", 1}, {"backRate", 30}}}}},
          {{"needRechargeGold", 300}, {"precentBack", {{{"rateId", 2}, {"backRate", 50}}}}}}}});
  OpActSpendscoreExchPaybackPage page;
  OperateActData d;
  d.set_act_id(ID::SPENDSCORE_EXCHANGE_PAYBACK);
  // A score of 250 covers the first item's needScore of 100 but not the second's 500.
  d.mutable_spendscore_exch()->set_spendscore(250);
  // A repeated field keeps the order of adding, so the first entry is 2 and the second 1, beside
  // limitNum values of 3 and 1.
  for (int n : {2, 1}) d.mutable_spendscore_exch()->add_item_info(n);
  Push(d);
  Shoot(page, 33, "operate_spendscore_exchange");
}

TEST_F(OperateTwinShotTest, TheHappyShoppingGoods) {
  Open(ID::HAPPY_SHOPPING_CART, {{"ItemList",
                                  {{{"type", 0}, {"id", 1001}, {"count", 1}, {"costNum", 300}},
                                   {{"type", 0}, {"id", 1002}, {"count", 1}, {"costNum", 500}},
                                   {{"type", 0}, {"id", 1003}, {"count", 1}, {"costNum", 200}}}},
                                 {"discountList", {{{"num", 2}, {"discount", 0.5}}}},
                                 {"limitBuyNum", 5}});
  OperActHappyShoppingPage page;
  OperateActData d;
  d.set_act_id(ID::HAPPY_SHOPPING_CART);
  // Two entries in the cart reach the num of 2 in the discount row and stay under the limitBuyNum
  // of 5.
  for (int p : {1, 2}) d.mutable_happy_shop_cart()->add_shop_cart_list(p);
  Push(d);
  Shoot(page, 21, "operate_happy_shopping");
}

TEST_F(OperateTwinShotTest, TheTwoLimitedGoodsPages) {
  // The three arrays run in parallel: the first place pairs 6 and 60 with one piece of item 1001,
  // the last 98 and 980 with three of item 1003. A new tier needs an entry in each.
  json goods = {{"Money", {6, 30, 98}},
                {"Gold", {60, 300, 980}},
                {"Rewards",
                 {{{{"type", 0}, {"id", 1001}, {"count", 1}}},
                  {{{"type", 0}, {"id", 1002}, {"count", 2}}},
                  {{{"type", 0}, {"id", 1003}, {"count", 3}}}}}};
  Open(ID::TIME_LIMIT_GOODS, goods);
  Open(ID::TIME_LIMIT_GOODS_2, goods);
  OperateActLimitGoodsPage one;
  OperateActLimitGoodsTwo two;
  // Both acts receive their data before either page is shown, so neither shot depends on the
  // other.
  for (int act : {ID::TIME_LIMIT_GOODS, ID::TIME_LIMIT_GOODS_2}) {
    OperateActData d;
    d.set_act_id(act);
    d.mutable_rest_time()->set_rest_time(4);
    Push(d);
  }
  Shoot(one, 26, "operate_limit_goods");
  Shoot(two, 27, "operate_limit_goods_two");
}

}  // namespace
