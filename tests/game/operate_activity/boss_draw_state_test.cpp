// The state of the boss kinds, the draws and the carnival ticket, the group orders and purchases
// and the paybacks: what the server's data and results leave in the model and the red dots.
#include <gtest/gtest.h>

#include <memory>

#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/kinds/addup_payback_kind.h"
#include "game/operate_activity/kinds/boss_atk_income_kind.h"
#include "game/operate_activity/kinds/boss_hunter_kind.h"
#include "game/operate_activity/kinds/carnival_ticket_kind.h"
#include "game/operate_activity/kinds/group_purchase_kind.h"
#include "game/operate_activity/kinds/legendry_reputation_kind.h"
#include "game/operate_activity/kinds/lucky_buy_kind.h"
#include "game/operate_activity/kinds/pin_dan_qiang_gou_kind.h"
#include "game/operate_activity/kinds/pray_tree_kind.h"
#include "game/operate_activity/kinds/super_group_purchase_kind.h"
#include "game/operate_activity/kinds/treasure_boss_kind.h"
#include "game/operate_activity/kinds/wish_well_kind.h"
#include "game/operate_activity/kinds/world_cup_boss_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "operate_activity_fixture.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// Fixture for the cases below. A typical case schedules a configuration row for an activity id,
// loads it, pushes a server record or result through the inherited helpers, and then reads the
// kind object that keeps the state. The order matters: several readings are checked between load
// and first record, where the state still holds its starting value.
class BossDrawStateTest : public OperateActTest {
 protected:
  // The clock is a static value shared by the whole process, so a case that moves it would shift
  // the time for later tests. It is put back before the base class tears down.
  void TearDown() override {
    Status::NowTime = saved_now_;
    OperateActTest::TearDown();
  }
  // Sets nothing but the activity id. A case fills in just the fields it is about, and may push
  // the same message again after changing one of them, so earlier values stay in it unless
  // cleared.
  OperateActData Data(int act_id) {
    OperateActData d;
    d.set_act_id(act_id);
    return d;
  }
  OperateActResult Result(int act_id) {
    OperateActResult r;
    r.set_act_id(act_id);
    return r;
  }
  // The lookup result is dereferenced unchecked, so n must name an existing entry. As used below,
  // entry 1 is the prefix, 2 takes a later time today, 3 takes tomorrow's first time, and 4 says
  // that no refresh is left.
  std::string Entry(int n) { return *Language::Get("OperateActivity", "BossAtkIncomeRefrTime", n); }
  // Read when the fixture object is constructed. GoogleTest makes a new object for each test, so
  // this is the clock before the test body can change it.
  double saved_now_ = Status::NowTime;
};

// ---- Boss kinds ----

TEST_F(BossDrawStateTest, TheBossRefreshTextNamesTheNextLaterTimeOrTomorrowsFirst) {
  // The activity ends with open-server day 4: from day 3 two days are left.
  Schedule(ID::BOSS_ATK_INCOME, OpenDay(1, 4));
  Load(ID::BOSS_ATK_INCOME);
  // Seconds since midnight: 36000 is 10:00 and 72000 is 20:00.
  const nlohmann::json times = {36000, 72000};
  struct Case {
    int now;
    std::string want;
  };
  // A refresh time equal to the clock counts as past: at 36000 the text already names 20:00, while
  // one second earlier it still names 10:00. At 72001 both times are gone, so the first entry
  // comes back in the wording for tomorrow.
  for (const Case& c :
       {Case{36001, Entry(1) + FormatText(Entry(2), "20:00")}, Case{36000, Entry(1) + FormatText(Entry(2), "20:00")},
        Case{35999, Entry(1) + FormatText(Entry(2), "10:00")}, Case{72001, Entry(1) + FormatText(Entry(3), "10:00")}}) {
    short_time = c.now;
    EXPECT_EQ(data->Kind<OpBossAtkIncomeKind>().GetBossAtkIncomeRefreshTime(times), c.want) << c.now;
  }
  // Without a list of times the whole text is empty; not even the prefix is given.
  EXPECT_EQ(data->Kind<OpBossAtkIncomeKind>().GetBossAtkIncomeRefreshTime(nlohmann::json()), "");
}

TEST_F(BossDrawStateTest, OnTheLastHalfDayNoFurtherRefreshIsNamed) {
  // The clock below is the same 72001 as in the case before, where the row ended on day 4 and
  // tomorrow's 10:00 was named. Ending one day earlier is what switches the text to entry 4.
  Schedule(ID::BOSS_ATK_INCOME, OpenDay(1, 3));
  Load(ID::BOSS_ATK_INCOME);
  short_time = 72001;
  EXPECT_EQ(data->Kind<OpBossAtkIncomeKind>().GetBossAtkIncomeRefreshTime(nlohmann::json{36000, 72000}),
            Entry(1) + Entry(4));
}

