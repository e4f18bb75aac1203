// The group purchases', treasure-drop grids' and wish well's state sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/kinds/group_purchase_kind.h"
#include "game/back_stage_activity/kinds/treasure_drop_kind.h"
#include "game/back_stage_activity/kinds/wish_well_kind.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Three goods, the first of them bound, and three tiers at 10, 50 and 90 purchases. Both group
// purchase acts are tested against this one text.
constexpr const char* kGroupCfg =
    "{act_name = 'g', end_time = 4102444800, config = {itemList = {"
    "{id = 1001, count = 2, bind = 1, nowPrice = 80, oldPrice = 100}, {id = 1002, count = 1, nowPrice = 5, oldPrice = "
    "9},"
    "{id = 1003, count = 3, nowPrice = 7, oldPrice = 8}}, Rewards = {"
    "{buyCount = 10, Awards = {{type = 0, id = 1001, count = 1}}}, {buyCount = 50, Awards = {{type = 0, id = 1002, "
    "count = 1}}}, {buyCount = 90, Awards = {}}}}}";

// A 4 x 6 grid whose cells take awards 1..6 of their row; `taken` lists (row, column) from 1.
std::string GridCfg(const std::string& extra) {
  // The count encodes the place, row * 10 + column, so row 3, column 4 holds 34 and a swapped
  // index shows up at once. Row 1 alone has a special list. Text passed in extra lands inside
  // config and must begin with a comma.
  std::string rows;
  for (int r = 1; r <= 4; ++r) {
    rows += "{";
    for (int c = 1; c <= 6; ++c) rows += "{id = 1001, count = " + std::to_string(r * 10 + c) + ", bind = 0},";
    rows += "},";
  }
  return "{act_name = 't', act_desc = 'drop', end_time = 4102444800, config = {CostMoney = 20, RefreshCostMoney = 3, "
         "itemList = {" +
         rows + "}, itemSpeicialList = {{{id = 1002, count = 99}}}" + extra + "}}";
}

class BackStageGroupAndGridTest : public BackStageTest {
 protected:
  // Discards the requests caused by opening, so that later counts start from zero.
  void Open(int act, const std::string& cfg) {
    OpenActs({{act, 6}});
    Config(act, 6, cfg);
    Requests();
  }
  // The tiers are written in the order given. That order matters, because a result is matched to
  // the tiers by position.
  static BsActData Group(int rest, std::int64_t all, int item, const std::vector<std::pair<int, int>>& tiers) {
    BsActData d;
    d.set_act_id(ID::GROUP_PURCHASE);
    BsGroupPurchaseData* g = d.mutable_group_purchase();
    g->set_rest_buy_time(rest);
    g->set_all_server_buy_time(all);
    g->set_item_idx(item);
    for (const auto& [idx, state] : tiers) {
      BsGroupTierState* t = g->add_awar_info();
      t->set_idx(idx);
      t->set_state(state);
    }
    return d;
  }
  // Wraps the same record as the answer to an operation, so one builder serves both the first data
  // and the later updates.
  static BsActResult GroupResult(const BsActData& d) {
    BsActResult r;
    r.set_act_id(d.act_id());
    *r.mutable_group_purchase() = d.group_purchase();
    return r;
  }
  // Each item is a good's key with its remaining purchases, and each tier is an index with its
  // state.
  static BsActData Super(std::int64_t all, const std::vector<std::pair<int, int>>& items,
                         const std::vector<std::pair<int, int>>& tiers) {
    BsActData d;
    d.set_act_id(ID::SUPER_GROUP_PURCHASE);
    BsSuperGroupPurchaseData* g = d.mutable_super_group_purchase();
    g->set_all_server_buy_time(all);
    for (const auto& [key, rest] : items) {
      BsChosenItem* c = g->add_chosen_items_data();
      c->set_key(key);
      c->set_rest_buy_time(rest);
    }
    for (const auto& [idx, state] : tiers) {
      BsGroupTierState* t = g->add_awar_info();
      t->set_idx(idx);
      t->set_state(state);
    }
    return d;
  }
  // Reduces the tiers to index and state for a simple comparison. No tiers at all and an empty set
  // both give an empty map.
  std::map<int, int> States(const std::optional<std::map<int, BsTierRec>>& tiers) {
    std::map<int, int> out;
    if (tiers)
      for (const auto& [k, t] : *tiers) out[k] = t.state;
    return out;
  }
  // A grid with the cells listed taken.
  static BsActData Grid(int act, int rest, int add, std::int64_t active,
                        const std::vector<std::pair<int, int>>& taken) {
    BsActData d;
    d.set_act_id(act);
    BsTreasureDropData* t = d.mutable_treasure_drop();
    t->set_rest_use_time(rest);
    t->set_add_one_rest_time(add);
    t->set_active_val(active);
    for (int r = 1; r <= 4; ++r) {
      BsTreasureDropRow* row = t->add_award_pool_info();
      for (int c = 1; c <= 6; ++c) {
        BsTreasureDropCell* cell = row->add_cells();
        cell->set_awar_id(c);
        cell->set_col(c);
        cell->set_state(std::find(taken.begin(), taken.end(), std::make_pair(r, c)) != taken.end() ? 1 : 0);
      }
    }
    return d;
  }
  // An oper of 1 is a draw and 2 sets a single cell. The cell's state is 1 unless the test changes
  // it afterwards.
  static BsActResult Draw(int act, int oper, int row, int col, int rest = 0, int add = 0, std::int64_t active = 0) {
    BsActResult r;
    r.set_act_id(act);
    BsTreasureDropResult* t = r.mutable_treasure_drop();
    t->set_oper_type(oper);
    t->set_pool_idx(row);
    t->set_award_pos(col);
    t->set_state(1);
    t->set_rest_use_time(rest);
    t->set_add_one_rest_time(add);
    t->set_active_val(active);
    return r;
  }
  // Uses up the pending requests, so two calls in a row count separate spans of time.
  int DataRequests(int act) {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == act) ++n;
    return n;
  }
};

