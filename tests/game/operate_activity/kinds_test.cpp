// The kinds' handler sets, each as a table of cases, and the red dots they answer.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <tuple>

#include "bag.pb.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/addup_charge_award_kind.h"
#include "game/operate_activity/kinds/addup_consume_gift_kind.h"
#include "game/operate_activity/kinds/convert_award_kind.h"
#include "game/operate_activity/kinds/daily_charge_kind.h"
#include "game/operate_activity/kinds/defend_city_kind.h"
#include "game/operate_activity/kinds/discount_payback_gift_bag_kind.h"
#include "game/operate_activity/kinds/dream_dragon_boss_kind.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/kinds/god_weapon_standard_kind.h"
#include "game/operate_activity/kinds/happy_shop_cart_kind.h"
#include "game/operate_activity/kinds/jv_bao_pen_kind.h"
#include "game/operate_activity/kinds/login_send_gift_kind.h"
#include "game/operate_activity/kinds/multi_payback_kind.h"
#include "game/operate_activity/kinds/pretty_gift_bag_kind.h"
#include "game/operate_activity/kinds/rotate_panel_kind.h"
#include "game/operate_activity/kinds/score_wheel_kind.h"
#include "game/operate_activity/kinds/sports_rank_kind.h"
#include "game/operate_activity/kinds/sports_type_kind.h"
#include "game/operate_activity/kinds/ten_time_explore_kind.h"
#include "game/operate_activity/kinds/treasure_drop_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "operate_activity_fixture.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace FS = STANDARD_SPROTS_FETCH_STATE;

// The usual course of a case: put a schedule row in with Schedule and Load, hand the model a built
// message with SetOperateActData, patch it with UpdateOperateActData, then read the kind through
// data->Kind. References and pointers to a kind's state are often taken once and read again after
// further records, so a kind has to refresh its state where it lies and not replace it.
class OperateKindsTest : public OperateActTest {};

TEST_F(OperateKindsTest, RacePlacesRule) {
  nlohmann::json row = OpenDay(1, 7);
  // maxCount -1 means no limit on places and 5 a limited tier. The fourth tier gets no entry in
  // the record, to show what a limited tier reads as then.
  row["Awards"] = {{{"desc", "a"}, {"maxCount", -1}},
                   {{"desc", "b"}, {"maxCount", 5}},
                   {{"desc", "c"}, {"maxCount", 5}},
                   {{"desc", "d"}, {"maxCount", 5}}};
  Schedule(ID::EXP_SPORTS, row);
  Load(ID::EXP_SPORTS);
  OperateActData d;
  d.set_act_id(ID::EXP_SPORTS);
  auto* s = d.mutable_sports();
  // {idx, state, places left}
  for (auto [i, st, rest] :
       std::vector<std::tuple<int, int, int>>{{1, FS::CAN_FETCH, 0}, {2, FS::CAN_FETCH, 0}, {3, FS::HAVE_FETCHED, 0}}) {
    auto* t = s->add_awar_info();
    t->set_idx(i);
    t->set_state(st);
    t->set_rest_cnt(rest);
  }
  data->SetOperateActData(d);
  const SportsTypeState* race = data->Kind<OpSportsTypeKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS);
  ASSERT_TRUE(race);
  std::vector<int> states;
  for (const SportsTier& t : race->awards_info) states.push_back(t.state);
  // Tier 1 has 0 places left but no limit, so it stays open; tier 2 is limited with 0 left and
  // turns to NO_CNT; tier 3 keeps HAVE_FETCHED in spite of its 0; tier 4, not named by the record,
  // also reads NO_CNT.
  EXPECT_EQ(states, (std::vector<int>{FS::CAN_FETCH, FS::NO_CNT, FS::HAVE_FETCHED, FS::NO_CNT}));
  EXPECT_EQ(race->awards_info[0].rank_l, 3);
  // A second record refreshes in place and keeps tiers it does not name.
  d.mutable_sports()->clear_awar_info();
  auto* t = d.mutable_sports()->add_awar_info();
  t->set_idx(2);
  t->set_state(FS::CAN_FETCH);
  t->set_rest_cnt(3);
  // Tier 2 has 3 places again and opens, while 1, 3 and 4 keep what they had. The race pointer
  // from before the record is read again, so the refresh must not move the race.
  data->SetOperateActData(d);
  states.clear();
  for (const SportsTier& tier : race->awards_info) states.push_back(tier.state);
  EXPECT_EQ(states, (std::vector<int>{FS::CAN_FETCH, FS::CAN_FETCH, FS::HAVE_FETCHED, FS::NO_CNT}));
  EXPECT_TRUE(data->Kind<OpSportsTypeKind>().IsStandardSportsNeedRemindByActId(ID::EXP_SPORTS));
}

// Only a mail tier names the race's first player, from whichever record brings one.
TEST_F(OperateKindsTest, TheFirstPlayerStandsOnTheMailTiersOnly) {
  nlohmann::json row = OpenDay(1, 7);
  row["Awards"] = {{{"maxCount", -1}, {"mailReward", 1}}, {{"maxCount", -1}}};
  Schedule(ID::BOSS_SPORTS, row);
  Load(ID::BOSS_SPORTS);
  OperateActData d;
  d.set_act_id(ID::BOSS_SPORTS);
  // The first record carries a value and no first player, so the mail tier's top1_role_id must
  // stay unset and not read 0.
  d.mutable_sports()->set_value(5);
  data->SetOperateActData(d);
  const SportsTypeState* race = data->Kind<OpSportsTypeKind>().GetStandardSportsDataByActId(ID::BOSS_SPORTS);
  ASSERT_TRUE(race);
  ASSERT_EQ(race->awards_info.size(), 2u);
  EXPECT_FALSE(race->awards_info[0].top1_role_id) << "nobody first yet";
  struct Record {
    std::int64_t value, role_id;
    std::string name;
  };
  for (const Record& r : {Record{9, 77, "甲"}, Record{12, 78, "乙"}}) {
    d.mutable_sports()->set_value(r.value);
    d.mutable_sports()->set_top1_role_id(r.role_id);
    d.mutable_sports()->set_top1_name(r.name);
    data->SetOperateActData(d);
    EXPECT_EQ(race->value, r.value);
    EXPECT_EQ(race->awards_info[0].top1_role_id, r.role_id);
    EXPECT_EQ(race->awards_info[0].top1_name, r.name);
    EXPECT_FALSE(race->awards_info[1].top1_role_id);
    EXPECT_FALSE(race->awards_info[1].top1_name);
  }
}

// The raced attribute's name, by the shipped list of names; rankings other than the second
// attribute ranks have none.
TEST_F(OperateKindsTest, AttributeNamesByAct) {
  struct Case {
    int act;
    std::string name;
  };
  // Names with %d come back as formats with the numbers still to be filled in by the caller. An
  // act without a raced attribute, or the unknown act 0, gives an empty string and no error.
  for (const Case& c :
       {Case{ID::EXP_SPORTS, "经验"}, Case{ID::DAILY_BOSS_SPORTS, "BOSS积分"}, Case{ID::BLOOD_SPORTS_RANK_2, "血符"},
        Case{ID::SEALBEAD_SPORTS_RANK_2, "魂珠"}, Case{ID::DAILY_SOUL_STONE_SPORTS, "魂石"},
        Case{ID::DOUBLE_WEAPON_SPORTS, "双刀：%d阶%d星"}, Case{ID::GEM_STONE_SPORTS, "宝石镶嵌：%d"},
        Case{ID::SCARE_RING_SPORTS, "勇者之证：%d"}, Case{ID::EXP_SPORTS_RANK, ""}, Case{ID::RECHARGE_RANK, ""},
        Case{ID::WISH_WELL, ""}, Case{0, ""}})
    EXPECT_EQ(OperateActivityData::GetAttrNameByActID(c.act), c.name) << c.act;
}

// Closing a ranking drops its tiers and the player's standing; the list and the shown lines stay.
TEST_F(OperateKindsTest, ClosingARankingKeepsOnlyItsListAndShownLines) {
  nlohmann::json row = OpenDay(1, 7);
  row["Awards"] = {{{"cond", {1, 2}}}};
  Schedule(ID::RECHARGE_RANK, row);
  OpSportsRankKind& kind = data->Kind<OpSportsRankKind>();
  // Tiers already held by the kind would outlast the Load that follows, so the kind is emptied
  // first; the line count below relies on the test's row being the only source.
  kind.ClearSportsRankDataByActID(ID::RECHARGE_RANK);  // the shipped schedule's tiers
  Load(ID::RECHARGE_RANK);
  OperateActData d;
  d.set_act_id(ID::RECHARGE_RANK);
  d.mutable_sports_rank()->set_my_rank(2);
  d.mutable_sports_rank()->set_cur_money(300);
  d.mutable_sports_rank()->set_value(40);
  auto* e = d.mutable_sports_rank()->add_rank_info_list();
  e->set_rank(1);
  e->set_name("p1");
  data->SetOperateActData(d);
  ASSERT_TRUE(kind.GetSportsRankCfgByActID(ID::RECHARGE_RANK));
  ASSERT_EQ(kind.GetSportsRankMyRankByActID(ID::RECHARGE_RANK), 2);
  // The readings after the close differ: the own rank falls to 0, money and value become unset,
  // and the names and shown lines survive with the last ranking in them.
  data->ClearActDataByActID(ID::RECHARGE_RANK);
  EXPECT_FALSE(kind.GetSportsRankCfgByActID(ID::RECHARGE_RANK));
  EXPECT_EQ(kind.GetSportsRankMyRankByActID(ID::RECHARGE_RANK), 0);
  EXPECT_FALSE(kind.GetSportsRankMyMoneyByActID(ID::RECHARGE_RANK));
  EXPECT_FALSE(kind.GetSportsRankMyValuByActID(ID::RECHARGE_RANK));
  ASSERT_TRUE(kind.GetSportsRankInfoList(ID::RECHARGE_RANK));
  EXPECT_EQ(*kind.GetSportsRankInfoList(ID::RECHARGE_RANK), std::vector<std::string>{"p1"});
  const std::vector<MoneyRankLine>* lines = kind.GetSportsRankShowDataByActID(ID::RECHARGE_RANK);
  ASSERT_TRUE(lines);
  // The tier's cond of 1 to 2 gives one line for each rank it spans, so two lines, though only
  // rank 1 has a name.
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0].name, "p1");
}