TEST_F(BossDrawStateTest, WorldCupGoodsStartAtThreeAndKeepTheirCountsLater) {
  nlohmann::json row = OpenDay(1, 9);
  // Two goods, addressed from 1 by the server: index 1 is the award with item 1001 and index 2 the
  // one with item 1002.
  row["itemList"] = {
      {{"consumes", {{{"type", 3}, {"count", 50}}}}, {"awards", {{{"type", 0}, {"id", 1001}, {"count", 2}}}}},
      {{"consumes", {{{"type", 3}, {"count", 80}}}}, {"awards", {{{"type", 0}, {"id", 1002}, {"count", 1}}}}}};
  Schedule(ID::WORLD_CUP_BOSS, row);
  Load(ID::WORLD_CUP_BOSS);
  // The configuration alone does not make the goods list readable. The getter stays empty until
  // the first server record arrives, so callers have to test it before use.
  EXPECT_FALSE(data->Kind<OpWorldCupBossKind>().GetWorldCupBossData());
  EXPECT_FALSE(data->Kind<OpWorldCupBossKind>().IsWorldCupBossNeedRemind());
  OperateActData d = Data(ID::WORLD_CUP_BOSS);
  d.mutable_world_cup_boss()->set_pos_x(12);
  (*d.mutable_world_cup_boss()->mutable_items_info())[1] = 5;
  // The first record names a count for goods 1 alone. Goods 2 is missing from the map and gets the
  // starting count of 3, which gives {5, 3}.
  PushData(d);
  ASSERT_TRUE(data->Kind<OpWorldCupBossKind>().GetWorldCupBossData());
  // Fetches the list again on every call, so it shows the state after the latest push. It
  // dereferences the getter, which is why the assertion above has to come first.
  const auto rests = [this] {
    std::vector<int> out;
    for (const WorldCupBossGoods& g : *data->Kind<OpWorldCupBossKind>().GetWorldCupBossData())
      out.push_back(g.rest_cnt);
    return out;
  };
  EXPECT_EQ(rests(), (std::vector<int>{5, 3}));
  EXPECT_EQ(data->Kind<OpWorldCupBossKind>().GetWorldCupBossRefrSceneInfo()->pos_x, 12);
  // A later record without counts changes none.
  d.mutable_world_cup_boss()->clear_items_info();
  PushData(d);
  EXPECT_EQ(rests(), (std::vector<int>{5, 3}));
  // A result for a goods index without a row changes nothing.
  OperateActResult r = Result(ID::WORLD_CUP_BOSS);
  // Only indexes 1 and 2 exist. Had the 0 been applied to either goods, the counts below would
  // differ from {5, 3}.
  r.set_idx(9);
  r.set_rest_cnt(0);
  PushResult(r);
  EXPECT_EQ(rests(), (std::vector<int>{5, 3}));
  // All at 0: no dot.
  (*d.mutable_world_cup_boss()->mutable_items_info())[1] = 0;
  (*d.mutable_world_cup_boss()->mutable_items_info())[2] = 0;
  // An entry that is present with value 0 is stored, unlike a missing entry, which leaves the
  // count as it was.
  PushData(d);
  EXPECT_EQ(rests(), (std::vector<int>{0, 0}));
  EXPECT_FALSE(data->Kind<OpWorldCupBossKind>().IsWorldCupBossNeedRemind());
  // Result indexes also start at 1, so 2 changes the second goods and {0, 0} becomes {0, 1}. One
  // goods with a count left is enough to light the dot again.
  r.set_idx(2);
  r.set_rest_cnt(1);
  PushResult(r);
  EXPECT_EQ(rests(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(data->Kind<OpWorldCupBossKind>().IsWorldCupBossNeedRemind());
}

TEST_F(BossDrawStateTest, TheTreasureBossDotIsOffBeforeAnyButtonState) {
  // Nothing is scheduled or pushed here, so this reads the state a new model starts with.
  EXPECT_FALSE(data->Kind<OpTreasureBossKind>().IsOpActTreasureBossActive());
}

// Look is called without building a row, so the mapping from the two states to the eight flags can
// be checked as a table. The flags are positional, in the field order of BossHunterLook;
// reordering that struct changes the meaning of these rows. Raising the second state from 0 to 2
// while the first is 2 turns on the fifth and eighth flags and leaves the other six alone.
TEST_F(BossDrawStateTest, ABossHunterGroupShowsItsButtonsAndStampsByState) {
  using L = BossHunterLook;
  struct Case {
    int s1, s2;
    L look;
  };
  for (const Case& c : {Case{0, 0, L{true, true, false, false, false, false, false, false}},
                        Case{1, 0, L{true, false, true, false, false, true, false, false}},
                        Case{2, 0, L{false, true, false, true, false, true, true, false}},
                        Case{2, 2, L{false, true, false, true, true, true, true, true}}})
    EXPECT_EQ(OperateActBossHunterRender::Look(c.s1, c.s2), c.look) << c.s1 << "," << c.s2;
}

TEST_F(BossDrawStateTest, ABossHunterResultOfTypeFourChangesOnlyItsGroup) {
  Schedule(ID::BOSS_HUNTER, OpenDay(1, 9));
  Load(ID::BOSS_HUNTER);
  OperateActData d = Data(ID::BOSS_HUNTER);
  // The values depend on the group number, so a mix-up between groups shows: group 3, for example,
  // must still hold idx 30 and normal_i 3 after the result for group 2.
  for (int g = 1; g <= 3; ++g) {
    auto* e = d.mutable_boss_hunter()->add_info_list();
    e->set_group_idx(g);
    e->set_idx(10 * g);
    e->set_normal_i(g);
  }
  PushData(d);
  ASSERT_TRUE(data->Kind<OpBossHunterKind>().GetBossHunterInfo(2));
  OperateActResult r = Result(ID::BOSS_HUNTER);
  // A result of this type carries the new values of one group, chosen by group_idx. Its bossindex
  // ends up in the group's idx, so group 2 goes from 20 to 77.
  r.mutable_boss_hunter()->set_type(4);
  r.mutable_boss_hunter()->set_group_idx(2);
  r.mutable_boss_hunter()->set_bossindex(77);
  r.mutable_boss_hunter()->set_state_1(1);
  r.mutable_boss_hunter()->set_normal_i(5);
  r.mutable_boss_hunter()->set_extra_i(6);
  PushResult(r);
  const BossHunterGroup* two = data->Kind<OpBossHunterKind>().GetBossHunterInfo(2);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->idx, 77) << "a new boss";
  EXPECT_EQ(two->state_1, 1);
  EXPECT_EQ(two->normal_i, 5);
  EXPECT_EQ(two->extra_i, 6);
  for (int g : {1, 3}) {
    const BossHunterGroup* other = data->Kind<OpBossHunterKind>().GetBossHunterInfo(g);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->idx, 10 * g) << g;
    EXPECT_EQ(other->state_1, 0) << g;
    EXPECT_EQ(other->normal_i, g) << g;
  }
  // The state_1 of group 2 is the only state set on any group here; groups 1 and 3 still read 0.
  EXPECT_TRUE(data->Kind<OpBossHunterKind>().IsBossHunterRemind());
}

TEST_F(BossDrawStateTest, ALegendryRankBeyondTheRankRewardsIsNotInTheRank) {
  nlohmann::json row = OpenDay(1, 9);
  // The row has no Awards key yet, so indexing creates a null value, which push_back turns into an
  // array. Five entries against a single Rewards entry show that the highest rank, asserted as 5
  // below, follows Awards.
  for (int i = 1; i <= 5; ++i) row["Awards"].push_back({{{"id", 1000 + i}, {"count", 1}}});
  row["Rewards"] = {{{{"id", 2001}, {"count", 1}}}};
  row["Gold"] = {100};
  Schedule(ID::LEGENDRY_REPUTATION, row);
  Load(ID::LEGENDRY_REPUTATION);
  ASSERT_EQ(data->Kind<OpLegendryReputationKind>().GetLegendryReputationState().rank_max_cnt, 5);
  // Rank 6 is one past the end, 5 is the last rank that counts, and 0 also reads as not ranked.
  // With 5 in the middle, the expected text changes at every step, so a text left over from the
  // previous record would be noticed.
  for (int rank : {6, 5, 0}) {
    OperateActData d = Data(ID::LEGENDRY_REPUTATION);
    d.mutable_legendry_reputation()->set_my_rank(rank);
    PushData(d);
    const std::string want = rank == 5 ? FormatText(*Language::Get("OperateActivity", "LegendryReputation", 3), 5)
                                       : Language::Text("OperateActivity", "NotInRank");
    EXPECT_EQ(data->Kind<OpLegendryReputationKind>().GetLegendryReputationMyRank(), want) << rank;
  }
}