TEST_F(BackStageGroupAndGridTest, GroupTiersKeepTheirStatesWhenTheRecordListsThemInAnotherOrder) {
  Data(Group(3, 40, 1, {{1, 1}, {2, 0}}));
  // Tiers are built from the configuration and the record together, so a record that comes first
  // yields none.
  EXPECT_FALSE(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseStandardData()) << "data before the configuration";
  Open(ID::GROUP_PURCHASE, kGroupCfg);
  // Tier 3 is configured but not in the record, and 7 is in the record but not configured; neither
  // appears in the states.
  Data(Group(3, 40, 1, {{1, 1}, {2, 0}, {7, 1}}));
  EXPECT_EQ(States(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseStandardData()),
            (std::map<int, int>{{1, 1}, {2, 0}}))
      << "idx 7 names none";
  // A tier at state 1 is waiting to be fetched, which is what lights the reminder.
  EXPECT_TRUE(data->Kind<BsGroupPurchaseKind>().IsGroupPurchaseNeedRemind());
  const BsGroupItem item = data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseChosenItem();
  EXPECT_EQ(item.item_id, 1001);
  EXPECT_EQ(item.now_price, 80);
  // The good is configured with bind = 1, yet this act reports it as unbound. The super group
  // purchase below keeps the flag for the same good.
  EXPECT_EQ(item.is_bind, 0);

  // The same tiers in another order: neither element stands at its tier's key.
  Result(GroupResult(Group(2, 45, 1, {{2, 2}, {1, 2}})));
  EXPECT_EQ(States(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseStandardData()),
            (std::map<int, int>{{1, 1}, {2, 0}}));
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseRestBuyTime(), 2);
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseAllBuyTime(), 45);
  // A new good: the item is refilled, the tiers keep their states; a list in order updates them.
  Result(GroupResult(Group(2, 60, 3, {{1, 2}})));
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseChosenItem().item_id, 1003);
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetChosenItemIdx(), 3);
  EXPECT_EQ(States(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseStandardData()),
            (std::map<int, int>{{1, 2}, {2, 0}}));
  EXPECT_FALSE(data->Kind<BsGroupPurchaseKind>().IsGroupPurchaseNeedRemind());
  // A good outside the list keeps the one shown.
  Result(GroupResult(Group(2, 60, 9, {})));
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetChosenItemIdx(), 3);

  Entry(OT::DEL_ACT, ID::GROUP_PURCHASE, 6);
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseChosenItem().item_id, 0);
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetGroupPurchaseAllBuyTime(), 0);
}