TEST_F(OperateKindsTest, MoneyRankShowLines) {
  nlohmann::json row = OpenDay(1, 7);
  // The lines are laid out per rank: 1 to 1 gives one, 2 to 3 gives two, and firstRank 4 with num
  // 7 gives ranks 4 to 10, so 1 + 2 + 7 = 10 lines. Index 9 is rank 10 with a need of 10.
  row["Awards"] = {{{"cond", {1, 1}}, {"needMinValue", 100}},
                   {{"cond", {2, 3}}, {"needMinValue", 50}},
                   {{"firstRank", 4}, {"num", 7}, {"needMinValue", 10}}};
  Schedule(ID::RECHARGE_RANK, row);
  data->Kind<OpSportsRankKind>().ClearSportsRankDataByActID(ID::RECHARGE_RANK);  // the shipped schedule's tiers
  Load(ID::RECHARGE_RANK);
  // Taken before the record arrives; the names it writes must show up through this same pointer,
  // so the lines are filled in place.
  const std::vector<MoneyRankLine>* lines =
      data->Kind<OpSportsRankKind>().GetSportsRankShowDataByActID(ID::RECHARGE_RANK);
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
  // Clearing the field makes it absent from the message, which is not the same as sending 0: the
  // kind keeps the 300 it had.
  d.mutable_sports_rank()->clear_cur_money();
  data->SetOperateActData(d);
  EXPECT_EQ(data->Kind<OpSportsRankKind>().GetSportsRankMyMoneyByActID(ID::RECHARGE_RANK), 300);
}

TEST_F(OperateKindsTest, DailyRechargeDayIndexAcrossTheWeekEnd) {
  struct Case {
    int first, last, today, index;
  };
  // Weekday 0 follows 6, so an act from 5 to 0 runs over 5, 6 and 0, and on day 0 it is at its
  // third row with a target of 3 * 100 = 300. Taking today minus first would give -5.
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
    // Merely touching the sub-message marks it as set, so this sends a daily charge record with no
    // tier states in it.
    d.mutable_daily_charge();
    data->SetOperateActData(d);
    ASSERT_TRUE(data->Kind<OpDailyChargeKind>().GetDailyChargeData()) << c.first << c.last << c.today;
    EXPECT_EQ(data->Kind<OpDailyChargeKind>().GetDailyChargeData()->cur_idx, c.index);
    EXPECT_EQ(data->Kind<OpDailyChargeKind>().GetDailyChargeData()->target_money,
              std::vector<std::int64_t>{100 * c.index});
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
  // Asking has a side effect: the first count after a reset shows the dot and uses that showing
  // up, so the order and the number of calls in this test matter.
  auto count = [&] { return data->GetRemindNumByRemindName(RemindName::OpActDailyCharge); };
  push(0);  // counted once inside the data step
  EXPECT_EQ(count(), 0);
  data->Kind<OpDailyChargeKind>().ResetDailyChargeFirstFlag();
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(count(), 0);
  // A tier ready to fetch, state 1, shows the dot at each count, with no reset needed. Once
  // fetched, state 2, not even a fresh reset brings the dot back.
  push(1);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(count(), 1);
  push(2);
  data->Kind<OpDailyChargeKind>().ResetDailyChargeFirstFlag();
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
  // The act runs on days 1 to 7, so day 8 ends it. The claimable tier is still in the kind, yet
  // the count gives 0, while the remind list keeps the true it was given earlier.
  day = 8;
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActExpSports), 0);
  EXPECT_TRUE(data->GetRemindList().at(ID::EXP_SPORTS));
  Globals().IS_AUDIT_VERSION = true;
  // Day 3 puts the act back in its range and the list is rebuilt, so a hidden icon can only be due
  // to the audit flag.
  day = 3;
  data->SetOpenDayActsList();
  EXPECT_FALSE(data->IsMainuiActivityIconShow());
  // The flag lives in the script globals, outside this fixture's data, so it is put back here; the
  // check above is an EXPECT, which does not end the test early.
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
  // Indexes count from 1 in a list of three: 2 sets the second entry to 0, while 0 and 4 fall
  // outside and must leave the 5s alone.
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

TEST_F(OperateKindsTest, SprintResultsPatchTheirFieldOfTheKeptRecord) {
  // Three entries of each list at 0; results for position 2 and for positions outside the list.
  for (int act : {ID::COMBINE_SPRINT_CHARGE, ID::COMBINE_SPRINT_COST, ID::COMBINE_BAOSHI_SPRINT,
                  ID::COMBINE_Wing_SPRINT2, ID::COMBINE_CIRCLE_SPRINT_GIFT}) {
    SCOPED_TRACE(act);
    OperateActData d;
    d.set_act_id(act);
    for (int i = 1; i <= 3; ++i) {
      // The five acts keep their entries in three different messages: charge and cost as cell
      // states, the circle gift as places left, the other two as sprint states. Each list starts
      // with three zeros.
      if (act == ID::COMBINE_SPRINT_CHARGE || act == ID::COMBINE_SPRINT_COST) {
        auto* e = d.mutable_sprint_charge()->add_cellstate();
        e->set_idx(i);
        e->set_state(0);
      } else if (act == ID::COMBINE_CIRCLE_SPRINT_GIFT) {
        auto* e = d.mutable_sprint_gift()->add_awar_info();
        e->set_idx(i);
        e->set_rest_cnt(0);
      } else {
        auto* e = d.mutable_sprint_target()->add_sprintarr();
        e->set_idx(i);
        e->set_state(0);
      }
    }
    data->SetOperateActData(d);
    for (int idx : {2, 0, 4}) {
      OperateActResult r;
      r.set_act_id(act);
      r.set_idx(idx);
      // Each result carries both a state of 2 and a rest count of 7, so the value that lands in
      // the list tells which field the act reads: 7 for the circle gift, 2 for the other four.
      r.set_state(2);
      r.set_rest_cnt(7);
      data->UpdateOperateActData(r);
    }
    const auto rec = data->GetOperateActData(act);
    ASSERT_TRUE(rec);
    const std::vector<int>& patched = act == ID::COMBINE_CIRCLE_SPRINT_GIFT ? rec->awar_info
                                      : act == ID::COMBINE_SPRINT_CHARGE || act == ID::COMBINE_SPRINT_COST
                                          ? rec->cellState
                                          : rec->sprintArr;
    const int value = act == ID::COMBINE_CIRCLE_SPRINT_GIFT ? 7 : 2;
    EXPECT_EQ(patched, (std::vector<int>{0, value, 0}));
  }
  // A result for a sprint without a kept record changes nothing and keeps nothing.
  OperateActResult r;
  r.set_act_id(ID::COMBINE_SUANGDAO_SPRINT_GIFT);
  r.set_idx(1);
  r.set_rest_cnt(3);
  // A result only patches: with no record of this act to write into, it must not create one, or
  // later readers would take a half-filled list for the server's.
  data->UpdateOperateActData(r);
  EXPECT_FALSE(data->GetOperateActData(ID::COMBINE_SUANGDAO_SPRINT_GIFT));
}