// ---- Draws ----

TEST_F(BossDrawStateTest, WishRecordsGoNewestFirstAndAreCutToTheCap) {
  // The first round leaves saveCount out and expects the default cap of 50; the second sets a cap
  // of 2, small enough for three records to overflow it.
  for (const std::optional<int> cap : {std::optional<int>(), std::optional<int>(2)}) {
    // Both rounds use the same model, so without this the second round would start with the
    // records of the first and the checks before data would fail.
    data->Kind<OpWishWellKind>().ClearWishWellData();
    nlohmann::json row = OpenDay(1, 9);
    if (cap) row["saveCount"] = *cap;
    Schedule(ID::WISH_WELL, row);
    Load(ID::WISH_WELL);
    // Before any record the wishes count as used up, while the record list is absent and the dot
    // is off. Code that asks this question early must expect true.
    EXPECT_TRUE(data->Kind<OpWishWellKind>().IsGetAllWishCnt()) << "before data";
    EXPECT_FALSE(data->Kind<OpWishWellKind>().GetWishWellRecordData());
    EXPECT_FALSE(data->Kind<OpWishWellKind>().IsWishWellNeedRemind());
    auto push = [this](std::vector<std::string> names) {
      OperateActData d = Data(ID::WISH_WELL);
      // One wish left, so the used-up check at the end of the round turns false.
      d.mutable_wish_well()->set_rest_wish_cnt(1);
      for (const std::string& n : names) {
        auto* rec = d.mutable_wish_well()->add_record_list();
        rec->set_player_name(n);
        rec->set_item_id(1001);
      }
      PushData(d);
    };
    // Records are filed one by one at the front, so a later entry of the same message counts as
    // newer. After "a", "b" and then "c" the order is c, b, a; with a cap of 2 the oldest, "a",
    // falls off.
    push({"a", "b"});
    push({"c"});
    std::vector<std::string> names;
    for (const WinRecord& r : *data->Kind<OpWishWellKind>().GetWishWellRecordData()) names.push_back(r.player_name);
    EXPECT_EQ(names, cap ? (std::vector<std::string>{"c", "b"}) : (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(data->Kind<OpWishWellKind>().GetWishWellRecordCap(), cap.value_or(50));
    // The wish cap is 10 in both rounds; saveCount affects the record cap alone.
    EXPECT_EQ(data->Kind<OpWishWellKind>().GetWishWellWishCap(), 10);
    EXPECT_FALSE(data->Kind<OpWishWellKind>().IsGetAllWishCnt());
  }
}

TEST_F(BossDrawStateTest, EachWishMessageSetsTheRedDotItsRestCountCalls) {
  Schedule(ID::WISH_WELL, OpenDay(1, 9));
  Load(ID::WISH_WELL);
  ASSERT_TRUE(RemindManager::Instance);
  // The dot must go on, off and on again, so each push has to update it. The stored value is a
  // flag and not the count: 2 wishes left still give 1.
  for (const int rest : {1, 0, 2}) {
    OperateActData d = Data(ID::WISH_WELL);
    d.mutable_wish_well()->set_rest_wish_cnt(rest);
    // A running countdown to the next wish does not light the dot by itself, as the round with
    // rest 0 shows.
    d.mutable_wish_well()->set_add_cnt_rest_time(60);
    PushData(d);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OpActWishWell), rest ? 1 : 0) << rest;
  }
}

// The record is a plain value and needs no fixture. A field added to it should also be given a
// non-default value here, because a field left at its default cannot show that Reset skips it.
TEST(OperateActRawRecord, AResetRecordEqualsAFreshOne) {
  OperateActRawRecord r;
  r.act_id = 1;
  r.cmd_id = 2;
  r.opened_day = 3;
  r.standard_flag = 4;
  r.cellState = {1, 2};
  r.curNum = 5;
  r.cur_day = 6;
  r.shopList = {{1, 2}};
  r.nowNum = 7;
  r.initialNum = 8;
  r.sprintArr = {1};
  r.awar_info = {2};
  r.info_list = {{3}};
  r.fetch_state = 9;
  // Shows that the filled record really compares as different; otherwise the equality after Reset
  // would prove nothing.
  ASSERT_NE(r, OperateActRawRecord{});
  r.Reset();
  EXPECT_EQ(r, OperateActRawRecord{});
}

TEST_F(BossDrawStateTest, TheAddWishCountdownRunsWithTheClockNotWithItsReaders) {
  Schedule(ID::WISH_WELL, OpenDay(1, 9));
  Load(ID::WISH_WELL);
  OperateActData d = Data(ID::WISH_WELL);
  d.mutable_wish_well()->set_add_cnt_rest_time(2);
  PushData(d);
  // Taken after the push, so the steps below are measured from about the moment the 2 seconds were
  // received.
  const double t0 = Status::NowTime;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(data->Kind<OpWishWellKind>().GetWishWellAddCntRestTime(), 2) << "reading does not lower it";
  // The remaining time is worked out from the clock at each reading: one second later it is 2 - 1
  // = 1.
  Status::NowTime = t0 + 1;
  EXPECT_EQ(data->Kind<OpWishWellKind>().GetWishWellAddCntRestTime(), 1);
  // Five seconds on, 2 - 5 would be negative; the reading stops at 0.
  Status::NowTime = t0 + 5;
  EXPECT_EQ(data->Kind<OpWishWellKind>().GetWishWellAddCntRestTime(), 0);
}