// Goods are replaced with each record or answer. Tiers are built by the first record after an
// opening, and answers then change the states of those already there.
TEST_F(BackStageGroupAndGridTest, TheSuperGroupPurchaseRebuildsItsGoodsAndBuildsItsTiersOncePerOpening) {
  Open(ID::SUPER_GROUP_PURCHASE, kGroupCfg);
  Data(Super(5, {{1, 2}, {3, 0}, {8, 1}}, {{1, 0}, {2, 1}}));
  std::vector<BsSuperGroupItem> goods = data->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseChosenItems();
  ASSERT_EQ(goods.size(), 2u) << "key 8 names no good";
  EXPECT_EQ(goods[0].item.is_bind, 1);
  EXPECT_EQ(goods[1].idx, 3);
  // A good with no purchases left still belongs to the list.
  EXPECT_EQ(goods[1].rest_buy_time, 0);
  EXPECT_TRUE(data->Kind<BsGroupPurchaseKind>().IsSuperGroupPurchaseNeedRemind());
  // A purchase's answer: fewer goods, tiers only change state, and never gain one.
  Result([] {
    BsActResult r;
    r.set_act_id(ID::SUPER_GROUP_PURCHASE);
    *r.mutable_super_group_purchase() = Super(6, {{2, 4}}, {{1, 2}, {2, 2}, {3, 1}}).super_group_purchase();
    return r;
  }());
  goods = data->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseChosenItems();
  ASSERT_EQ(goods.size(), 1u);
  EXPECT_EQ(goods[0].item.item_id, 1002);
  EXPECT_EQ(States(data->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseStandardData()),
            (std::map<int, int>{{1, 2}, {2, 2}}));
  EXPECT_EQ(data->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseAllBuyTime(), 6);
  // Closed and opened again in one login: the tiers come afresh from the new record.
  Entry(OT::DEL_ACT, ID::SUPER_GROUP_PURCHASE, 6);
  EXPECT_TRUE(data->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseChosenItems().empty());
  Open(ID::SUPER_GROUP_PURCHASE, kGroupCfg);
  Data(Super(0, {}, {{3, 1}}));
  EXPECT_EQ(States(data->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseStandardData()),
            (std::map<int, int>{{3, 1}}));
}

// Both kinds receive the same three taken cells, so the differences come from the kind and its
// configuration.
TEST_F(BackStageGroupAndGridTest, TheGridCountsItsTakenCellsAndPricesItsRefreshByKind) {
  OpenActs({{ID::TREASURE_DROP, 6}, {ID::TREASURE_DROP2, 7}});
  Config(ID::TREASURE_DROP, 6, GridCfg(""));
  Config(ID::TREASURE_DROP2, 7, GridCfg(", DefaultCount = 1"));
  int pool_events = 0;
  std::vector<std::vector<int>> draws;
  ScopedBinding a(GlobalEventSystem::Bind(E::TREASURE_DROP_AWARD_POOL_DATA, [&] { ++pool_events; }));
  ScopedBinding b(GlobalEventSystem::Bind(E::TREASURE_DROP_CHOUJIANG_BACK, [&](int r, int c, int n) {
    draws.push_back({r, c, n});
  }));
  const std::vector<std::pair<int, int>> three{{1, 2}, {2, 2}, {1, 5}};
  Data(Grid(ID::TREASURE_DROP, 0, 0, 0, three));
  Data(Grid(ID::TREASURE_DROP2, 0, 0, 0, three));
  // Two records arrived but the event fired once, so a listener to it does not hear from both
  // kinds.
  EXPECT_EQ(pool_events, 1);
  // Kind one charges for each cell still closed: 24 - 3 = 21 cells at 3 each, 63 in all. Kind two
  // charges a flat 3.
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRefrCost(), 21 * 3);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRefrCostTwo(), 3);
  // One count per column from 1 to 6: column 2 is taken in rows 1 and 2, and column 5 in row 1.
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropPerColFetchedInfo(), (std::vector<int>{0, 2, 0, 0, 1, 0}));
  EXPECT_TRUE(data->Kind<BsTreasureDropKind>().IsTreasureDropHasFetchedAward());
  const auto& grid = data->Kind<BsTreasureDropKind>().GetTreasureDropShowAwardList();
  ASSERT_EQ(grid.size(), 4u);
  ASSERT_TRUE(grid[2][3].award);
  // Indexes here start at 0, so [2][3] is row 3, column 4, whose count is 34.
  EXPECT_EQ(grid[2][3].award->num, 34);

  // A draw takes its cell and reports the column's count; a cell outside the grid changes nothing.
  Result(Draw(ID::TREASURE_DROP, 1, 3, 2, 4));
  EXPECT_EQ(draws, (std::vector<std::vector<int>>{{3, 2, 3}}));
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetCurDeleteTreasureIndex(), 14);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTime(), 4);
  // One more cell is taken, so 20 are left to pay for.
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRefrCost(), 20 * 3);
  // Rows run from 1 to 4 and columns from 1 to 6. Each pair lies just outside one edge, and the 9
  // that comes with it must not replace the 4 draws left.
  for (const auto& [row, col] : std::vector<std::pair<int, int>>{{5, 1}, {0, 1}, {1, 7}, {1, 0}})
    Result(Draw(ID::TREASURE_DROP, 1, row, col, 9));
  EXPECT_EQ(draws.size(), 1u);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTime(), 4);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetCurDeleteTreasureIndex(), 14);
}