TEST_F(OperateKindsTest, RotatePanelTurnsTipAndRefreshCost) {
  nlohmann::json row = OpenDay(1, 7);
  // Turns earned are the money divided by everyCountNeedGold, rounded down, less those used: 2500
  // / 1000 gives 2, less 1 is 1. The refresh price starts at 20 and climbs by 10 after every 3
  // refreshes: 7 / 3 gives 2, so 20 + 2 * 10 = 40.
  row.update({{"firstRefreshCost", 20}, {"refreshCostAdd", 10}, {"everyCountNeedGold", 1000}, {"addMoneyCount", 3}});
  Schedule(ID::ROTATE_PANEL_AWARD, row);
  Load(ID::ROTATE_PANEL_AWARD);
  struct Case {
    int money, used, refreshes, turns;
    std::int64_t cost;
    std::string tip;
  };
  // With no turn left the tip names the recharge still missing to the next full 1000: 500 at 2500,
  // 700 at 2300, and a whole 1000 at exactly 2000.
  for (const Case& c :
       {Case{2500, 1, 7, 1, 40, "剩余转动次数：1"}, Case{2500, 2, 0, 0, 20, "再充值500元宝可转动一次"},
        Case{2000, 2, 3, 0, 30, "再充值1000元宝可转动一次"}, Case{2300, 2, 0, 0, 20, "再充值700元宝可转动一次"}}) {
    OperateActData d;
    d.set_act_id(ID::ROTATE_PANEL_AWARD);
    d.mutable_rotate_panel()->set_my_money(c.money);
    d.mutable_rotate_panel()->set_use_cnt(c.used);
    d.mutable_rotate_panel()->set_refr_cnt(c.refreshes);
    data->SetOperateActData(d);
    EXPECT_EQ(data->Kind<OpRotatePanelKind>().GetRotatePanelOwnCnt(), c.turns) << c.money << " " << c.used;
    EXPECT_EQ(data->Kind<OpRotatePanelKind>().GetRotatePanelRefreNeedMoney(), c.cost);
    EXPECT_EQ(data->Kind<OpRotatePanelKind>().GetRotatePanelTipTxt(), c.tip);
  }
  // A row whose divisors are not above 0 builds no config: its data is ignored.
  row["addMoneyCount"] = 0;
  Schedule(ID::ROTATE_PANEL_AWARD, row);
  Load(ID::ROTATE_PANEL_AWARD);
  // The valid config from the first part has to go when the new row fails, since
  // everyCountNeedGold and addMoneyCount are both divided by; without a config the turns read 0.
  EXPECT_FALSE(data->Kind<OpRotatePanelKind>().GetRotatePanelCfg());
  EXPECT_EQ(data->Kind<OpRotatePanelKind>().GetRotatePanelOwnCnt(), 0);
}

// A turn's start sets the target and the turns left, its end marks the slot and reports it, a
// take-all reports its entries; an entry without a show position marks nothing.
TEST_F(OperateKindsTest, RotatePanelResultsByOperation) {
  namespace E = OperateActivityEventType;
  nlohmann::json row = OpenDay(1, 7);
  row.update({{"firstRefreshCost", 20}, {"refreshCostAdd", 10}, {"everyCountNeedGold", 1000}, {"addMoneyCount", 3}});
  for (int k = 1; k <= 6; ++k) row["ItemList"].push_back({{"id", 1000 + k}, {"count", 1}, {"bind", 0}});
  Schedule(ID::ROTATE_PANEL_AWARD, row);
  Load(ID::ROTATE_PANEL_AWARD);
  OperateActData d;
  d.set_act_id(ID::ROTATE_PANEL_AWARD);
  auto* s = d.mutable_rotate_panel();
  s->set_my_money(2500);
  s->set_use_cnt(1);
  // Show positions 1 to 3 hold entries 4 to 6, so a position and an entry number cannot be mixed
  // up unnoticed. The map filled after the loop gives a show position to entry 5 only.
  for (int pos = 1; pos <= 3; ++pos) {
    auto* slot = s->add_item_list();
    slot->set_pos(pos);
    slot->set_idx(pos + 3);
  }
  (*s->mutable_itemidx_to_showidx())[5] = 2;
  data->SetOperateActData(d);
  OpRotatePanelKind& kind = data->Kind<OpRotatePanelKind>();
  int begins = 0;
  std::vector<std::tuple<int, std::vector<int>, int>> backs;
  // The bindings are scoped because their lambdas hold references to begins and backs, which end
  // with this function.
  ScopedBinding a(GlobalEventSystem::Bind(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE, [&] { ++begins; }));
  ScopedBinding b(GlobalEventSystem::Bind(E::ROTATE_PANEL_RESULT_BACK, [&](int pop, std::vector<int> at, int st) {
    backs.emplace_back(pop, std::move(at), st);
  }));
  struct Case {
    int oper_type, idx, use_cnt, state;
    std::vector<int> all;
    int target, turns, begins;
    std::optional<std::tuple<int, std::vector<int>, int>> back;
    std::vector<int> slots;
  };
  // The cases run on one another's state. Type 1 with entry 5 aims at position 2 and uses the
  // second of 2 turns; type 2 marks slot 2 and reports it; entry 6 has no position, so nothing is
  // marked or reported. Type 3 changes nothing, even with use_cnt 0. Type 4 leaves 2 - 1 = 1 turn
  // and reports entries 4 and 6 as sent, not as positions.
  const Case cases[] = {
      {1, 5, 2, 0, {}, 2, 0, 1, std::nullopt, {0, 0, 0}},
      {2, 5, 2, 1, {}, 2, 0, 1, std::tuple<int, std::vector<int>, int>{1, {2}, 1}, {0, 1, 0}},
      {2, 6, 2, 1, {}, 0, 0, 1, std::nullopt, {0, 1, 0}},
      {3, 5, 0, 1, {}, 0, 0, 1, std::nullopt, {0, 1, 0}},
      {4, 0, 1, 1, {4, 6}, 0, 1, 1, std::tuple<int, std::vector<int>, int>{1, {4, 6}, 1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oper_type);
    // Only the reports are cleared per case; begins runs on, so its expected 1 in each case means
    // that the first alone fired the event.
    backs.clear();
    OperateActResult r;
    r.set_act_id(ID::ROTATE_PANEL_AWARD);
    r.set_oper_type(c.oper_type);
    r.set_idx(c.idx);
    r.set_state(c.state);
    r.mutable_rotate_panel()->set_use_cnt(c.use_cnt);
    r.mutable_rotate_panel()->set_pop_flag(1);
    for (int e : c.all) r.mutable_rotate_panel()->add_awar_idx_t(e);
    data->UpdateOperateActData(r);
    EXPECT_EQ(kind.GetRotatePanelTurnTargetIdx(), c.target);
    EXPECT_EQ(kind.GetRotatePanelOwnCnt(), c.turns);
    EXPECT_EQ(begins, c.begins);
    ASSERT_EQ(backs.size(), c.back ? 1u : 0u);
    if (c.back) {
      EXPECT_EQ(backs[0], *c.back);
    }
    std::vector<int> slots;
    for (const RotatePanelSlotShow& slot : kind.GetRotatePanelAwardCfgInfo()) slots.push_back(slot.state);
    EXPECT_EQ(slots, c.slots);
  }
}

TEST_F(OperateKindsTest, ShoppingCartMoney) {
  nlohmann::json row = OpenDay(1, 7);
  row["ItemList"] = {{{"costNum", 300}}, {{"costNum", 500}}, {{"costNum", 200}}};
  // Three goods cost 300 + 500 + 200 = 1000 and reach the discount for 3, giving 1000 * 0.75 =
  // 750, shown as 7.5. After good 3 goes, two goods at 800 reach no discount, and the discounted
  // sum then reads 0, not 800.
  row["discountList"] = {{{"num", 3}, {"discount", 0.75}}};
  row["limitBuyNum"] = 2;
  Schedule(ID::HAPPY_SHOPPING_CART, row);
  Load(ID::HAPPY_SHOPPING_CART);
  OperateActData d;
  d.set_act_id(ID::HAPPY_SHOPPING_CART);
  // Three settlements against a limit of 2 would leave -1; the remaining count is held at 0.
  d.mutable_happy_shop_cart()->set_settled_cnt(3);
  for (int i : {1, 2, 3}) d.mutable_happy_shop_cart()->add_shop_cart_list(i);
  data->SetOperateActData(d);
  auto m = data->Kind<OpHappyShopCartKind>().GetHappyShopCartCostMoneyInfo();
  EXPECT_EQ(m.total, 1000);
  EXPECT_EQ(m.discounted, 750);
  EXPECT_DOUBLE_EQ(m.shown_discount, 7.5);
  EXPECT_EQ(data->Kind<OpHappyShopCartKind>().GetHappyShopCartRestCnt(), 0);
  OperateActResult r;
  r.set_act_id(ID::HAPPY_SHOPPING_CART);
  r.set_oper_type(2);
  r.set_idx(3);
  data->UpdateOperateActData(r);
  m = data->Kind<OpHappyShopCartKind>().GetHappyShopCartCostMoneyInfo();
  EXPECT_EQ(m.total, 800);
  EXPECT_EQ(m.discounted, 0);
  EXPECT_DOUBLE_EQ(m.shown_discount, 0);
}

// An added good goes to the cart's end; a removal takes out the first of that index, or nothing.
TEST_F(OperateKindsTest, CartResultsAddAtTheEndAndRemoveTheFirstOfAnIndex) {
  nlohmann::json row = OpenDay(1, 7);
  row["ItemList"] = {{{"costNum", 300}}, {{"costNum", 500}}};
  row["limitItemNum"] = 6;
  Schedule(ID::HAPPY_SHOPPING_CART, row);
  Load(ID::HAPPY_SHOPPING_CART);
  OperateActData d;
  d.set_act_id(ID::HAPPY_SHOPPING_CART);
  for (int i : {2, 1, 2}) d.mutable_happy_shop_cart()->add_shop_cart_list(i);
  data->SetOperateActData(d);
  struct Step {
    int oper_type, idx;
    std::vector<int> cart;
  };
  // Each step starts from the cart the last one left. Taking out 2 from 2, 1, 2, 1 removes the
  // leading 2 and keeps the later one; index 9 is not in the cart and type 3 is neither an add nor
  // a removal, so both leave it alone.
  for (const Step& s : {Step{1, 1, {2, 1, 2, 1}}, Step{2, 2, {1, 2, 1}}, Step{2, 9, {1, 2, 1}}, Step{3, 1, {1, 2, 1}},
                        Step{1, 2, {1, 2, 1, 2}}}) {
    OperateActResult r;
    r.set_act_id(ID::HAPPY_SHOPPING_CART);
    r.set_oper_type(s.oper_type);
    r.set_idx(s.idx);
    data->UpdateOperateActData(r);
    EXPECT_EQ(data->Kind<OpHappyShopCartKind>().GetHappyShopCartListData(), s.cart)
        << "type " << s.oper_type << " idx " << s.idx;
  }
  EXPECT_EQ(data->Kind<OpHappyShopCartKind>().GetHappyShopCartHasCnt(), 4);
  EXPECT_EQ(data->Kind<OpHappyShopCartKind>().GetHappyShopCanInputCnt(), 2);
}

TEST_F(OperateKindsTest, AConvertRowNeedsEveryCostHeldAndAnExchangeLeft) {
  // Five of item 2505, 50 bind diamonds and 100 diamonds for the one row.
  nlohmann::json row = OpenDay(1, 7);
  row["itemList"] = {{{"awards", {{{"type", 0}, {"id", 2427}, {"count", 1}, {"bind", 1}}}},
                      {"consumes",
                       {{{"type", 0}, {"id", 2505}, {"count", 5}, {"bind", 0}},
                        {{"type", tagAwardType::qatBindYb}, {"id", 0}, {"count", 50}, {"bind", 0}},
                        {{"type", tagAwardType::qatYuanbao}, {"id", 0}, {"count", 100}, {"bind", 0}}}}}};
  Schedule(ID::CONVERT_AWARD, row);
  Load(ID::CONVERT_AWARD);
  data->SetOpenDayActsList();
  SCRoleBagItemList bag;
  // Five separate bag records of one piece each, told apart by their series code, so the held
  // amount has to be summed over records to meet the cost of 5.
  for (std::uint32_t code = 1; code <= 5; ++code) {
    ItemRecord* r = bag.add_item_list();
    r->mutable_series()->set_date(90);
    r->mutable_series()->set_code(code);
    r->set_item_id(2505);
    r->set_num(1);
  }
  h.Push(bag);
  h.Step(2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 100);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 40);
  // Reads the dot from the RemindManager and not from the model, so this test covers the way
  // through the controller as well.
  auto dot = [] { return RemindManager::Instance->GetRemind(RemindName::OpActConvertAward); };
  auto push = [&](int rest) {
    OperateActData d;
    d.set_act_id(ID::CONVERT_AWARD);
    OperateIdxRest* e = d.mutable_convert_award()->add_awar_info();
    e->set_idx(1);
    e->set_rest_cnt(rest);
    PushData(d);
  };
  // A rest count of -1 passes as having an exchange left, so the only thing missing is money: 40
  // of 50 bind diamonds. With 0 below, the same row is refused although all costs are held.
  push(-1);
  const auto& rows = data->Kind<OpConvertAwardKind>().GetConvertAwardData();
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u);
  // The consumes are split by type: the one item cost goes to convert_item, the two diamond costs
  // to convert_money, and the entries of both must be covered.
  ASSERT_EQ((*rows)[0].convert_item.size(), 1u);
  ASSERT_EQ((*rows)[0].convert_money.size(), 2u);
  EXPECT_FALSE((*rows)[0].can_convert) << "40 bind diamonds do not pay 50";
  EXPECT_EQ(dot(), 0);
  // The money change alone brings the dot: the controller asks again.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_GOLD, 50);
  // The attribute change is worked off in this step; rows still refers to the kind's own list, so
  // the new flag is visible without fetching it again.
  h.Step();
  EXPECT_TRUE((*rows)[0].can_convert);
  EXPECT_EQ(dot(), 1);
  push(0);
  EXPECT_FALSE((*rows)[0].can_convert) << "no exchange left";
  EXPECT_EQ(dot(), 0);
  OperateActResult r;
  r.set_act_id(ID::CONVERT_AWARD);
  r.set_idx(1);
  r.set_rest_cnt(2);
  PushResult(r);
  EXPECT_TRUE((*rows)[0].can_convert);
  EXPECT_EQ(dot(), 1);
}