TEST_F(BossDrawStateTest, APrayReplacesTheJustWonListsAndAFetchChangesOnePool) {
  nlohmann::json row = OpenDay(1, 9);
  // The dot check at the end uses the first price, 100. The dearer pray at 900 does not have to be
  // affordable.
  row["Exchange"] = {{{"ExchangeCost", 100}}, {{"ExchangeCost", 900}}};
  row["Rewards"] = nlohmann::json::array();
  for (int i = 1; i <= 3; ++i)
    row["Rewards"].push_back({{"buyCount", 100 * i}, {"vipLevel", i}, {"Awards", {{{"id", 1000 + i}, {"count", 1}}}}});
  Schedule(ID::PRAY_MONEY_TREE, row);
  Load(ID::PRAY_MONEY_TREE);
  // The second tree has its own activity id and row but lives in the same kind object as the
  // first, so the two states have to be kept apart there. The end of this case depends on it.
  nlohmann::json two = OpenDay(1, 9);
  two["Rewards"] = {{{"needScore", 10}, {"Awards", {{{"id", 1001}, {"count", 1}}}}}};
  Schedule(ID::PRAY_MONEY_TREE_2, two);
  Load(ID::PRAY_MONEY_TREE_2);
  ASSERT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfo().yb_pool_info.size(), 3u);

  OperateActResult r = Result(ID::PRAY_MONEY_TREE);
  // Type 1 is a pray. Its buy_result_info becomes the first list of the pair read below, and its
  // extr_awar_info the second.
  r.set_oper_type(1);
  auto* p = r.mutable_pray_tree();
  p->set_all_server_buy_time(40);
  p->add_buy_result_info()->set_item_id(1001);
  p->add_extr_awar_info()->set_buy_idx(1);
  PushResult(r);
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyAllSerData().first, 40);
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyGetAwardsInfo().first.size(), 1u);
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyGetAwardsInfo().second.size(), 1u);
  // The message is reused, so its lists must be cleared by hand while the server-wide count of 40
  // stays in it. Two wins after one give size 2 if the list is replaced and 3 if it is appended
  // to.
  p->clear_buy_result_info();
  p->add_buy_result_info()->set_item_id(1002);
  p->add_buy_result_info()->set_item_id(1003);
  p->clear_extr_awar_info();
  PushResult(r);
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyGetAwardsInfo().first.size(), 2u) << "replaced, not appended";
  EXPECT_TRUE(data->Kind<OpPrayTreeKind>().GetPrayMoneyGetAwardsInfo().second.empty());

  OperateActResult fetch = Result(ID::PRAY_MONEY_TREE);
  // Type 2 is a fetch. Its award index starts at 1, so 2 changes the middle pool and the states
  // become {0, 2, 0}.
  fetch.set_oper_type(2);
  fetch.mutable_pray_tree()->set_cur_awar_idx(2);
  fetch.mutable_pray_tree()->set_state(2);
  PushResult(fetch);
  std::vector<int> states;
  for (const PrayPoolRow& row2 : data->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfo().yb_pool_info)
    states.push_back(row2.state);
  EXPECT_EQ(states, (std::vector<int>{0, 2, 0}));
  // The fetch message sets no server-wide count, so copying that field for every result type would
  // have lost the 40.
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyAllSerData().first, 40) << "a fetch leaves the counts";

  // The dot: diamonds equal to one pray are enough.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 100);
  EXPECT_TRUE(data->Kind<OpPrayTreeKind>().IsPrayMoneyTreeRemind());
  // One diamond short of the price of 100 puts the dot out.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 99);
  EXPECT_FALSE(data->Kind<OpPrayTreeKind>().IsPrayMoneyTreeRemind());

  // Closing the first tree leaves the second.
  OperateActData score = Data(ID::PRAY_MONEY_TREE_2);
  // Gives the second tree something to lose, so that the clear below can be seen to pass it by.
  score.mutable_pray_tree()->set_my_score(7);
  PushData(score);
  data->Kind<OpPrayTreeKind>().ClearPrayMoneyTreeData();
  EXPECT_TRUE(data->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfo().yb_pool_info.empty());
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyTreeTwoMyScore(), 7);
  EXPECT_EQ(data->Kind<OpPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo().yb_pool_info.size(), 1u);
}

// The second tree keeps the awards that fit the player and names every award in its tip; its
// results set the score and pool states whatever their type, and only a pray the just-won list.
TEST_F(BossDrawStateTest, TheSecondTreeKeepsThePlayersAwardsAndTipsThemAll) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  const ItemConfigPtr a = ItemData::Config(1001);
  ASSERT_TRUE(a && ItemData::Config(1002));
  // Item 1002's colour written in seven digits keeps its first six in the tip.
  auto long_colour = std::make_shared<ItemConfig>(*ItemData::Config(1002));
  long_colour->color = 0x1ff8533u;
  ItemData::Instance->item_config_list[1002] = long_colour;
  const ItemConfigPtr b = long_colour;
  nlohmann::json two = OpenDay(1, 9);
  // The counts 2 to 6 are all different, so they identify the awards in the checks below. Count 3
  // asks for job 2 and count 4 for sex 1, so neither fits a player with job 1 and sex 0; count 5
  // asks only for the sex and count 6 for nothing.
  two["Rewards"] = {{{"needScore", 10},
                     {"Tips", "tip"},
                     {"Awards",
                      {{{"id", 1001}, {"count", 2}, {"job", 1}},
                       {{"id", 1002}, {"count", 3}, {"job", 2}},
                       {{"id", 1001}, {"count", 4}, {"job", 1}, {"sex", 1}},
                       {{"id", 1002}, {"count", 5}, {"sex", 0}},
                       {{"id", 1001}, {"count", 6}}}}},
                    {{"needScore", 20}}};
  Schedule(ID::PRAY_MONEY_TREE_2, two);
  Load(ID::PRAY_MONEY_TREE_2);
  auto& k = data->Kind<OpPrayTreeKind>();
  ASSERT_EQ(k.GetPrayMoneyTreeCfgInfoTwo().yb_pool_info.size(), 2u);
  // A copy of the pool, so the results pushed later cannot change what is checked here. Its
  // buy_cnt comes from needScore.
  const PrayPoolRow row = k.GetPrayMoneyTreeCfgInfoTwo().yb_pool_info[0];
  EXPECT_EQ(row.buy_cnt, 10);
  std::vector<int> kept;
  for (const GiveGiftItem& it : row.awards) kept.push_back(it.num);
  EXPECT_EQ(kept, (std::vector<int>{2, 5, 6})) << "only what fits profession 1 and sex 0";
  // The colour the tip should show: six hex digits, padded with zeros on the left. The seven
  // digits of 1ff8533 are cut to 1ff853, which is written out here so that the expectation does
  // not repeat the cutting.
  auto hex = [&](const ItemConfigPtr& c) {
    if (c == b) return std::string("1ff853");
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(c->color));
    return std::string(buf, 6);
  };
  auto line = [&](const ItemConfigPtr& c, int n) {
    return "\n{wordcolor;" + hex(c) + ";" + c->name + "}X" + std::to_string(n);
  };
  // The tip keeps the configured order and still lists counts 3 and 4, which were dropped from the
  // awards of this player.
  EXPECT_EQ(row.tips, "tip" + line(a, 2) + line(b, 3) + line(a, 4) + line(b, 5) + line(a, 6));
  // The second pool has neither a tip nor awards and so gets an empty text.
  EXPECT_EQ(k.GetPrayMoneyTreeCfgInfoTwo().yb_pool_info[1].tips, "");

  OperateActResult r = Result(ID::PRAY_MONEY_TREE_2);
  // A fetch that also carries a score, a pool state and a won item. The first two are taken over,
  // the won item is ignored.
  r.set_oper_type(2);
  r.mutable_pray_tree()->set_my_score(15);
  auto* st = r.mutable_pray_tree()->add_awar_pool_state_t();
  st->set_idx(1);
  st->set_state(1);
  r.mutable_pray_tree()->add_buy_result_info()->set_item_id(1001);
  PushResult(r);
  EXPECT_EQ(k.GetPrayMoneyTreeTwoMyScore(), 15);
  EXPECT_EQ(k.GetPrayMoneyTreeCfgInfoTwo().yb_pool_info[0].state, 1);
  EXPECT_TRUE(k.GetPrayMoneyGetAwardsInfoTwo().empty()) << "a fetch wins nothing new";
  EXPECT_TRUE(k.IsPrayMoneyTreeRemindTwo());
  // The same message sent as a pray now fills the list, so the type alone decides about the won
  // items.
  r.set_oper_type(1);
  PushResult(r);
  EXPECT_EQ(k.GetPrayMoneyGetAwardsInfoTwo().size(), 1u);
  k.EmptyGetAwardsInfoTwo();
  EXPECT_TRUE(k.GetPrayMoneyGetAwardsInfoTwo().empty());
}