// An award number is looked up in the cell's own row, in the normal or the special list. If the
// lookup fails the cell stays in the grid without an award.
TEST_F(BackStageGroupAndGridTest, AnAwardOutsideItsRowsListLeavesTheCellEmptyAndSpecialCellsUseTheirList) {
  Open(ID::TREASURE_DROP, GridCfg(""));
  BsActData d = Grid(ID::TREASURE_DROP, 1, 0, 0, {});
  d.mutable_treasure_drop()->mutable_award_pool_info(0)->mutable_cells(0)->set_is_special(1);
  // Row 1 has six normal awards, so number 40 finds nothing.
  d.mutable_treasure_drop()->mutable_award_pool_info(0)->mutable_cells(1)->set_awar_id(40);
  d.mutable_treasure_drop()->mutable_award_pool_info(1)->mutable_cells(0)->set_is_special(1);
  Data(d);
  const auto& grid = data->Kind<BsTreasureDropKind>().GetTreasureDropShowAwardList();
  ASSERT_TRUE(grid[0][0].award);
  EXPECT_EQ(grid[0][0].award->item_id, 1002);
  EXPECT_FALSE(grid[0][1].award);
  EXPECT_FALSE(grid[1][0].award) << "row 2 has no special list";
}

// Kind one counts down to its refill. When the time is up it asks for fresh data each second until
// a new record gives a later refill.
TEST_F(BackStageGroupAndGridTest, KindOneAsksForItsDataEverySecondOnceItsRefillIsDue) {
  Open(ID::TREASURE_DROP, GridCfg(""));
  EXPECT_FALSE(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTime());
  // With 0 seconds there is no refill to wait for, so there is no text and no timer is started.
  // The false argument picks kind one; true picks kind two.
  Data(Grid(ID::TREASURE_DROP, 0, 0, 0, {}));
  EXPECT_FALSE(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTime()) << "no refill pending";
  EXPECT_FALSE(data->Kind<BsTreasureDropKind>().TreasureDropTimerRuns(false));
  Data(Grid(ID::TREASURE_DROP, 0, 3, 0, {}));
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTime(), TimeUtil::FormatSecond2Str(3, 1));
  // The extra 0.05 carries the clock past the one-second tick, so the check does not fall on the
  // tick itself.
  h.Advance(1.05);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTime(), TimeUtil::FormatSecond2Str(2, 1));
  EXPECT_EQ(DataRequests(ID::TREASURE_DROP), 0);
  // In total 3.15 seconds have passed since the record, so the refill is due and the first request
  // has gone out.
  h.Advance(2.1);
  EXPECT_EQ(DataRequests(ID::TREASURE_DROP), 1);
  h.Advance(3);
  EXPECT_EQ(DataRequests(ID::TREASURE_DROP), 3) << "one a second while due";
  // The text stops at zero while the requests go on.
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTime(), TimeUtil::FormatSecond2Str(0, 1));
  // A record with 90 seconds ends the requests, but the timer keeps running for the new countdown.
  Data(Grid(ID::TREASURE_DROP, 1, 90, 0, {}));
  h.Advance(3);
  EXPECT_EQ(DataRequests(ID::TREASURE_DROP), 0);
  EXPECT_TRUE(data->Kind<BsTreasureDropKind>().TreasureDropTimerRuns(false));
  Entry(OT::DEL_ACT, ID::TREASURE_DROP, 6);
  EXPECT_FALSE(data->Kind<BsTreasureDropKind>().TreasureDropTimerRuns(false)) << "the clear cancels the check";
  EXPECT_FALSE(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTime());
}