// Only the two coin kinds and the two diamond kinds pay an exchange: a row priced in any other
// money cannot be converted however much of it the role holds.
TEST_F(OperateKindsTest, AConvertRowPaysOnlyWithCoinsOrDiamonds) {
  struct Case {
    int type;
    std::optional<int> attr;
  };
  const Case cases[] = {{tagAwardType::qatBindMoney, OBJ_ATTR::ACTOR_BIND_COIN},
                        {tagAwardType::qatMoney, OBJ_ATTR::ACTOR_COIN},
                        {tagAwardType::qatBindYb, OBJ_ATTR::ACTOR_BIND_GOLD},
                        {tagAwardType::qatYuanbao, OBJ_ATTR::ACTOR_GOLD},
                        {2, std::nullopt},
                        {tagAwardType::qatBossCoin1, std::nullopt},
                        {0, std::nullopt},
                        {-1, std::nullopt}};
  // An unset attribute is the refusal itself: a cost whose type has no attribute here cannot be
  // paid, which covers type 0 and a negative type too.
  for (const Case& c : cases) EXPECT_EQ(OpConvertAwardKind::GetMoneyObjAttrIndex(c.type), c.attr) << c.type;
  // Guild contribution and a boss coin are role attributes, but no exchange price.
  nlohmann::json row = OpenDay(1, 7);
  // The three rows differ only in the money type of a price of 10, and the role holds 1000 of
  // each, so the differing result comes from the type alone.
  for (int type : {tagAwardType::qatMoney, 2, tagAwardType::qatBossCoin1})
    row["itemList"].push_back({{"awards", {{{"type", 0}, {"id", 2427}, {"count", 1}}}},
                               {"consumes", {{{"type", type}, {"id", 0}, {"count", 10}}}}});
  Schedule(ID::CONVERT_AWARD, row);
  Load(ID::CONVERT_AWARD);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 1000);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1000);
  RoleData::Instance->SetAttr(OBJ_ATTR::BOSSCOIN1, 1000);
  OperateActData d;
  d.set_act_id(ID::CONVERT_AWARD);
  for (int i = 1; i <= 3; ++i) {
    OperateIdxRest* e = d.mutable_convert_award()->add_awar_info();
    e->set_idx(i);
    e->set_rest_cnt(-1);
  }
  data->SetOperateActData(d);
  const auto& rows = data->Kind<OpConvertAwardKind>().GetConvertAwardData();
  ASSERT_TRUE(rows && rows->size() == 3u);
  std::vector<bool> can;
  for (const ConvertAwardRow& r : *rows) can.push_back(r.can_convert);
  EXPECT_EQ(can, (std::vector<bool>{true, false, false}));
}

TEST_F(OperateKindsTest, DreamDragonDotWindow) {
  struct Case {
    int seconds;
    bool on;
  };
  // Both ends belong to the window: 55800 and 57600 show the dot, one second before or after does
  // not.
  for (const Case& c : {Case{55799, false}, Case{55800, true}, Case{57600, true}, Case{57601, false}}) {
    short_time = c.seconds;
    EXPECT_EQ(data->Kind<OpDreamDragonBossKind>().IsDreamDragonBossRemind(), c.on) << c.seconds;
  }
}

TEST_F(OperateKindsTest, LoginSendGiftAsksOncePerReachedStage) {
  nlohmann::json row = OpenDay(1, 7);
  // Day 1 has three stages at 600, 1800 and 3600 seconds online. The record says 1000 seconds and
  // stage 1 fetched, so the next one to wait for is 1800.
  row["Rewards"] = {{{{"online", 600}}, {{"online", 1800}}, {{"online", 3600}}}};
  Schedule(ID::LOGIN_SEND_GIFT, row);
  Load(ID::LOGIN_SEND_GIFT);
  // DataRequests hands out what was asked since its last call, so a bare call throws away the
  // requests made by the setup.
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
  EXPECT_TRUE(data->Kind<OpLoginSendGiftKind>().IsLoginSendTimerRunning());
  // Online time is the recorded 1000 plus what the server clock has moved: 1700 is short of 1800,
  // another 100 reaches it and one request goes out. The three seconds after that stay silent, so
  // a reached stage is not asked for again while its answer is pending.
  server_now += 700;
  h.Advance(1.5);
  EXPECT_TRUE(DataRequests().empty());
  server_now += 100;  // 1800 seconds online
  h.Advance(1);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::LOGIN_SEND_GIFT});
  h.Advance(3);
  EXPECT_TRUE(DataRequests().empty());
  // state_t counts from 0, so this is stage 2, now ready. Stage 3 is still at 0 and keeps the
  // timer alive; once that is ready as well, no stage is left to wait for.
  day1->mutable_state_t(1)->set_state(1);
  data->SetOperateActData(d);
  EXPECT_EQ(data->Kind<OpLoginSendGiftKind>().GetLoginSendGiftDataByDay(1)->check_num, 1);
  EXPECT_TRUE(data->Kind<OpLoginSendGiftKind>().IsLoginSendTimerRunning());
  day1->mutable_state_t(2)->set_state(1);
  data->SetOperateActData(d);
  h.Advance(1.5);
  EXPECT_FALSE(data->Kind<OpLoginSendGiftKind>().IsLoginSendTimerRunning());
}