TEST_F(BossDrawStateTest, TheCarnivalRecordFiresItsEventsAndDotsOnlyWithTickets) {
  int data_events = 0;
  std::vector<std::pair<int, int>> results;
  // The handlers capture the two locals above by reference. Being declared after them, the
  // bindings are destroyed first when the body ends.
  ScopedBinding a(GlobalEventSystem::Bind(E::WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA, [&] { ++data_events; }));
  ScopedBinding b(GlobalEventSystem::Bind(E::WEEKEND_CARNIVAL_TICKET_LOTTERY_DATA,
                                          [&](int t, int i) { results.emplace_back(t, i); }));
  EXPECT_FALSE(data->Kind<OpCarnivalTicketKind>().IsOpCarnivalTicket());
  OperateActData d = Data(ID::WEEKEND_CARNIVAL_TICKET);
  d.mutable_carnival_ticket()->set_btnstate(1);
  // A button state and a total without tickets left do not light the dot. Further down lefttime
  // alone changes, from 0 to 2, and that turns it on.
  d.mutable_carnival_ticket()->set_lefttime(0);
  d.mutable_carnival_ticket()->set_total(1000);
  PushData(d);
  EXPECT_EQ(data_events, 1);
  EXPECT_FALSE(data->Kind<OpCarnivalTicketKind>().IsOpCarnivalTicket());
  d.mutable_carnival_ticket()->set_lefttime(2);
  PushData(d);
  EXPECT_TRUE(data->Kind<OpCarnivalTicketKind>().IsOpCarnivalTicket());
  OperateActResult r = Result(ID::WEEKEND_CARNIVAL_TICKET);
  r.mutable_carnival_ticket()->set_type(1);
  r.mutable_carnival_ticket()->set_index(7);
  PushResult(r);
  // The lottery event passes on the type and index of the result, in this order.
  EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{1, 7}}));
}

// ---- Group orders and purchases ----

TEST_F(BossDrawStateTest, GroupOrdersFileOrdersPerGiftTypeAndMoveFinishedOnes) {
  nlohmann::json row = Week(0, 6);
  row["giftBagList"] = {{{"giftBagType", 1}, {"giftBagNeedGoldNum", 100}},
                        {{"giftBagType", 2}, {"giftBagNeedGoldNum", 200}}};
  Schedule(ID::PINGDAN_QIANGGOU, row);
  Load(ID::PINGDAN_QIANGGOU);
  // As with the other kinds, loading the row does not create the order list; it appears with the
  // first record.
  EXPECT_FALSE(data->Kind<OpPinDanQiangGouKind>().GetCurPinDanList());
  EXPECT_FALSE(data->Kind<OpPinDanQiangGouKind>().IsPinDanQiangGouNeedRemind());
  const std::int64_t me = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  OperateActData d = Data(ID::PINGDAN_QIANGGOU);
  auto* o = d.mutable_pin_dan()->add_cur_din_dan_list();
  o->set_gift_type(1);
  // Larger than a 32-bit integer can hold, so an order id narrowed on its way into the model would
  // fail the check below.
  o->set_dindan_id(5'000'000'000LL);
  // The main role's own entity id is among the members, which is what makes is_self_in true.
  o->add_info_list()->set_role_id(me);
  o->set_beginner("lead");
  PushData(d);
  ASSERT_TRUE(data->Kind<OpPinDanQiangGouKind>().GetCurPinDanList());
  // A reference into the model, used only until the next push. The checks after that call the
  // getter again.
  const auto& cur = *data->Kind<OpPinDanQiangGouKind>().GetCurPinDanList();
  // There is one entry per configured gift type, in the order of the row, although the record
  // carries an order for type 1 alone. The other type is filled with an id of -1 and no members.
  ASSERT_EQ(cur.size(), 2u);
  EXPECT_EQ(cur[0].dindan_id, 5'000'000'000LL);
  EXPECT_TRUE(cur[0].is_self_in);
  EXPECT_EQ(cur[1].dindan_id, -1) << "a gift type without an order";
  EXPECT_TRUE(cur[1].info_list.empty());
  EXPECT_TRUE(data->Kind<OpPinDanQiangGouKind>().IsPinDanQiangGouNeedRemind());

  // Still open with id 0: the main role counts as out.
  OperateActResult r = Result(ID::PINGDAN_QIANGGOU);
  r.mutable_pin_dan()->set_gift_type(1);
  // The member list still holds the main role, so it is the id of 0 that makes is_self_in false.
  r.mutable_pin_dan()->set_dindan_id(0);
  r.mutable_pin_dan()->add_info_list()->set_role_id(me);
  PushResult(r);
  EXPECT_FALSE((*data->Kind<OpPinDanQiangGouKind>().GetCurPinDanList())[0].is_self_in);
  // A gift type outside the list changes nothing.
  r.mutable_pin_dan()->set_gift_type(9);
  // The finish flag stays set on the reused message. The push with type 9 has no effect, and the
  // next one, with type 1, is the one that finishes an order.
  r.mutable_pin_dan()->set_is_finish(1);
  PushResult(r);
  // The list exists but is empty. It must be there at this point, as it is dereferenced without a
  // check.
  EXPECT_TRUE(data->Kind<OpPinDanQiangGouKind>().GetMyPinDanList()->empty());
  // Finished: appended to the player's orders, its type back to no order.
  r.mutable_pin_dan()->set_gift_type(1);
  r.mutable_pin_dan()->set_dindan_id(77);
  PushResult(r);
  ASSERT_EQ(data->Kind<OpPinDanQiangGouKind>().GetMyPinDanList()->size(), 1u);
  EXPECT_EQ((*data->Kind<OpPinDanQiangGouKind>().GetMyPinDanList())[0].dindan_id, 77);
  EXPECT_EQ((*data->Kind<OpPinDanQiangGouKind>().GetCurPinDanList())[0].dindan_id, -1);
  EXPECT_TRUE((*data->Kind<OpPinDanQiangGouKind>().GetCurPinDanList())[0].info_list.empty());
}

TEST_F(BossDrawStateTest, TheLuckyBuyTakesTheDaysEntryOrTheLastOne) {
  // Read before anything is scheduled: no item is chosen, and the number of super purchase choices
  // starts at 6 until a row gives another.
  EXPECT_EQ(data->Kind<OpGroupPurchaseKind>().GetChosenItemIdx(), 0);
  EXPECT_EQ(data->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupChoiceItemNum(), 6);
  nlohmann::json row = OpenDay(1, 20);
  row["buyCost"] = {10, 20, 30, 40, 50, 60, 70};
  row["dailySpecialItems"] = nlohmann::json::array();
  for (int i = 1; i <= 7; ++i) row["dailySpecialItems"].push_back({{"type", 0}, {"id", 1000 + i}, {"count", 1}});
  row["dailyItems"] = nlohmann::json::array();
  // Five daily pools against seven prices and seven special items, so a day past the end has to be
  // limited for each list on its own.
  for (int i = 1; i <= 5; ++i) row["dailyItems"].push_back({{{"type", 0}, {"id", 1000 + i}, {"count", i}}});
  Schedule(ID::LUCKY_BUY, row);
  Load(ID::LUCKY_BUY);
  struct Case {
    int day;
    std::int64_t cost;
    int special, pool;
  };
  // Day 9 takes the last entry of each list: price 70, special item 1007, pool item 1005. Day 2
  // takes the second entries. Days 0 and -5 are below the range and take the first, so a bad day
  // from the server never indexes outside a list.
  for (const Case& c :
       {Case{9, 70, 1007, 1005}, Case{2, 20, 1002, 1002}, Case{0, 10, 1001, 1001}, Case{-5, 10, 1001, 1001}}) {
    OperateActData d = Data(ID::LUCKY_BUY);
    d.mutable_lucky_buy()->set_act_opened_day(c.day);
    d.mutable_lucky_buy()->set_all_buy_cnt(3);
    PushData(d);
    EXPECT_EQ(data->Kind<OpLuckyBuyKind>().GetLuckyBuyCnt().cost, c.cost) << c.day;
    const auto [special, pool] = data->Kind<OpLuckyBuyKind>().GetAwardsData();
    ASSERT_TRUE(special) << c.day;
    EXPECT_EQ(special->item_id, c.special) << c.day;
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].item_id, c.pool) << c.day;
  }
  // Empty lists: no award and price 0.
  Schedule(ID::LUCKY_BUY, OpenDay(1, 20));
  Load(ID::LUCKY_BUY);
  PushData(Data(ID::LUCKY_BUY));
  EXPECT_EQ(data->Kind<OpLuckyBuyKind>().GetLuckyBuyCnt().cost, 0);
  EXPECT_FALSE(data->Kind<OpLuckyBuyKind>().GetAwardsData().first);
}