// Kind two counts up. A draw is earned at each time or activity threshold reached, on top of the
// default, and the draws left are those owned less those used.
TEST_F(BackStageGroupAndGridTest, KindTwoCountsItsFreeDrawsFromTheThresholdsAndItsOwnClock) {
  Open(ID::TREASURE_DROP2, GridCfg(", DefaultCount = 1, PreTime = {600, 1800}, PreActivity = {50, 100}"));
  int added = 0;
  ScopedBinding a(GlobalEventSystem::Bind(E::TREASURE_DROP_HAD_CNT_ADD2, [&] { ++added; }));
  Data(Grid(ID::TREASURE_DROP2, 1, 700, 60, {}));
  // One by default, one for 700 seconds against 600 and one for 60 activity against 50 make three.
  // One is used, so two are left, and the next time threshold is 1800 - 700 = 1100 seconds away.
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropOwnedTwo(), 3);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTimeTwo(), 2);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTimeTwo(), TimeUtil::FormatSecond2Str(1100, 1));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActTreasureDrop2), 1);
  h.Advance(2.5);
  // After 2.5 seconds two whole ticks have been counted, 700 to 702.
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropCounterTwo(), 702);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTimeTwo(), TimeUtil::FormatSecond2Str(1098, 1));
  // Four seconds short of the second threshold.
  Data(Grid(ID::TREASURE_DROP2, 1, 1796, 60, {}));
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropOwnedTwo(), 3);
  h.Advance(3.0);  // the counter ticks on its first record's second
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropCounterTwo(), 1799);
  EXPECT_EQ(added, 0);
  // This second takes the counter from 1799 to 1800. The threshold itself counts, so the owned
  // draws go from 3 to 4 and the event fires once.
  h.Advance(1.0);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropOwnedTwo(), 4);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTimeTwo(), 3);
  EXPECT_EQ(added, 1);
  EXPECT_FALSE(data->Kind<BsTreasureDropKind>().GetTreasureDropAddOneRestTimeTwo()) << "every threshold passed";

  // A record at a threshold has counted it: the next ticks do not count it again.
  Data(Grid(ID::TREASURE_DROP2, 3, 600, 0, {}));
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropOwnedTwo(), 2);
  h.Advance(3);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropOwnedTwo(), 2);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTimeTwo(), -1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActTreasureDrop2), 0);

  // A draw's answer recounts; a cell answer sets only its cell.
  Result(Draw(ID::TREASURE_DROP2, 1, 2, 4, 1, 100, 100));
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropOwnedTwo(), 3);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropPerColFetchedInfoTwo(),
            (std::vector<int>{0, 0, 0, 1, 0, 0}));
  // Sets the cell back to state 0 while the column count stays at 1, since this operation writes
  // the cell and nothing else.
  BsActResult cell = Draw(ID::TREASURE_DROP2, 2, 2, 4);
  cell.mutable_treasure_drop()->set_state(0);
  Result(cell);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropShowAwardListTwo()[1][3].state, 0);
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropPerColFetchedInfoTwo(),
            (std::vector<int>{0, 0, 0, 1, 0, 0}))
      << "no recount";
  Entry(OT::DEL_ACT, ID::TREASURE_DROP2, 6);
  EXPECT_FALSE(data->Kind<BsTreasureDropKind>().TreasureDropTimerRuns(true));
  EXPECT_EQ(data->Kind<BsTreasureDropKind>().GetTreasureDropRestUseTimeTwo(), 0);
}