// Closing the act stops its online timer: no more asks for a stage reached later.
TEST_F(OperateKindsTest, ClosingTheLoginSendGiftStopsItsTimer) {
  nlohmann::json row = OpenDay(1, 7);
  row["Rewards"] = {{{{"online", 600}}}};
  Schedule(ID::LOGIN_SEND_GIFT, row);
  Load(ID::LOGIN_SEND_GIFT);
  OperateActData d;
  d.set_act_id(ID::LOGIN_SEND_GIFT);
  auto* s = d.mutable_login_send_gift();
  s->set_cur_day(1);
  auto* day1 = s->add_award_info();
  day1->set_day(1);
  day1->set_online_time(0);
  auto* e = day1->add_state_t();
  e->set_idx(1);
  e->set_state(0);
  data->SetOperateActData(d);
  ASSERT_TRUE(data->Kind<OpLoginSendGiftKind>().IsLoginSendTimerRunning());
  data->ClearActDataByActID(ID::LOGIN_SEND_GIFT);
  EXPECT_FALSE(data->Kind<OpLoginSendGiftKind>().IsLoginSendTimerRunning());
  DataRequests();
  // 1000 seconds pass the 600 of the only stage, so a timer still running would have asked by now;
  // an empty list is then proof that it stopped.
  server_now += 1000;
  h.Advance(2);
  EXPECT_TRUE(DataRequests().empty());
}

TEST_F(OperateKindsTest, TreasureDropCountsAndTimer) {
  nlohmann::json row = OpenDay(1, 7);
  // The refresh price is this times the goods left: 22 * 3 = 66.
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
  EXPECT_EQ(data->Kind<OpTreasureDropKind>().GetTreasureDropPerColFetchedInfo()[1], 2);
  EXPECT_EQ(data->Kind<OpTreasureDropKind>().GetTreasureDropRestItemsCnt(), 22);
  EXPECT_EQ(data->Kind<OpTreasureDropKind>().GetTreasureDropRefrCost(), 66);
  // The next free draw is 2 seconds off, so 1.5 seconds ask nothing and 3.5 do. From then on a
  // request goes out each second, three in three seconds, until a record or result sets a new
  // time.
  h.Advance(1.5);
  EXPECT_TRUE(DataRequests().empty());
  h.Advance(2);
  EXPECT_FALSE(DataRequests().empty());
  h.Advance(3);
  EXPECT_EQ(DataRequests().size(), 3u) << "one a second until the data comes";
  OperateActResult r;
  r.set_act_id(ID::TREASURE_DROP);
  r.set_state(1);
  r.mutable_treasure_drop()->set_pool_idx(2);
  r.mutable_treasure_drop()->set_award_pos(5);
  // A time of 0 means there is no free draw to wait for, which ends the timer and with it the
  // requests.
  r.mutable_treasure_drop()->set_add_one_rest_time(0);
  data->UpdateOperateActData(r);
  EXPECT_EQ(data->Kind<OpTreasureDropKind>().GetCurDeleteTreasureIndex(), 11);
  EXPECT_FALSE(data->Kind<OpTreasureDropKind>().IsTreasureDropTimerRunning());
  h.Advance(3);
  EXPECT_TRUE(DataRequests().empty());
}

// Closing the act stops the free-draw timer and drops the grid: no request after the close.
TEST_F(OperateKindsTest, ClosingTheTreasureDropStopsItsTimerAndDropsTheGrid) {
  Schedule(ID::TREASURE_DROP, OpenDay(1, 7));
  Load(ID::TREASURE_DROP);
  DataRequests();
  OperateActData d;
  d.set_act_id(ID::TREASURE_DROP);
  auto* s = d.mutable_treasure_drop();
  s->set_rest_use_time(2);
  s->set_add_one_rest_time(2);
  auto* cell = s->add_award_pool_info();
  cell->set_pool_idx(1);
  cell->set_award_pos(1);
  data->SetOperateActData(d);
  const OpTreasureDropKind& k = data->Kind<OpTreasureDropKind>();
  ASSERT_TRUE(k.IsTreasureDropTimerRunning());
  ASSERT_FALSE(k.GetTreasureDropShowAwardList().empty());
  data->ClearActDataByActID(ID::TREASURE_DROP);
  EXPECT_FALSE(k.IsTreasureDropTimerRunning());
  EXPECT_TRUE(k.GetTreasureDropShowAwardList().empty());
  EXPECT_FALSE(k.GetTreasureDropCfg());
  EXPECT_EQ(k.GetTreasureDropRestUseTime(), 0);
  h.Advance(3);
  EXPECT_TRUE(DataRequests().empty());
}

// The three ladders whose tiers take a state per tier from the data and one from a result.
TEST_F(OperateKindsTest, TierLaddersTakeStatesAndLightTheirDot) {
  // Lets one loop drive three kinds whose messages and getters differ: fill writes the states into
  // the kind's own message and states reads them back in tier order.
  struct Case {
    int act;
    std::string_view remind;
    nlohmann::json tiers;  // the schedule's own fields
    std::function<void(OperateActData&, const std::vector<int>&)> fill;
    std::function<std::vector<int>()> states;
  };
  auto idx_states = [](auto* list, const std::vector<int>& st) {
    for (std::size_t i = 0; i < st.size(); ++i) {
      auto* e = list->Add();
      e->set_idx(static_cast<int>(i) + 1);
      e->set_state(st[i]);
    }
  };
  const nlohmann::json three = {{"Awards", {{{"desc", "a"}}, {{"desc", "b"}}, {{"desc", "c"}}}}};
  const std::vector<Case> cases = {
      {ID::ADDUP_CONSUME_GIFT, RemindName::OpActAddupConsumeGift, nlohmann::json::object(),
       [&](OperateActData& d, const std::vector<int>& st) {
         idx_states(d.mutable_addup_consume_gift()->mutable_state_t(), st);
       },
       [&] {
         return std::vector<int>{data->Kind<OpAddupConsumeGiftKind>().GetConsumeState(1),
                                 data->Kind<OpAddupConsumeGiftKind>().GetConsumeState(2),
                                 data->Kind<OpAddupConsumeGiftKind>().GetConsumeState(3)};
       }},
      {ID::MULTI_STAGE_PAYBACK, RemindName::OpActMultiPayback, three,
       [&](OperateActData& d, const std::vector<int>& st) {
         for (std::size_t i = 0; i < st.size(); ++i) {
           auto* e = d.mutable_multi_payback()->add_info_list();
           e->set_idx(static_cast<int>(i) + 1);
           e->set_state(st[i]);
         }
       },
       [&] {
         std::vector<int> out;
         for (const MultiPaybackRow& r : data->Kind<OpMultiPaybackKind>().GetMultiPaybackData()) out.push_back(r.state);
         return out;
       }},
      {ID::GOD_WEAPON_STANDARD, RemindName::OpActGodWeaponStandard, three,
       [&](OperateActData& d, const std::vector<int>& st) {
         idx_states(d.mutable_god_weapon_standard()->mutable_state_t(), st);
       },
       [&] {
         std::vector<int> out;
         for (const GodWeaponStandardRow& r : data->Kind<OpGodWeaponStandardKind>().GetGodWeaponStandardData())
           out.push_back(r.state);
         return out;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remind);
    nlohmann::json row = OpenDay(1, 7);
    row.update(c.tiers);
    Schedule(c.act, row);
    Load(c.act);
    auto count = [&] { return data->GetRemindNumByRemindName(c.remind); };
    EXPECT_EQ(count(), 0);  // nothing before data
    OperateActData d;
    d.set_act_id(c.act);
    // The dot counts tiers in state 1, one of them here. When the result for tier 2 moves it from
    // 1 to 2 none is left and the dot goes out, while results for 0 and 4 find no tier to change.
    c.fill(d, {0, 1, 2});
    data->SetOperateActData(d);
    EXPECT_EQ(c.states(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(count(), 1);
    for (int idx : {0, 4, 2}) {  // positions off the ladder change nothing
      OperateActResult r;
      r.set_act_id(c.act);
      r.set_idx(idx);
      r.set_state(2);
      data->UpdateOperateActData(r);
    }
    EXPECT_EQ(c.states(), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(count(), 0);
  }
}

TEST_F(OperateKindsTest, MultiStagePaybackCountsStagesLeft) {
  // Three stages left before data, then the schedule's count less those used.
  EXPECT_EQ(data->Kind<OpMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), 3);
  nlohmann::json row = OpenDay(1, 7);
  row["Awards"] = {{{"desc", "一"}, {"awardFactor", 0.1}}, {{"desc", "二"}}, {{"desc", "三"}}, {{"desc", "四"}}};
  Schedule(ID::MULTI_STAGE_PAYBACK, row);
  Load(ID::MULTI_STAGE_PAYBACK);
  OperateActData d;
  d.set_act_id(ID::MULTI_STAGE_PAYBACK);
  d.mutable_multi_payback()->set_count(1);
  auto* e = d.mutable_multi_payback()->add_info_list();
  e->set_idx(1);
  e->set_state(2);
  e->set_money(333);
  data->SetOperateActData(d);
  EXPECT_EQ(data->Kind<OpMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), 3);
  const auto& rows = data->Kind<OpMultiPaybackKind>().GetMultiPaybackData();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].money, 333);
  EXPECT_DOUBLE_EQ(rows[0].awardFactor, 0.1);
  std::vector<int> ranks;
  for (const MultiPaybackRow& r : rows) ranks.push_back(r.client_rank);
  // The fetched stage, state 2, ranks 0 and the open ones 1; the rows themselves stay in schedule
  // order.
  EXPECT_EQ(ranks, (std::vector<int>{0, 1, 1, 1}));
  // Four minus the lowest int does not fit an int, so the stages left are held at the highest one
  // instead of wrapping to a negative number.
  d.mutable_multi_payback()->set_count(std::numeric_limits<int>::min());
  data->SetOperateActData(d);
  EXPECT_EQ(data->Kind<OpMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), std::numeric_limits<int>::max());
}

