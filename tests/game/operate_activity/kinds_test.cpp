// The kinds' handler sets, each as a table of cases, and the red dots they answer.
#include <gtest/gtest.h>

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "operate_activity_fixture.h"
#include "runtime/script_globals.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace FS = STANDARD_SPROTS_FETCH_STATE;

class OperateKindsTest : public OperateActTest {};

TEST_F(OperateKindsTest, RacePlacesRule) {
  nlohmann::json row = OpenDay(1, 7);
  row["Awards"] = {{{"desc", "a"}, {"maxCount", -1}}, {{"desc", "b"}, {"maxCount", 5}}, {{"desc", "c"}, {"maxCount", 5}},
                   {{"desc", "d"}, {"maxCount", 5}}};
  Schedule(ID::EXP_SPORTS, row);
  Load(ID::EXP_SPORTS);
  OperateActData d;
  d.set_act_id(ID::EXP_SPORTS);
  auto* s = d.mutable_sports();
  // {idx, state, places left}
  for (auto [i, st, rest] : std::vector<std::tuple<int, int, int>>{
           {1, FS::CAN_FETCH, 0}, {2, FS::CAN_FETCH, 0}, {3, FS::HAVE_FETCHED, 0}}) {
    auto* t = s->add_awar_info();
    t->set_idx(i);
    t->set_state(st);
    t->set_rest_cnt(rest);
  }
  data->SetOperateActData(d);
  const SportsTypeState* race = data->GetStandardSportsDataByActId(ID::EXP_SPORTS);
  ASSERT_TRUE(race);
  std::vector<int> states;
  for (const SportsTier& t : race->awards_info) states.push_back(t.state);
  EXPECT_EQ(states, (std::vector<int>{FS::CAN_FETCH, FS::NO_CNT, FS::HAVE_FETCHED, FS::NO_CNT}));
  EXPECT_EQ(race->awards_info[0].rank_l, 3);
  // A second record refreshes in place and keeps tiers it does not name.
  d.mutable_sports()->clear_awar_info();
  auto* t = d.mutable_sports()->add_awar_info();
  t->set_idx(2);
  t->set_state(FS::CAN_FETCH);
  t->set_rest_cnt(3);
  data->SetOperateActData(d);
  states.clear();
  for (const SportsTier& tier : race->awards_info) states.push_back(tier.state);
  EXPECT_EQ(states, (std::vector<int>{FS::CAN_FETCH, FS::CAN_FETCH, FS::HAVE_FETCHED, FS::NO_CNT}));
  EXPECT_TRUE(data->IsStandardSportsNeedRemindByActId(ID::EXP_SPORTS));
}

TEST_F(OperateKindsTest, MoneyRankShowLines) {
  nlohmann::json row = OpenDay(1, 7);
  row["Awards"] = {{{"cond", {1, 1}}, {"needMinValue", 100}},
                   {{"cond", {2, 3}}, {"needMinValue", 50}},
                   {{"firstRank", 4}, {"num", 7}, {"needMinValue", 10}}};
  Schedule(ID::RECHARGE_RANK, row);
  data->ClearSportsRankDataByActID(ID::RECHARGE_RANK);  // the shipped schedule's tiers
  Load(ID::RECHARGE_RANK);
  const std::vector<MoneyRankLine>* lines = data->GetSportsRankShowDataByActID(ID::RECHARGE_RANK);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 10u);
  EXPECT_EQ((*lines)[1].need_min_value, 50);
  EXPECT_EQ((*lines)[2].need_min_value, 50);
  EXPECT_EQ((*lines)[9].need_min_value, 10);
  OperateActData d;
  d.set_act_id(ID::RECHARGE_RANK);
  auto* s = d.mutable_sports_rank();
  s->set_cur_money(300);
  for (int r : {1, 2}) {
    auto* e = s->add_rank_info_list();
    e->set_rank(r);
    e->set_name("p" + std::to_string(r));
  }
  data->SetOperateActData(d);
  EXPECT_EQ((*lines)[0].name, "p1");
  EXPECT_EQ((*lines)[1].name, "p2");
  EXPECT_EQ((*lines)[2].name, "暂无");
  d.mutable_sports_rank()->clear_cur_money();
  data->SetOperateActData(d);
  EXPECT_EQ(data->GetSportsRankMyMoneyByActID(ID::RECHARGE_RANK), 300);
}