// Follows the wish well over two openings: the countdown, the record list with its limit, and the
// two caps, which are read once and held until the act is removed.
TEST_F(BackStageGroupAndGridTest, TheWishWellCountsDownByItsDeadlineAndFixesItsCapsOncePerOpening) {
  Open(ID::WISH_WELL, "{act_name = 'w', end_time = 4102444800, config = {saveCount = 2, maxCount = 3}}");
  // No cap is known yet, and the check then answers that everything has been received.
  EXPECT_TRUE(data->Kind<BsWishWellKind>().IsGetAllWishCnt()) << "before the first record";
  EXPECT_FALSE(data->Kind<BsWishWellKind>().GetWishWellAddCntRestTime());
  // The arguments are the wishes received, the wishes held, the seconds to the next one and the
  // names to add to the records.
  auto wish = [](int got, int held, int secs, std::vector<std::string> names) {
    BsActData d;
    d.set_act_id(ID::WISH_WELL);
    BsWishWellData* w = d.mutable_wish_well();
    w->set_already_get_cnt(got);
    w->set_rest_wish_cnt(held);
    w->set_add_cnt_rest_time(secs);
    for (const std::string& n : names) w->add_record_list()->set_player_name(n);
    return d;
  };
  Data(wish(1, 0, 5, {"a", "b"}));
  EXPECT_EQ(data->Kind<BsWishWellKind>().GetWishWellAddCntRestTime(), 5);
  // The remaining time is worked out from a stored deadline, so reading it twice gives the same 5.
  EXPECT_EQ(data->Kind<BsWishWellKind>().GetWishWellAddCntRestTime(), 5) << "a read does not count";
  h.Advance(1.0);
  EXPECT_EQ(data->Kind<BsWishWellKind>().GetWishWellAddCntRestTime(), 4);
  // Ten seconds have now passed against a wait of five, and the result stops at 0 instead of going
  // negative.
  h.Advance(9);
  EXPECT_EQ(data->Kind<BsWishWellKind>().GetWishWellAddCntRestTime(), 0);
  EXPECT_FALSE(data->Kind<BsWishWellKind>().IsWishWellNeedRemind());
  // Three received equals maxCount, so all are counted as received, yet the two wishes still held
  // keep the reminder on.
  Data(wish(3, 2, 0, {"c"}));
  EXPECT_TRUE(data->Kind<BsWishWellKind>().IsGetAllWishCnt());
  EXPECT_TRUE(data->Kind<BsWishWellKind>().IsWishWellNeedRemind());
  ASSERT_TRUE(data->Kind<BsWishWellKind>().GetWishWellRecordData());
  std::vector<std::string> names;
  for (const BsDrawWinRec& r : *data->Kind<BsWishWellKind>().GetWishWellRecordData()) names.push_back(r.player_name);
  // Newer names go in front and saveCount keeps two: adding c to b and a drops a.
  EXPECT_EQ(names, (std::vector<std::string>{"c", "b"}));
  // A later configuration leaves the caps; a clear unfixes them and drops the records.
  Config(ID::WISH_WELL, 6, "{act_name = 'w', end_time = 4102444800, config = {}}");
  Data(wish(3, 0, 0, {}));
  EXPECT_EQ(data->Kind<BsWishWellKind>().GetWishWellMaxCount(), 3);
  Entry(OT::DEL_ACT, ID::WISH_WELL, 6);
  EXPECT_FALSE(data->Kind<BsWishWellKind>().GetWishWellRecordData());
  Open(ID::WISH_WELL, "{act_name = 'w', end_time = 4102444800, config = {}}");
  // After the clear the missing caps take their defaults, 50 records and 10 wishes, so nine
  // received is not yet all.
  Data(wish(9, 1, 0, {}));
  EXPECT_EQ(data->Kind<BsWishWellKind>().GetWishWellSaveCount(), 50);
  EXPECT_EQ(data->Kind<BsWishWellKind>().GetWishWellMaxCount(), 10);
  EXPECT_FALSE(data->Kind<BsWishWellKind>().IsGetAllWishCnt());
}

}  // namespace