TEST_F(OperateKindsTest, GodWeaponStandardKeepsItsTiersWithoutASchedule) {
  nlohmann::json row = OpenDay(1, 7);
  row["Awards"] = {{{"desc", "a"}, {"cond", {{{"position", 1}, {"tier", 3}}, {{"position", 2}, {"tier", 5}}}}}};
  Schedule(ID::GOD_WEAPON_STANDARD, row);
  Load(ID::GOD_WEAPON_STANDARD);
  OperateActData d;
  d.set_act_id(ID::GOD_WEAPON_STANDARD);
  d.mutable_god_weapon_standard();
  data->SetOperateActData(d);
  ASSERT_EQ(data->Kind<OpGodWeaponStandardKind>().GetGodWeaponStandardData().size(), 1u);
  EXPECT_EQ(data->Kind<OpGodWeaponStandardKind>().GetGodWeaponStandardData()[0].cond,
            (std::vector<GodWeaponStandardRow::Cond>{{1, 3}, {2, 5}}));
  data->ClearActDataByActID(ID::GOD_WEAPON_STANDARD);  // the schedule goes, the tiers stay
  auto* s = d.mutable_god_weapon_standard()->add_state_t();
  s->set_idx(1);
  s->set_state(1);
  data->SetOperateActData(d);
  ASSERT_EQ(data->Kind<OpGodWeaponStandardKind>().GetGodWeaponStandardData().size(), 1u);
  // The record sent after the close carries state 1, but without a schedule it is not taken in, so
  // the tier keeps its 0.
  EXPECT_EQ(data->Kind<OpGodWeaponStandardKind>().GetGodWeaponStandardData()[0].state, 0);
}

// The yuanbao wheel and the luck turn: one design on two sets of fields and events.
TEST_F(OperateKindsTest, ScoreWheelsKeepTheNewestLinesAndMoveThePointer) {
  struct Wheel {
    int act;
    std::string_view remind;
    EventId<> record_event, place_event;
    std::function<std::int64_t()> score;
    // Returns a reference, so the lambdas have to name a reference as their return type; by value,
    // each call would hand out a temporary that is gone when the test reads it.
    std::function<const std::optional<std::vector<WinRecord>>&()> records;
    std::function<int()> place;
  };
  namespace E = OperateActivityEventType;
  const std::vector<Wheel> wheels = {
      {ID::YB_WHEEL, RemindName::OpActYBWheel, E::YB_WHEEL_RECORD_DATA_CHANGE, E::YB_WHEEL_TURN_PLACE_CHANGE,
       [&] { return data->Kind<OpScoreWheelKind>().GetCurOwnYBScore(); },
       [&]() -> const auto& {return data->Kind<OpScoreWheelKind>().GetYBWheelRecordList();
}
, [&] { return data->Kind<OpScoreWheelKind>().GetYBWheelTurnPlace(); }
}  // namespace
, {ID::LUCK_TURN_WHEEL, RemindName::OpActLuckTurn, E::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE,
   E::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE, [&] { return data->Kind<OpScoreWheelKind>().GetLuckOwnYBScore(); },
   [&]() -> const auto& {return data->Kind<OpScoreWheelKind>().GetLuckTurnRecordList();
}
, [&] { return data->Kind<OpScoreWheelKind>().GetLuckTurnPlace(); }
}
,
}
;
for (const Wheel& w : wheels) {
  SCOPED_TRACE(w.remind);
  int record_events = 0, place_events = 0;
  ScopedBinding a(GlobalEventSystem::Bind(w.record_event, [&] { ++record_events; }));
  ScopedBinding b(GlobalEventSystem::Bind(w.place_event, [&] { ++place_events; }));
  auto push = [&](std::int64_t score, std::vector<std::string> names) {
    OperateActData d;
    d.set_act_id(w.act);
    d.mutable_score_wheel()->set_cur_yb_score(score);
    for (const std::string& n : names) d.mutable_score_wheel()->add_record_list()->set_player_name(n);
    data->SetOperateActData(d);
  };
  push(500, {"A"});  // no schedule: ignored
  EXPECT_EQ(w.score(), 0);
  EXPECT_FALSE(w.records());
  nlohmann::json row = OpenDay(1, 7);
  row.update({{"everyPlayCosumeScore", 100}, {"saveCount", 3}, {"itemList", {{{"icon", 7}}, {{"icon", 8}}}}});
  Schedule(w.act, row);
  Load(w.act);
  // Lines go to the front as they arrive: A, B gives B, A, then C, D gives D, C, B, A, and
  // saveCount 3 drops A. Two record events for two records, as the push without a schedule fired
  // none.
  push(99, {"A", "B"});
  push(99, {"C", "D"});
  ASSERT_TRUE(w.records());
  std::vector<std::string> names;
  for (const WinRecord& r : *w.records()) names.push_back(r.player_name);
  EXPECT_EQ(names, (std::vector<std::string>{"D", "C", "B"}));
  EXPECT_EQ(record_events, 2);
  // A play costs 100, so 99 points bring no dot and the 250 at the end do.
  EXPECT_EQ(data->GetRemindNumByRemindName(w.remind), 0);
  struct Play {
    int oper_type;
    std::int64_t score;
    int awar_idx, place, events;
  };
  // One play and ten plays move the pointer; any other operation only sets the score.
  for (const Play& p : {Play{1, 100, 5, 5, 1}, Play{2, 150, 11, 5, 1}, Play{3, 250, 9, 9, 2}}) {
    OperateActResult r;
    r.set_act_id(w.act);
    r.set_oper_type(p.oper_type);
    r.mutable_score_wheel()->set_cur_yb_score(p.score);
    r.mutable_score_wheel()->set_awar_idx(p.awar_idx);
    data->UpdateOperateActData(r);
    EXPECT_EQ(w.score(), p.score);
    // Type 1 moves the pointer to 5 and type 3 to 9, each with an event; type 2 reports 11 but
    // leaves the pointer at 5. The score is taken over in all three.
    EXPECT_EQ(w.place(), p.place) << p.oper_type;
    EXPECT_EQ(place_events, p.events);
  }
  EXPECT_EQ(data->GetRemindNumByRemindName(w.remind), 1);
  data->ClearActDataByActID(w.act);
  EXPECT_EQ(w.score(), 0);
  // The pointer's resting place is 1, not 0, and the records become unset, not merely empty.
  EXPECT_EQ(w.place(), 1);
  EXPECT_FALSE(w.records());
}
}

TEST_F(OperateKindsTest, TreasureBowlStepsAndItsDot) {
  EXPECT_EQ(data->Kind<OpJvBaoPenKind>().GetJvBaoPenData().rest_cnt, 10);  // before the schedule
  nlohmann::json row = OpenDay(1, 7);
  row.update({{"maxCount", 3},
              {"saveCount", 2},
              {"awrads",
               {{{"needRechargeGoldNum", 100}, {"costGoldNum", 50}},
                {{"needRechargeGoldNum", 300}, {"costGoldNum", 80}},
                {{"needRechargeGoldNum", 600}, {"costGoldNum", 120}}}}});
  Schedule(ID::JVBAO_PEN, row);
  Load(ID::JVBAO_PEN);
  EXPECT_EQ(data->Kind<OpJvBaoPenKind>().GetJvBaoPenData().rest_cnt, 3);
  struct Case {
    std::int64_t money, gold;
    int used;
    int rest;
    std::optional<std::int64_t> next_cost;
    int dot;
  };
  for (const Case& c : {Case{300, 80, 1, 2, 80, 1}, Case{299, 80, 1, 2, 80, 0}, Case{300, 79, 1, 2, 80, 0},
                        Case{9000, 9000, 3, 0, std::nullopt, 0}, Case{0, 0, -5, 8, std::nullopt, 0}}) {
    // With one step used, the second is next: 300 recharged and 80 gold in hand light the dot, 299
    // or 79 does not. Three used leave 0 and no next step. A count of -5 gives 3 + 5 = 8 left but
    // no step to go with it, so no dot.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    OperateActData d;
    d.set_act_id(ID::JVBAO_PEN);
    d.mutable_jvbao_pen()->set_charge_money(c.money);
    d.mutable_jvbao_pen()->set_used_cnt(c.used);
    data->SetOperateActData(d);
    const JvBaoPenView v = data->Kind<OpJvBaoPenKind>().GetJvBaoPenData();
    EXPECT_EQ(v.rest_cnt, c.rest) << c.money << " " << c.used;
    EXPECT_EQ(v.next ? std::optional<std::int64_t>(v.next->costGoldNum) : std::nullopt, c.next_cost);
    EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActJvBaoPen), c.dot) << c.money << " " << c.gold;
  }
  // Lines go to the front and the list keeps saveCount of them.
  OperateActData d;
  d.set_act_id(ID::JVBAO_PEN);
  for (const char* n : {"A", "B", "C"}) d.mutable_jvbao_pen()->add_record_list()->set_player_name(n);
  data->SetOperateActData(d);
  std::vector<std::string> names;
  for (const JvBaoRecord& r : data->Kind<OpJvBaoPenKind>().GetJvBaoPenData().records) names.push_back(r.player_name);
  EXPECT_EQ(names, (std::vector<std::string>{"C", "B"}));
  data->ClearActDataByActID(ID::JVBAO_PEN);
  EXPECT_EQ(data->Kind<OpJvBaoPenKind>().GetJvBaoPenData().rest_cnt, 0);
  EXPECT_TRUE(data->Kind<OpJvBaoPenKind>().GetJvBaoPenData().records.empty());
}