TEST_F(OperateKindsTest, DailyRechargeDayIndexAcrossTheWeekEnd) {
  struct Case {
    int first, last, today, index;
  };
  for (const Case& c : {Case{5, 0, 0, 3}, Case{0, 2, 0, 1}, Case{5, 0, 5, 1}}) {
    nlohmann::json row = Week(c.first, c.last);
    row["Awards"] = nlohmann::json::array();
    for (int i = 1; i <= 3; ++i)
      row["Awards"].push_back({{"Gold", {100 * i}}, {"award", {{{{"cond", {1, 99}}, {"addValue", i}}}}}});
    Schedule(ID::DAILY_RECHARGE, row);
    Load(ID::DAILY_RECHARGE);
    week_day = c.today;
    OperateActData d;
    d.set_act_id(ID::DAILY_RECHARGE);
    d.mutable_daily_charge();
    data->SetOperateActData(d);
    ASSERT_TRUE(data->GetDailyChargeData()) << c.first << c.last << c.today;
    EXPECT_EQ(data->GetDailyChargeData()->cur_idx, c.index);
    EXPECT_EQ(data->GetDailyChargeData()->target_money, std::vector<std::int64_t>{100 * c.index});
  }
}

TEST_F(OperateKindsTest, DailyRechargeDotShowsOnceAfterEachReset) {
  nlohmann::json row = Week(0, 6);
  row["Awards"] = nlohmann::json::array();
  for (int i = 0; i < 7; ++i) row["Awards"].push_back({{"Gold", {100}}, {"award", {{{{"cond", {1, 99}}}}}}});
  Schedule(ID::DAILY_RECHARGE, row);
  Load(ID::DAILY_RECHARGE);
  auto push = [&](int tier1) {
    OperateActData d;
    d.set_act_id(ID::DAILY_RECHARGE);
    auto* c = d.mutable_daily_charge()->add_cellstate();
    c->set_idx(1);
    c->set_state(tier1);
    data->SetOperateActData(d);
  };
  auto count = [&] { return data->GetRemindNumByRemindName(RemindName::OpActDailyCharge); };
  push(0);  // counted once inside the data step
  EXPECT_EQ(count(), 0);
  data->ResetDailyChargeFirstFlag();
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(count(), 0);
  push(1);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(count(), 1);
  push(2);
  data->ResetDailyChargeFirstFlag();
  EXPECT_EQ(count(), 0);
}

TEST_F(OperateKindsTest, AnEndedActCountsNothingAndKeepsItsDot) {
  nlohmann::json row = OpenDay(1, 7);
  row["Awards"] = {{{"maxCount", -1}}};
  Schedule(ID::EXP_SPORTS, row);
  Load(ID::EXP_SPORTS);
  OperateActData d;
  d.set_act_id(ID::EXP_SPORTS);
  auto* t = d.mutable_sports()->add_awar_info();
  t->set_idx(1);
  t->set_state(FS::CAN_FETCH);
  data->SetOperateActData(d);
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActExpSports), 1);
  day = 8;
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActExpSports), 0);
  EXPECT_TRUE(data->GetRemindList().at(ID::EXP_SPORTS));
  Globals().IS_AUDIT_VERSION = true;
  day = 3;
  data->SetOpenDayActsList();
  EXPECT_FALSE(data->IsMainuiActivityIconShow());
  Globals().IS_AUDIT_VERSION = false;
  EXPECT_TRUE(data->IsMainuiActivityIconShow());
}