TEST_F(BossDrawStateTest, PurchaseUpdatesKeepTheItemAndMatchTiersByKeyAndIndex) {
  nlohmann::json row = OpenDay(1, 20);
  row["itemList"] = {{{"id", 1001}, {"count", 1}, {"nowPrice", 10}}, {{"id", 1002}, {"count", 1}, {"nowPrice", 20}}};
  row["Rewards"] = {{{"buyCount", 10}}, {{"buyCount", 20}}, {{"buyCount", 30}}};
  // Read by the super purchase, where it replaces the default of 6. Both kinds are loaded from
  // this one row.
  row["choiceItemNum"] = 2;
  Schedule(ID::GROUP_PURCHASE, row);
  Load(ID::GROUP_PURCHASE);
  Schedule(ID::SUPER_GROUP_PURCHASE, row);
  Load(ID::SUPER_GROUP_PURCHASE);
  // Rewrites the tier list of a message from triples of key, index and state. It clears the list
  // first because the message is pushed twice.
  auto tiers = [](OpGroupPurchaseData* g, std::vector<std::array<int, 3>> t) {
    g->clear_awar_info();
    for (auto [key, idx, state] : t) {
      auto* e = g->add_awar_info();
      e->set_key(key);
      e->set_idx(idx);
      e->set_state(state);
    }
  };
  OperateActData d = Data(ID::GROUP_PURCHASE);
  d.mutable_group_purchase()->set_item_idx(2);
  tiers(d.mutable_group_purchase(), {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
  PushData(d);
  EXPECT_EQ(data->Kind<OpGroupPurchaseKind>().GetChosenItemIdx(), 2);
  // An index naming no item keeps the item on sale.
  d.mutable_group_purchase()->set_item_idx(7);
  // Tier 1 agrees in key and index and takes state 1. The indexes of tiers 2 and 3 are swapped, so
  // their states stay 0 and the result is {1, 0, 0}.
  tiers(d.mutable_group_purchase(), {{1, 1, 1}, {2, 3, 1}, {3, 2, 1}});
  PushData(d);
  EXPECT_EQ(data->Kind<OpGroupPurchaseKind>().GetChosenItemIdx(), 2);
  EXPECT_EQ(data->Kind<OpGroupPurchaseKind>().GetGroupPurchaseChosenItem().item_id, 1002);
  std::vector<int> states;
  for (const auto& [k, t] : data->Kind<OpGroupPurchaseKind>().GetGroupPurchaseStandardData()) states.push_back(t.state);
  EXPECT_EQ(states, (std::vector<int>{1, 0, 0})) << "only the tier whose key and index agree";
  EXPECT_TRUE(data->Kind<OpGroupPurchaseKind>().IsGroupPurchaseNeedRemind());

  OperateActData s = Data(ID::SUPER_GROUP_PURCHASE);
  auto* sg = s.mutable_super_group_purchase();
  // Key 9 names no item of the row and is skipped, while 2 and 1 keep the order of the message,
  // giving 1002 before 1001.
  for (int k : {2, 9, 1}) {
    auto* c = sg->add_chosen_items_data();
    c->set_key(k);
    c->set_rest_buy_time(k);
  }
  // Two of the three configured tiers. The super purchase ends up with just these two, as the
  // states read at the end show.
  for (auto [key, idx] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}) {
    auto* e = sg->add_awar_info();
    e->set_key(key);
    e->set_idx(idx);
  }
  PushData(s);
  std::vector<int> items;
  for (const GroupPurchaseItem& it : data->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupPurchaseChosenItems())
    items.push_back(it.item_id);
  EXPECT_EQ(items, (std::vector<int>{1002, 1001})) << "message order, unknown items skipped";
  EXPECT_EQ(data->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupChoiceItemNum(), 2);
  sg->clear_awar_info();
  // The pairs now come in reverse order and key 2 carries index 1. Key 1 still matches and takes
  // state 1, while the mismatched tier keeps 0, so the states read {1, 0}.
  for (auto [key, idx] : std::vector<std::pair<int, int>>{{2, 1}, {1, 1}}) {
    auto* e = sg->add_awar_info();
    e->set_key(key);
    e->set_idx(idx);
    e->set_state(1);
  }
  PushData(s);
  states.clear();
  for (const auto& [k, t] : data->Kind<OpSuperGroupPurchaseKind>().GetSuperGroupPurchaseStandardData())
    states.push_back(t.state);
  EXPECT_EQ(states, (std::vector<int>{1, 0}));
}

// Deleting an open activity drops its state: every reading gives its default again.
TEST_F(BossDrawStateTest, ADeletedGroupOrLuckyBuyActivityReadsItsDefaultsAgain) {
  nlohmann::json orders = Week(0, 6);
  orders["giftBagList"] = {{{"giftBagType", 1}, {"giftBagNeedGoldNum", 100}}};
  Schedule(ID::PINGDAN_QIANGGOU, orders);
  Load(ID::PINGDAN_QIANGGOU);
  OperateActData o = Data(ID::PINGDAN_QIANGGOU);
  // An order the player has joined, so the list of own orders has content before the deletion.
  o.mutable_pin_dan()->add_my_join_din_dan_list()->set_gift_type(1);
  PushData(o);
  // One row serves three activities: both purchases read the items and tiers, the lucky buy reads
  // the prices.
  nlohmann::json row = OpenDay(1, 20);
  row["itemList"] = {{{"id", 1001}, {"count", 1}, {"nowPrice", 10}}};
  row["Rewards"] = {{{"buyCount", 10}}};
  row["buyCost"] = {10, 20};
  Schedule(ID::GROUP_PURCHASE, row);
  Load(ID::GROUP_PURCHASE);
  Schedule(ID::SUPER_GROUP_PURCHASE, row);
  Load(ID::SUPER_GROUP_PURCHASE);
  Schedule(ID::LUCKY_BUY, row);
  Load(ID::LUCKY_BUY);
  OperateActData g = Data(ID::GROUP_PURCHASE);
  g.mutable_group_purchase()->set_item_idx(1);
  g.mutable_group_purchase()->set_rest_buy_time(3);
  g.mutable_group_purchase()->set_all_server_buy_time(40);
  // Points into the message of the group purchase, which lives until the end of the body, so the
  // tier can be copied into the super purchase message further down.
  auto* tier = g.mutable_group_purchase()->add_awar_info();
  tier->set_key(1);
  tier->set_idx(1);
  tier->set_state(1);
  PushData(g);
  OperateActData sg = Data(ID::SUPER_GROUP_PURCHASE);
  sg.mutable_super_group_purchase()->set_all_server_buy_time(40);
  sg.mutable_super_group_purchase()->add_chosen_items_data()->set_key(1);
  *sg.mutable_super_group_purchase()->add_awar_info() = *tier;
  PushData(sg);
  OperateActData l = Data(ID::LUCKY_BUY);
  l.mutable_lucky_buy()->set_act_opened_day(2);
  l.mutable_lucky_buy()->set_all_buy_cnt(5);
  l.mutable_lucky_buy()->set_my_buy_cnt(1);
  PushData(l);
  // The same references are used before and after the deletion, so deleting an activity has to
  // reset the state inside the kind objects and leave the objects themselves in place.
  auto& orders_kind = data->Kind<OpPinDanQiangGouKind>();
  auto& group = data->Kind<OpGroupPurchaseKind>();
  auto& super_group = data->Kind<OpSuperGroupPurchaseKind>();
  auto& lucky = data->Kind<OpLuckyBuyKind>();
  // These assertions show that the state really differs from its defaults; without them the checks
  // after the deletion could pass on a model that was never filled. The price is 20 because day 2
  // takes the second entry.
  ASSERT_TRUE(orders_kind.GetCurPinDanList());
  ASSERT_EQ(group.GetChosenItemIdx(), 1);
  ASSERT_TRUE(group.IsGroupPurchaseNeedRemind());
  ASSERT_EQ(super_group.GetSuperGroupPurchaseChosenItems().size(), 1u);
  ASSERT_EQ(lucky.GetLuckyBuyCnt().cost, 20);

  std::vector<OperateActRef> open(4);
  const int ids[] = {ID::PINGDAN_QIANGGOU, ID::GROUP_PURCHASE, ID::SUPER_GROUP_PURCHASE, ID::LUCKY_BUY};
  for (std::size_t i = 0; i < open.size(); ++i) open[i].set_act_id(ids[i]);
  // Lists the four activities as open first, since the case is about deleting open ones.
  data->SetOpenActsList(open);
  for (int id : ids) {
    // A fresh reference with only the id set is enough to delete an activity.
    OperateActRef del;
    del.set_act_id(id);
    data->DeleteAct(del);
  }
  EXPECT_FALSE(orders_kind.GetCurPinDanList());
  EXPECT_FALSE(orders_kind.GetMyPinDanList());
  // The gift configuration goes too, not just the server's orders.
  EXPECT_FALSE(orders_kind.GetPinDanQiangGouOneGiftCfg(1));
  EXPECT_EQ(group.GetChosenItemIdx(), 0);
  EXPECT_EQ(group.GetGroupPurchaseRestBuyTime(), 0);
  EXPECT_EQ(group.GetGroupPurchaseAllBuyTime(), 0);
  EXPECT_TRUE(group.GetGroupPurchaseStandardData().empty());
  EXPECT_FALSE(group.IsGroupPurchaseNeedRemind());
  EXPECT_TRUE(super_group.GetSuperGroupPurchaseChosenItems().empty());
  EXPECT_TRUE(super_group.GetSuperGroupPurchaseStandardData().empty());
  EXPECT_EQ(super_group.GetSuperGroupPurchaseAllBuyTime(), 0);
  EXPECT_EQ(lucky.GetLuckyBuyCnt().all, 0);
  EXPECT_EQ(lucky.GetLuckyBuyCnt().mine, 0);
  // Of the values checked here the price is the one that outlasts the deletion: it stays at the 20
  // worked out from the last record.
  EXPECT_EQ(lucky.GetLuckyBuyCnt().cost, 20) << "the price keeps its value";
  EXPECT_FALSE(lucky.GetAwardsData().first);
  EXPECT_EQ(lucky.GetLuckyBuyAwarOpenTime(), 0);
}

// ---- Paybacks ----

TEST_F(BossDrawStateTest, ThePaybackIsTheHighestReachedTiersShareUnrounded) {
  // Tiers run from the highest limit to the lowest, as in the configuration row further down. Keep
  // that order when adding a tier.
  const std::vector<PaybackTier> tiers{{10000, 0.2, ""}, {5000, 0.15, ""}, {1000, 0.1, ""}};
  struct Case {
    std::int64_t money;
    double back;
  };
  // Reaching a limit exactly is enough: 1000 gives 1000 * 0.1 = 100. The share applies to the
  // whole amount and not to the part above the limit, so 7000 gives 7000 * 0.15 = 1050. Below the
  // lowest limit there is nothing.
  for (const Case& c : {Case{800, 0}, Case{1000, 100}, Case{7000, 1050}, Case{20000, 4000}})
    EXPECT_DOUBLE_EQ(OpAddupPaybackKind::PaybackOf(c.money, tiers), c.back) << c.money;
  // 1500 * 0.015 = 22.5; the half survives both in the number and in its text.
  EXPECT_DOUBLE_EQ(OpAddupPaybackKind::PaybackOf(1500, std::vector<PaybackTier>{{1000, 0.015, ""}}), 22.5);
  EXPECT_EQ(NumText(OpAddupPaybackKind::PaybackOf(1500, std::vector<PaybackTier>{{1000, 0.015, ""}})), "22.5");
  EXPECT_DOUBLE_EQ(OpAddupPaybackKind::PaybackOf(std::nullopt, tiers), 0);
  // The product is too large for a double and would be infinite. The payback is then 0 instead of
  // a value that could not be displayed.
  EXPECT_DOUBLE_EQ(OpAddupPaybackKind::PaybackOf(INT64_MAX, std::vector<PaybackTier>{{1, 1e308, ""}}), 0);

  EXPECT_EQ(data->Kind<OpAddupPaybackKind>().GetAddupSpendPaybackMoney(), 0);
  EXPECT_DOUBLE_EQ(data->Kind<OpAddupPaybackKind>().GetAddupSpendPaybackCnt(), 0);
  nlohmann::json row = OpenDay(1, 9);
  row["Awards"] = {{{"rechargeLimitNum", 5000}, {"awardFactor", 0.15}},
                   {{"rechargeLimitNum", 1000}, {"awardFactor", 0.1}}};
  Schedule(ID::ADDUP_SPEND_PAYBACK, row);
  Load(ID::ADDUP_SPEND_PAYBACK);
  OperateActData d = Data(ID::ADDUP_SPEND_PAYBACK);
  d.mutable_payback()->set_my_money(7000);
  PushData(d);
  EXPECT_DOUBLE_EQ(data->Kind<OpAddupPaybackKind>().GetAddupSpendPaybackCnt(), 1050);
  // Spending and recharging live in the same kind object, so the 7000 pushed for spending must not
  // show up here.
  EXPECT_DOUBLE_EQ(data->Kind<OpAddupPaybackKind>().GetAddupRechargePaybackCnt(), 0)
      << "the other kind keeps its own amount";

  MultiPaybackRow stage;
  stage.idx = 2;
  stage.money = 333;
  stage.awardFactor = 0.1;
  // The text shows a whole number, unlike the unrounded payback above: 333 * 0.1 = 33.3 appears as
  // 33.
  EXPECT_EQ(OperateActMultiStagePaybackRender::DetailText(stage),
            FormatText(*Language::Get("OperateActivity", "MultiPayback", 2), 2, 333, 33));
  // With no money the other entry is chosen, and it takes only the stage number.
  stage.money = 0;
  EXPECT_EQ(OperateActMultiStagePaybackRender::DetailText(stage),
            FormatText(*Language::Get("OperateActivity", "MultiPayback", 1), 2));
}

// A multi-stage payback row: the stamp for a claimed stage, a button enabled only for a
// claimable one, which claims the stage's number. A payback dot stands while its act is open.
TEST_F(BossDrawStateTest, AMultiStageRowClaimsOnlyAClaimableStageAndAnOpenPaybackDots) {
  auto row = engine::MakeRef<OperateActMultiStagePaybackRender>();
  XuiBaseView::GetUiRoot()->AddChild(row, 500);
  row->Build();
  // False for a hidden node and for a missing one alike. The stamp and the button are each
  // expected to be visible in at least one state below, so a wrong name would still be caught.
  auto shown = [&](const char* n) {
    const engine::Node* node = row->FindDescendantByName(n);
    return node && node->IsVisible();
  };
  // The pointer is kept across all later SetData calls, so setting data has to update the existing
  // button and must not build a new one.
  auto* btn = dynamic_cast<engine::Button*>(row->FindDescendantByName("btn_claim"));
  ASSERT_TRUE(btn);
  MultiPaybackRow stage;
  stage.idx = 3;
  stage.desc = "三段";
  // State 0 shows the button disabled, 1 shows it enabled, and 2 hides it behind the stamp.
  for (int state : {0, 1, 2}) {
    stage.state = state;
    row->SetData(stage);
    EXPECT_EQ(shown("img_claimed"), state == 2) << state;
    EXPECT_EQ(shown("btn_claim"), state != 2) << state;
    EXPECT_EQ(btn->IsEnabled(), state == 1) << state;
  }
  const auto* title = dynamic_cast<const engine::Text*>(row->FindDescendantByName("txt_title"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->GetString(), "三段");
  // The loop ended in state 2, where the button is hidden, so the row is made claimable again
  // before the click.
  stage.state = 1;
  row->SetData(stage);
  ASSERT_TRUE(h.Click(btn));
  std::vector<CSOperateActivityReq> sent;
  // Other requests may have been sent as well; only those of the handling type count as a claim,
  // and there must be exactly one.
  for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
    if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE) sent.push_back(r);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::MULTI_STAGE_PAYBACK);
  // The claim sends the idx of the stage, not the position of the row.
  EXPECT_EQ(sent[0].award_index(), 3);
  EXPECT_EQ(sent[0].oper_type(), 1);
  // The UI root outlives this row's use, so the row is taken out again before the rest of the
  // case.
  row->RemoveFromParent();

  auto& k = data->Kind<OpAddupPaybackKind>();
  // Off until the activity is loaded; the same reading turns true further down with no amount
  // pushed.
  EXPECT_FALSE(k.IsAddupChargePaybackNeedRemind());
  Schedule(ID::ADDUP_CHARGE_PAYBACK, OpenDay(1, 9));
  Load(ID::ADDUP_CHARGE_PAYBACK);
  EXPECT_TRUE(k.IsAddupChargePaybackNeedRemind()) << "no amount needed: the act is open";
  OperateActData d = Data(ID::ADDUP_CHARGE_PAYBACK);
  d.mutable_payback()->set_my_money(1200);
  PushData(d);
  EXPECT_EQ(k.GetAddupRechargePaybackMoney(), 1200);
}

}  // namespace