TEST_F(OperateKindsTest, TenTimeExploreExchangesAndBuys) {
  Schedule(ID::TEN_TIME_EXPLORE_GIVE, Week(0, 6));
  Load(ID::TEN_TIME_EXPLORE_GIVE);
  // type picks the list: 1 is an exchange, which writes num at idx and the score, 2 is a purchase,
  // which writes state at idx and leaves the score, so the last call with score 0 still ends with
  // 1.
  auto result = [&](int type, int idx, std::int64_t score, int num, int state) {
    OperateActResult r;
    r.set_act_id(ID::TEN_TIME_EXPLORE_GIVE);
    r.set_idx(idx);
    r.set_state(state);
    r.mutable_ten_time_explore()->set_type(type);
    r.mutable_ten_time_explore()->set_my_score(score);
    r.mutable_ten_time_explore()->set_num(num);
    data->UpdateOperateActData(r);
  };
  result(1, 1, 10, 0, 0);  // before data: ignored
  EXPECT_EQ(data->Kind<OpTenTimeExploreKind>().GetTenTimeExploreGiveData().my_score, 0);
  int events = 0;
  ScopedBinding b(GlobalEventSystem::Bind(OperateActivityEventType::TEN_TIME_GIVE_DATA_CHANGE, [&] { ++events; }));
  OperateActData d;
  d.set_act_id(ID::TEN_TIME_EXPLORE_GIVE);
  auto* s = d.mutable_ten_time_explore();
  s->set_my_score(500);
  for (auto [i, n] : std::vector<std::pair<int, int>>{{1, 3}, {2, 5}}) {
    auto* e = s->add_exchange();
    e->set_idx(i);
    e->set_num(n);
  }
  for (int i : {1, 2}) s->add_buystate()->set_idx(i);
  data->SetOperateActData(d);
  result(1, 2, 380, 4, 0);
  result(2, 1, 0, 0, 1);
  result(1, 3, 1, 9, 0);  // no third goods: only the score moves
  result(2, 0, 0, 0, 1);
  const TenTimeExploreState& t = data->Kind<OpTenTimeExploreKind>().GetTenTimeExploreGiveData();
  EXPECT_EQ(t.my_score, 1);
  EXPECT_EQ(t.exchange, (std::vector<int>{3, 4}));
  EXPECT_EQ(t.buyState, (std::vector<int>{1, 0}));
  // One event for the record and one for each of the four results, the two off the list included.
  // The early result does not count, as it came before the binding.
  EXPECT_EQ(events, 5);
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActTenTimeGive), 0);
}

TEST_F(OperateKindsTest, PrettyGiftBagSellsItsGoodsInOrder) {
  nlohmann::json row = OpenDay(1, 7);
  nlohmann::json goods = {{"needGoldNum", 60}, {"needGoldNum2", 120}};
  // Goods sit under the keys 1, 2 and 3 of a bag, and a bag may have fewer; the second has one and
  // no priority, which then reads 1000.
  row["Awards"] = {{{"priority", 2}, {"open_day", {3, 5}}, {"1", goods}, {"2", goods}, {"3", goods}}, {{"1", goods}}};
  Schedule(ID::PRETTY_GIFT_BAG, row);
  Load(ID::PRETTY_GIFT_BAG);
  EXPECT_TRUE(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData().empty());
  OperateActData d;
  d.set_act_id(ID::PRETTY_GIFT_BAG);
  // Goods 1 and 2 of bag 1 are bought, so good 3 is the one on offer. Bag 2 is not named by the
  // record, yet it is listed with its first good for sale.
  auto* bag = d.mutable_pretty_gift_bag()->add_info_list();
  bag->set_idx1(1);
  for (int k : {1, 2}) {
    auto* g = bag->add_goods();
    g->set_idx(k);
    g->set_state(1);
  }
  data->SetOperateActData(d);
  const auto& bags = data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData();
  ASSERT_EQ(bags.size(), 2u);
  EXPECT_EQ(bags[0].priority, 2);
  EXPECT_EQ(bags[1].priority, 1000);
  EXPECT_EQ(bags[0].open_day, (std::pair<int, int>{3, 5}));
  ASSERT_EQ(bags[0].goods.size(), 3u);
  ASSERT_TRUE(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(1));
  EXPECT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(1)->idx, 3);
  EXPECT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(1)->needGoldNum, 60);
  struct Buy {
    int bag, goods;
  };
  // Only the first purchase finds its target and finishes bag 1. Bag 3, good 2 of bag 2 and bag 0
  // do not exist and must change nothing, or bag 2 would no longer offer its good 1.
  for (const Buy& b : {Buy{1, 3}, Buy{3, 1}, Buy{2, 2}, Buy{0, 1}}) {
    OperateActResult r;
    r.set_act_id(ID::PRETTY_GIFT_BAG);
    r.set_state(1);
    r.mutable_pretty_gift_bag()->set_idx1(b.bag);
    r.mutable_pretty_gift_bag()->set_idx2(b.goods);
    data->UpdateOperateActData(r);
  }
  EXPECT_FALSE(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(1));  // all bought
  ASSERT_TRUE(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(2));
  EXPECT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(2)->idx, 1);
  EXPECT_FALSE(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(3));
}

TEST_F(OperateKindsTest, DiscountPaybackCountsBagsBought) {
  EXPECT_EQ(data->Kind<OpDiscountPaybackGiftBagKind>().GetDiscountPaybackGiftBagData(), 0);
  int events = 0;
  ScopedBinding b(GlobalEventSystem::Bind(OperateActivityEventType::DISCOUNT_PAYBACK_GIFT_BAG_DATA, [&] { ++events; }));
  OperateActData d;
  d.set_act_id(ID::DISCOUNT_PAYBACK_GIFT_BAG);
  d.mutable_discount_payback_gift_bag()->set_bought_idx(2);
  PushData(d);
  EXPECT_EQ(data->Kind<OpDiscountPaybackGiftBagKind>().GetDiscountPaybackGiftBagData(), 2);
  EXPECT_EQ(events, 1);
}

TEST_F(OperateKindsTest, DefendCityLinesNameTheirMonster) {
  EXPECT_FALSE(data->Kind<OpDefendCityKind>().GetDefendCityData());
  // Only monster 99701 gets a table, so the second line shows the fallback: an empty name and icon
  // 1, with the line itself not dropped.
  Table("monster/MonsterClass/99701", nlohmann::json::array({{{"name", "守城兽"}, {"icon", 7}}}));
  nlohmann::json row = OpenDay(1, 7);
  row["BossList"] = {{{"boss", {{{"monsterId", 99701}}}}, {"desc", "北门"}, {"mob_time_list", {"12:00"}}},
                     {{"boss", {{{"monsterId", 99702}}}}, {"desc", "南门"}}};
  Schedule(ID::DEFEND_CITY, row);
  Load(ID::DEFEND_CITY);
  const auto lines = data->Kind<OpDefendCityKind>().GetDefendCityData();
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0].name, "守城兽");
  EXPECT_EQ((*lines)[0].icon, 7);
  EXPECT_EQ((*lines)[0].desc, "北门");
  EXPECT_EQ((*lines)[1].name, "");  // no such monster
  EXPECT_EQ((*lines)[1].icon, 1);
}

}  // namespace