TEST_F(OperateKindsTest, SprintShopPatchWritesOnlyInsideTheList) {
  OperateActData d;
  d.set_act_id(ID::COMBINE_SHOP_SPRINT);
  for (int i = 1; i <= 3; ++i) {
    auto* e = d.mutable_sprint_shop()->add_shoplist();
    e->set_index(i);
    e->set_leftnum(5);
  }
  data->SetOperateActData(d);
  for (auto [idx, left] : std::vector<std::pair<int, int>>{{2, 0}, {0, 9}, {4, 9}}) {
    OperateActResult r;
    r.set_act_id(ID::COMBINE_SHOP_SPRINT);
    r.set_idx(idx);
    r.set_rest_cnt(left);
    data->UpdateOperateActData(r);
  }
  std::vector<int> left;
  for (const auto& e : data->GetOperateActData(ID::COMBINE_SHOP_SPRINT)->shopList) left.push_back(e.leftNum);
  EXPECT_EQ(left, (std::vector<int>{5, 0, 5}));
}

TEST_F(OperateKindsTest, RotatePanelTurnsTipAndRefreshCost) {
  nlohmann::json row = OpenDay(1, 7);
  row.update({{"firstRefreshCost", 20}, {"refreshCostAdd", 10}, {"everyCountNeedGold", 1000}, {"addMoneyCount", 3}});
  Schedule(ID::ROTATE_PANEL_AWARD, row);
  Load(ID::ROTATE_PANEL_AWARD);
  struct Case {
    int money, used, refreshes, turns;
    std::int64_t cost;
    std::string tip;
  };
  for (const Case& c : {Case{2500, 1, 7, 1, 40, "剩余转动次数：1"}, Case{2500, 2, 0, 0, 20, "再充值500元宝可转动一次"},
                        Case{2000, 2, 3, 0, 30, "再充值1000元宝可转动一次"}}) {
    OperateActData d;
    d.set_act_id(ID::ROTATE_PANEL_AWARD);
    d.mutable_rotate_panel()->set_my_money(c.money);
    d.mutable_rotate_panel()->set_use_cnt(c.used);
    d.mutable_rotate_panel()->set_refr_cnt(c.refreshes);
    data->SetOperateActData(d);
    EXPECT_EQ(data->GetRotatePanelOwnCnt(), c.turns) << c.money << " " << c.used;
    EXPECT_EQ(data->GetRotatePanelRefreNeedMoney(), c.cost);
    EXPECT_EQ(data->GetRotatePanelTipTxt(), c.tip);
  }
  // A row whose divisors are not above 0 builds no config: its data is ignored.
  row["addMoneyCount"] = 0;
  Schedule(ID::ROTATE_PANEL_AWARD, row);
  Load(ID::ROTATE_PANEL_AWARD);
  EXPECT_FALSE(data->GetRotatePanelCfg());
  EXPECT_EQ(data->GetRotatePanelOwnCnt(), 0);
}

TEST_F(OperateKindsTest, ShoppingCartMoney) {
  nlohmann::json row = OpenDay(1, 7);
  row["ItemList"] = {{{"costNum", 300}}, {{"costNum", 500}}, {{"costNum", 200}}};
  row["discountList"] = {{{"num", 3}, {"discount", 0.75}}};
  row["limitBuyNum"] = 2;
  Schedule(ID::HAPPY_SHOPPING_CART, row);
  Load(ID::HAPPY_SHOPPING_CART);
  OperateActData d;
  d.set_act_id(ID::HAPPY_SHOPPING_CART);
  d.mutable_happy_shop_cart()->set_settled_cnt(3);
  for (int i : {1, 2, 3}) d.mutable_happy_shop_cart()->add_shop_cart_list(i);
  data->SetOperateActData(d);
  auto m = data->GetHappyShopCartCostMoneyInfo();
  EXPECT_EQ(m.total, 1000);
  EXPECT_EQ(m.discounted, 750);
  EXPECT_DOUBLE_EQ(m.shown_discount, 7.5);
  EXPECT_EQ(data->GetHappyShopCartRestCnt(), 0);
  OperateActResult r;
  r.set_act_id(ID::HAPPY_SHOPPING_CART);
  r.set_oper_type(2);
  r.set_idx(3);
  data->UpdateOperateActData(r);
  m = data->GetHappyShopCartCostMoneyInfo();
  EXPECT_EQ(m.total, 800);
  EXPECT_EQ(m.discounted, 0);
  EXPECT_DOUBLE_EQ(m.shown_discount, 0);
}

TEST_F(OperateKindsTest, DreamDragonDotWindow) {
  struct Case {
    int seconds;
    bool on;
  };
  for (const Case& c : {Case{55799, false}, Case{55800, true}, Case{57600, true}, Case{57601, false}}) {
    short_time = c.seconds;
    EXPECT_EQ(data->IsDreamDragonBossRemind(), c.on) << c.seconds;
  }
}

TEST_F(OperateKindsTest, LoginSendGiftAsksOncePerReachedStage) {
  nlohmann::json row = OpenDay(1, 7);
  row["Rewards"] = {{{{"online", 600}}, {{"online", 1800}}, {{"online", 3600}}}};
  Schedule(ID::LOGIN_SEND_GIFT, row);
  Load(ID::LOGIN_SEND_GIFT);
  DataRequests();
  OperateActData d;
  d.set_act_id(ID::LOGIN_SEND_GIFT);
  auto* s = d.mutable_login_send_gift();
  s->set_cur_day(1);
  auto* day1 = s->add_award_info();
  day1->set_day(1);
  day1->set_online_time(1000);
  for (auto [i, st] : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 0}}) {
    auto* e = day1->add_state_t();
    e->set_idx(i);
    e->set_state(st);
  }
  data->SetOperateActData(d);
  EXPECT_TRUE(data->IsLoginSendTimerRunning());
  server_now += 700;
  h.Advance(1.5);
  EXPECT_TRUE(DataRequests().empty());
  server_now += 100;  // 1800 seconds online
  h.Advance(1);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::LOGIN_SEND_GIFT});
  h.Advance(3);
  EXPECT_TRUE(DataRequests().empty());
  day1->mutable_state_t(1)->set_state(1);
  data->SetOperateActData(d);
  EXPECT_EQ(data->GetLoginSendGiftDataByDay(1)->check_num, 1);
  EXPECT_TRUE(data->IsLoginSendTimerRunning());
  day1->mutable_state_t(2)->set_state(1);
  data->SetOperateActData(d);
  h.Advance(1.5);
  EXPECT_FALSE(data->IsLoginSendTimerRunning());
}

TEST_F(OperateKindsTest, TreasureDropCountsAndTimer) {
  nlohmann::json row = OpenDay(1, 7);
  row["RefreshCostMoney"] = 3;
  Schedule(ID::TREASURE_DROP, row);
  Load(ID::TREASURE_DROP);
  DataRequests();
  OperateActData d;
  d.set_act_id(ID::TREASURE_DROP);
  auto* s = d.mutable_treasure_drop();
  s->set_rest_use_time(0);
  s->set_add_one_rest_time(2);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 7; ++c) {
      auto* cell = s->add_award_pool_info();
      cell->set_pool_idx(r);
      cell->set_award_pos(c);
      cell->set_state((r == 1 || r == 3) && c == 2 ? 1 : 0);
    }
  data->SetOperateActData(d);
  EXPECT_EQ(data->GetTreasureDropPerColFetchedInfo()[1], 2);
  EXPECT_EQ(data->GetTreasureDropRestItemsCnt(), 22);
  EXPECT_EQ(data->GetTreasureDropRefrCost(), 66);
  h.Advance(1.5);
  EXPECT_TRUE(DataRequests().empty());
  h.Advance(2);
  EXPECT_FALSE(DataRequests().empty());
  OperateActResult r;
  r.set_act_id(ID::TREASURE_DROP);
  r.set_state(1);
  r.mutable_treasure_drop()->set_pool_idx(2);
  r.mutable_treasure_drop()->set_award_pos(5);
  r.mutable_treasure_drop()->set_add_one_rest_time(0);
  data->UpdateOperateActData(r);
  EXPECT_EQ(data->GetCurDeleteTreasureIndex(), 11);
  EXPECT_FALSE(data->IsTreasureDropTimerRunning());
}

}  // namespace