namespace {

// Covers kinds that work out their shown awards from the schedule: by the role, by the tier's
// position or by the open day. The two helpers build a plain award entry, type 0 with an item id,
// and reduce a list to its ids so that content and order are compared at once.
class RechargeGiftKindsTest : public OperateActTest {
 protected:
  static nlohmann::json Award(int id, int count = 1) { return {{"type", 0}, {"id", id}, {"count", count}}; }
  static std::vector<int> Ids(const std::vector<GiveGiftItem>& items) {
    std::vector<int> out;
    for (const GiveGiftItem& i : items) out.push_back(i.item_id);
    return out;
  }
};

// The give gifts keep of each day's awards what fits the role (profession 2, sex 1); a special
// award stands apart whatever its job and sex, money types become their virtual items.
TEST_F(RechargeGiftKindsTest, GiveGiftDaysKeepTheAwardsThatFitTheRole) {
  // The role is set before Load because the kind sorts the awards out when it takes the schedule
  // in, and no record follows before the lists are read.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  const std::optional<int> gold_item = ItemData::GetVirtualItemId(2);
  ASSERT_TRUE(gold_item) << "the money table names an item for type 2";
  auto with = [](int id, nlohmann::json extra) {
    nlohmann::json e = Award(id);
    e.update(extra);
    return e;
  };
  // For profession 2 and sex 1: 1001 names neither and fits; 1002 and 1008 fail on the job, 1004
  // and 1007 on the sex; 1003, 1005 and 1006 fit. 1009 would fail on its job but is special. The
  // last entry is money, which shows as the virtual item for type 2 with 500 as its number.
  const nlohmann::json day1 = {
      Award(1001),
      with(1002, {{"job", 1}}),
      with(1003, {{"job", 2}}),
      with(1004, {{"sex", 0}}),
      with(1005, {{"sex", 1}}),
      with(1006, {{"job", 2}, {"sex", 1}}),
      with(1007, {{"job", 2}, {"sex", 0}}),
      with(1008, {{"job", 1}, {"sex", 1}}),
      with(1009, {{"is_special", 1}, {"job", 1}, {"bind", 1}}),
      {{"type", 2}, {"id", 0}, {"count", 500}},
  };
  // The special mark counts as a number or as true, and 0 is an ordinary award. A day holds one
  // special award, so 2002 takes the place of 2001, which does not fall back to the normal ones.
  const nlohmann::json day2 = {with(2001, {{"is_special", 1}}), with(2002, {{"is_special", true}, {"count", 3}}),
                               with(2003, {{"is_special", 0}})};
  // Two acts share one kind, each with its own state and dot; state returns by reference so that
  // the loop watches the live state across results.
  struct Twin {
    int act;
    std::function<const GiveGiftState&(OperateActivityData&)> state;
    std::string_view remind;
    std::string_view other_remind;
  };
  for (const Twin& t : {Twin{ID::CHARGE_GIVE_GIFT,
                             [](OperateActivityData& d) -> const GiveGiftState& {
                               return d.Kind<OpGiveGiftKind>().GetChargeGiveState();
                             },
                             RemindName::OpActChargeGiveGift, RemindName::OpActConsumeGiveGift},
                        Twin{ID::CONSUME_GIVE_GIFT,
                             [](OperateActivityData& d) -> const GiveGiftState& {
                               return d.Kind<OpGiveGiftKind>().GetConsumeGiveState();
                             },
                             RemindName::OpActConsumeGiveGift, RemindName::OpActChargeGiveGift}}) {
    SCOPED_TRACE(t.act);
    nlohmann::json row = OpenDay(1, 7);
    row["dailyReward"] = {day1, day2};
    Schedule(t.act, row);
    Load(t.act);
    const GiveGiftState& s = t.state(*data);
    ASSERT_EQ(s.show_awards_list.size(), 2u);
    EXPECT_EQ(s.all_fetch_state_list, (std::vector<int>{0, 0}));
    EXPECT_EQ(Ids(s.show_awards_list[0].normal_awards), (std::vector<int>{1001, 1003, 1005, 1006, *gold_item}));
    EXPECT_EQ(s.show_awards_list[0].normal_awards.back().num, 500);
    EXPECT_EQ(s.show_awards_list[0].special_award, (GiveGiftItem{1009, 1, 1})) << "a special award of another job";
    EXPECT_EQ(Ids(s.show_awards_list[1].normal_awards), std::vector<int>{2003});
    EXPECT_EQ(s.show_awards_list[1].special_award, (GiveGiftItem{2002, 3, 0}))
        << "the later special replaces the earlier";

    // A result for a day the gift has not changes nothing, not even the open day.
    OperateActResult r;
    r.set_act_id(t.act);
    r.set_opened_day(2);
    r.set_state(1);
    PushResult(r);
    EXPECT_EQ(s.all_fetch_state_list, (std::vector<int>{0, 1}));
    EXPECT_EQ(s.open_info.opened_day, 2);
    EXPECT_EQ(data->GetRemindNumByRemindName(t.remind), 1) << "a day ready to fetch";
    // Holds in the second round too: the first act was left with its day fetched, so its dot is
    // out when the twin is tested.
    EXPECT_EQ(data->GetRemindNumByRemindName(t.other_remind), 0) << "the twin's own days";
    // Two days exist, so 0, 3 and -1 lie outside on either side; they come with state 2, which
    // would show up if it were written to one of the days.
    for (int bad : {0, 3, -1}) {
      r.set_opened_day(bad);
      r.set_state(2);
      PushResult(r);
      EXPECT_EQ(s.all_fetch_state_list, (std::vector<int>{0, 1})) << bad;
      EXPECT_EQ(s.open_info.opened_day, 2) << bad;
    }
    r.set_opened_day(2);
    r.set_state(2);
    PushResult(r);
    EXPECT_EQ(data->GetRemindNumByRemindName(t.remind), 0) << "the day fetched";
  }
}

// A tier past the end of the thresholds takes the last threshold.
TEST_F(RechargeGiftKindsTest, AddupChargeTiersPastTheThresholdsTakeTheLast) {
  struct Case {
    nlohmann::json gold;
    std::vector<std::int64_t> golds;
  };
  // Three reward tiers stand against a varying number of thresholds: with 100 and 500 the third
  // tier repeats 500, with 300 alone all three take it, and with none there is no last one to
  // repeat, so they read 0.
  for (const Case& c : {Case{{100, 500}, {100, 500, 500}}, Case{{100, 500, 900}, {100, 500, 900}},
                        Case{{300}, {300, 300, 300}}, Case{nlohmann::json::array(), {0, 0, 0}}}) {
    SCOPED_TRACE(c.gold.dump());
    nlohmann::json row = OpenDay(1, 7);
    row["Recharge"] = {{"Gold", c.gold}, {"Rewards", {{Award(1001)}, {Award(1002)}, {Award(1003)}}}};
    Schedule(ID::ADDUP_CHARGE_AWARD, row);
    Load(ID::ADDUP_CHARGE_AWARD);
    OperateActData d;
    d.set_act_id(ID::ADDUP_CHARGE_AWARD);
    d.mutable_addup_charge_award()->set_count(600);
    data->SetOperateActData(d);
    ASSERT_TRUE(data->Kind<OpAddupChargeAwardKind>().GetAddupChargeAwardData());
    std::vector<std::int64_t> golds;
    for (const LadderRow& r : data->Kind<OpAddupChargeAwardKind>().GetAddupChargeAwardData()->awards_info)
      golds.push_back(r.gold);
    EXPECT_EQ(golds, c.golds);
    EXPECT_EQ(data->Kind<OpAddupChargeAwardKind>().GetAddupChargeAwardData()->money, 600);
  }
}

// The daily recharge picks one variant by the open-server day (both ends inclusive), the first
// when none holds it, and uses it for every tier.
TEST_F(RechargeGiftKindsTest, DailyRechargeVariantFollowsTheOpenServerDay) {
  // Builds the two variants of one tier: days 1 to 7 with item first_id and 10 added, days 8 to 30
  // with the next id and 20.
  auto tier = [](int first_id) {
    return nlohmann::json{{{"cond", {1, 7}}, {"items", {Award(first_id)}}, {"addValue", 10}},
                          {{"cond", {8, 30}}, {"items", {Award(first_id + 1)}}, {"addValue", 20}}};
  };
  nlohmann::json row = Week(0, 6);
  row["Awards"] = nlohmann::json::array();
  for (int i = 0; i < 7; ++i) row["Awards"].push_back({{"Gold", {100, 300}}, {"award", {tier(1001), tier(2001)}}});
  Schedule(ID::DAILY_RECHARGE, row);
  Load(ID::DAILY_RECHARGE);
  struct Case {
    int open_day;
    int variant;
  };
  // The edges are the point: 7 still takes variant 1, 8 and 30 take variant 2. Days 31 and 0 lie
  // in neither range and fall back to the first.
  for (const Case& c : {Case{9, 2}, Case{8, 2}, Case{30, 2}, Case{7, 1}, Case{1, 1}, Case{31, 1}, Case{0, 1}}) {
    SCOPED_TRACE(c.open_day);
    day = c.open_day;
    OperateActData d;
    d.set_act_id(ID::DAILY_RECHARGE);
    d.mutable_daily_charge();
    data->SetOperateActData(d);
    const auto& s = data->Kind<OpDailyChargeKind>().GetDailyChargeData();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->awards.size(), 2u);
    for (std::size_t t = 0; t < 2; ++t) {
      ASSERT_EQ(s->awards[t].size(), 1u);
      // Items of tier t start at 1001 + 1000 * t, and variant 2 is one higher: on day 9 the tiers
      // give 1002 and 2002, both from the same variant.
      EXPECT_EQ(s->awards[t][0].id.value_or(0), static_cast<int>(1001 + 1000 * t) + c.variant - 1) << "tier " << t + 1;
    }
    EXPECT_EQ(s->addValue, (std::vector<double>{10.0 * c.variant, 10.0 * c.variant}));
  }
}

}  // namespace
