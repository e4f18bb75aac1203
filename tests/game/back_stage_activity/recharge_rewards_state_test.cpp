// The recharge-reward state sets: ladders, packs and shops, continuous charge and login,
// give-gift days, explore gifts and the secret-key totals.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "engine/log.h"
#include "game/back_stage_activity/kinds/conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/continuous_login_kind.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/back_stage_activity/kinds/ladder_kind.h"
#include "game/back_stage_activity/kinds/limit_goods_kind.h"
#include "game/back_stage_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/new_repeat_charge_kind.h"
#include "game/back_stage_activity/kinds/repeat_charge_kind.h"
#include "game/back_stage_activity/kinds/secret_key_treasure_kind.h"
#include "game/back_stage_activity/kinds/spend_score_kind.h"
#include "game/back_stage_activity/kinds/spring_explore_kind.h"
#include "game/back_stage_activity/kinds/ten_time_explore_kind.h"
#include "game/back_stage_activity/kinds/time_limit_once_charge_kind.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Positions are numbered from 1 in the order of the states, so {2, 0, 0} sets tier 1 to state 2
// and tiers 2 and 3 to state 0. A list shorter than the ladder sends nothing for the remaining
// tiers.
BsActData Ladder(int act, std::int64_t count, std::vector<int> states) {
  BsActData d;
  d.set_act_id(act);
  d.mutable_ladder()->set_count(count);
  for (std::size_t i = 0; i < states.size(); ++i) {
    BsPosState* s = d.mutable_ladder()->add_state_t();
    s->set_pos(static_cast<int>(i + 1));
    s->set_state(states[i]);
  }
  return d;
}

// A result names one tier by its 1-based index and, unlike the data message above, carries no
// total.
BsActResult IdxState(int act, int idx, int state) {
  BsActResult r;
  r.set_act_id(act);
  r.mutable_idx_state()->set_idx(idx);
  r.mutable_idx_state()->set_state(state);
  return r;
}

// Gold and Rewards are matched by position: the threshold 300 belongs to the award with id 1002.
constexpr const char* kLadderCfg =
    "{act_name = 'l', config = {Gold = {100, 300, 600}, Rewards = {{{type = 0, id = 1001, count = 1}},"
    "{{type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count = 1}}}}}";

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class BackStageRewardStateTest : public BackStageTest {};

TEST_F(BackStageRewardStateTest, LaddersRebuildFromEachDataAndTakeOnlyTiersThatExist) {
  // Before any data arrives the money reads 0 and the ladder is absent, which is different from a
  // ladder that exists but is empty.
  EXPECT_EQ(data->Kind<BsLadderKind>().GetRechargeMoney(), 0);
  EXPECT_FALSE(data->Kind<BsLadderKind>().GetRechargeData());
  OpenActs({{ID::ACCUMULATE_RECHARGE, 2}, {ID::SPRING_SPEND_STANDARD, 2}, {ID::DAILY_SPEND, 2}});
  Config(ID::ACCUMULATE_RECHARGE, 2, kLadderCfg);
  Data(Ladder(ID::ACCUMULATE_RECHARGE, 250, {2, 0, 0}));
  ASSERT_TRUE(data->Kind<BsLadderKind>().GetRechargeData());
  EXPECT_EQ(data->Kind<BsLadderKind>().GetRechargeMoney(), 250);
  // The list counts from 0 while messages count from 1, so at(1) is tier 2 with its threshold of
  // 300.
  EXPECT_EQ(data->Kind<BsLadderKind>().GetRechargeData()->at(1).money, 300);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAccuCharge), 0);
  // 0 and 4 are the nearest indexes outside the three tiers. Both carry the claimable state 1, so
  // accepting either one would light the dot.
  for (int bad : {0, 4}) Result(IdxState(ID::ACCUMULATE_RECHARGE, bad, 1));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAccuCharge), 0);
  // Tier 2 becomes claimable through the result alone, and the reminder follows without new data.
  Result(IdxState(ID::ACCUMULATE_RECHARGE, 2, 1));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAccuCharge), 1);
  EXPECT_EQ(data->Kind<BsLadderKind>().GetRechargeMoney(), 250);  // a result leaves the total
  // The next data replaces every state, the one the result changed too.
  Data(Ladder(ID::ACCUMULATE_RECHARGE, 260, {2}));
  // The new data lists tier 1 alone, so tier 2 has no state at all: neither the 1 set by the
  // result nor a 0.
  EXPECT_EQ(data->Kind<BsLadderKind>().GetRechargeData()->at(1).state, std::nullopt);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAccuCharge), 0);
  // A spring tier without a threshold has no need text; no Rewards: an empty ladder, total kept.
  Config(ID::SPRING_SPEND_STANDARD, 2,
         "{act_name = 's', config = {Gold = {10}, Rewards = {{{type = 0, id = 1001, count = 1}}, {}}}}");
  Data(Ladder(ID::SPRING_SPEND_STANDARD, 5, {1, 1}));
  // The number of tiers follows Rewards, which has two entries, and not Gold, which has one. The
  // second tier therefore exists without a threshold.
  ASSERT_EQ(data->Kind<BsLadderKind>().GetSpringSpendStandardData()->size(), 2u);
  EXPECT_TRUE(data->Kind<BsLadderKind>().GetSpringSpendStandardData()->at(0).desc);
  EXPECT_FALSE(data->Kind<BsLadderKind>().GetSpringSpendStandardData()->at(1).desc);
  Config(ID::DAILY_SPEND, 2, "{act_name = 'd', config = {}}");
  // The message marks position 1 as claimable, but the configuration has no tier to hold it. The
  // total of 70 is still stored and the dot stays off.
  Data(Ladder(ID::DAILY_SPEND, 70, {1}));
  EXPECT_TRUE(data->Kind<BsLadderKind>().GetDailyConsumeData()->empty());
  EXPECT_EQ(data->Kind<BsLadderKind>().GetDailyConsumeMoney(), 70);
  EXPECT_FALSE(data->Kind<BsLadderKind>().IsDailyConsumeNeedRemind());
  // Closed and opened again: built from the new configuration only.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::ACCUMULATE_RECHARGE, 2);
  // Deleting the act drops both the ladder and its total, so nothing of the old batch can show
  // when the act opens again.
  EXPECT_FALSE(data->Kind<BsLadderKind>().GetRechargeData());
  EXPECT_EQ(data->Kind<BsLadderKind>().GetRechargeMoney(), 0);
  OpenActs({{ID::ACCUMULATE_RECHARGE, 3}});
  Config(ID::ACCUMULATE_RECHARGE, 3, "{act_name = 'l', config = {Gold = {5}, Rewards = {{}}}}");
  // Data with no states still builds the ladder: one tier with threshold 5 and none of the 100,
  // 300 and 600 from before.
  Data(Ladder(ID::ACCUMULATE_RECHARGE, 1, {}));
  ASSERT_EQ(data->Kind<BsLadderKind>().GetRechargeData()->size(), 1u);
  EXPECT_EQ(data->Kind<BsLadderKind>().GetRechargeData()->at(0).money, 5);
}

TEST_F(BackStageRewardStateTest, PacksRepeatChargeAndTheSpendScoreShop) {
  // Without server data both counts read 10, yet neither reminder is lit. A count left over from
  // the defaults must not be taken for something to claim.
  EXPECT_EQ(data->Kind<BsLimitGoodsKind>().GetLimitGoodsRestCount(), 10);
  EXPECT_EQ(data->Kind<BsRepeatChargeKind>().GetRepeatChargeRestCount(), 10);
  EXPECT_FALSE(data->Kind<BsLimitGoodsKind>().IsLimitGoodsNeedRemind());
  EXPECT_FALSE(data->Kind<BsRepeatChargeKind>().IsRepeatChargeNeedRemind());
  // With no act open the getter still returns a usable record with default limits, so callers get
  // one without testing for an open act.
  const BsNewRepeatChargeRec standby = data->Kind<BsNewRepeatChargeKind>().GetNewRepeatChargeData();
  EXPECT_EQ(standby.max_cnt, 10);
  EXPECT_EQ(standby.need_money, 100);
  EXPECT_EQ(standby.own_cnt, 0);
  OpenActs({{ID::TIME_LIMIT_GOODS, 1}, {ID::TIME_LIMIT_ONCE_CHARGE, 1}, {ID::SPEND_SCORE, 1}});
  Config(ID::TIME_LIMIT_GOODS, 1,
         "{act_name = 'g', config = {Money = {6, 6.5, 1e12}, Gold = {60, 65, 1}, Rewards = {{}, {}, {}}}}");
  // All three packs stay in the list. A price that cannot be used leaves money unset and does not
  // remove the pack: 6.5 is not whole, and 1e12 is refused although it is.
  ASSERT_EQ(data->Kind<BsLimitGoodsKind>().GetLimitGoodsInfo()->size(), 3u);
  EXPECT_EQ(data->Kind<BsLimitGoodsKind>().GetLimitGoodsInfo()->at(0).money, 6);
  EXPECT_FALSE(data->Kind<BsLimitGoodsKind>().GetLimitGoodsInfo()->at(1).money);  // not a whole number of yuan
  EXPECT_FALSE(data->Kind<BsLimitGoodsKind>().GetLimitGoodsInfo()->at(2).money);
  // The reminder depends on the remaining count: 0 turns it off and 1 turns it on.
  for (const auto& [left, dot] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}}) {
    BsActData d;
    d.set_act_id(ID::TIME_LIMIT_GOODS);
    d.mutable_rest_time()->set_rest_time(left);
    Data(d);
    EXPECT_EQ(data->Kind<BsLimitGoodsKind>().IsLimitGoodsNeedRemind(), dot) << left;
  }
  // One-off packs: a full state list wins over idx.
  Config(ID::TIME_LIMIT_ONCE_CHARGE, 1,
         "{act_name = 'o', config = {Awards = {{desc = 'a', Money = 6}, {desc = 'b', Money = 30}}}}");
  // The message carries both forms at once, with contradicting contents: the list puts pack 2 at
  // state 1, while idx puts pack 1 at state 2.
  BsActData once;
  once.set_act_id(ID::TIME_LIMIT_ONCE_CHARGE);
  BsPosState* s = once.mutable_once_charge()->add_state_t();
  s->set_pos(2);
  s->set_state(1);
  once.mutable_once_charge()->set_idx(1);
  once.mutable_once_charge()->set_state(2);
  Data(once);
  // Pack 1 is absent from the list and so reads 0. A 2 here would mean that idx had been applied
  // on top of the list.
  EXPECT_EQ(data->Kind<BsTimeLimitOnceChargeKind>().GetTimeLimitOnceData()->at(0).state, 0);
  EXPECT_EQ(data->Kind<BsTimeLimitOnceChargeKind>().GetTimeLimitOnceData()->at(1).state, 1);
  EXPECT_TRUE(data->Kind<BsTimeLimitOnceChargeKind>().IsTimeLimitOnceChargeNeedRemind());
  // The shop keeps only goods with copies left; the last copy goes with its delete event first.
  Config(ID::SPEND_SCORE, 1,
         "{act_name = 's', config = {itemList = {{limitNum = 2, needScore = 50, award = {{type = 0, id = 1001,"
         " count = 1}}}, {limitNum = 1, needScore = 80, award = {{type = 0, id = 1002, count = 1}}}}}}");
  BsActData shop;
  shop.set_act_id(ID::SPEND_SCORE);
  shop.mutable_spend_score()->set_value(80);
  // Both configured goods are sold out, and position 9 has copies left but no entry in the
  // configuration. All three are dropped, so the shop is empty while the score of 80 is still
  // kept.
  for (const auto& [pos, rest] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {9, 3}}) {
    BsSpendScoreGoods* g = shop.mutable_spend_score()->add_awar_info();
    g->set_pos(pos);
    g->set_rest_cnt(rest);
  }
  Data(shop);
  EXPECT_TRUE(data->Kind<BsSpendScoreKind>().GetSpendScoreShopData()->empty());
  EXPECT_EQ(data->Kind<BsSpendScoreKind>().GetOwnSpendScoreVal(), 80);
  EXPECT_FALSE(data->Kind<BsSpendScoreKind>().IsSpendScoreNeedRemind());
  // The protobuf index counts from 0, so entry 1 is the good at position 2, which costs 80.
  shop.mutable_spend_score()->mutable_awar_info(1)->set_rest_cnt(1);
  Data(shop);
  EXPECT_TRUE(data->Kind<BsSpendScoreKind>().IsSpendScoreNeedRemind());  // score equal to the cost
  // A purchase that leaves copies hands the changed good to its listeners.
  int updated_rest = -1;
  // The binding lasts until the test ends, so it also hears the data message sent next. The check
  // comes after the purchase result, which brings the count from 2 down to 1.
  ScopedBinding upd(GlobalEventSystem::Bind(E::SPEND_SCORE_UPDATE_ITEM,
                                            [&](const BsSpendScoreGoodsRec& g) { updated_rest = g.rest_cnt; }));
  shop.mutable_spend_score()->mutable_awar_info(1)->set_rest_cnt(2);
  Data(shop);
  BsActResult one;
  one.set_act_id(ID::SPEND_SCORE);
  one.mutable_spend_score()->set_value(80);
  one.mutable_spend_score()->set_idx(2);
  one.mutable_spend_score()->set_rest_cnt(1);
  Result(one);
  EXPECT_EQ(updated_rest, 1);
  // The good at position 2 stands at index 0 because the sold-out first good is not in the list.
  // Look a good up by its position and not by its place in the list.
  EXPECT_EQ(data->Kind<BsSpendScoreKind>().GetSpendScoreShopData()->at(0).rest_cnt, 1);
  std::vector<std::string> order;
  // Both listeners write to one vector, so their relative order can be checked and not just that
  // each was called.
  ScopedBinding del(GlobalEventSystem::Bind(E::SPEND_SCORE_DEL_ITEM, [&] { order.push_back("del"); }));
  ScopedBinding change(GlobalEventSystem::Bind(E::SPEND_SCORE_DATA_CHANGE, [&] { order.push_back("change"); }));
  // The last copy is bought: the rest count becomes 0 and the score drops from 80 to 0 in the same
  // result.
  BsActResult buy;
  buy.set_act_id(ID::SPEND_SCORE);
  buy.mutable_spend_score()->set_value(0);
  buy.mutable_spend_score()->set_idx(2);
  buy.mutable_spend_score()->set_rest_cnt(0);
  Result(buy);
  // A listener that removes one row has to hear of the deletion before the general change makes
  // the others read the list again.
  EXPECT_EQ(order, (std::vector<std::string>{"del", "change"}));
  EXPECT_TRUE(data->Kind<BsSpendScoreKind>().GetSpendScoreShopData()->empty());
}

TEST_F(BackStageRewardStateTest, ContinuousChargeAndLogin) {
  // Without data the getter answers 1 and not 0.
  EXPECT_EQ(data->Kind<BsContiAddupChargeKind>().GetContinousAddupLessDay(), 1);
  OpenActs({{ID::CONTINUOUS_ADDUP_CHARGE, 1}, {ID::CONTINUOUS_ADDUP_CHARGE_NEW, 1}, {ID::CONTINUOUS_LOGIN, 1}});
  Config(ID::CONTINUOUS_ADDUP_CHARGE, 1,
         "{act_name = 'c', config = {Awards = {{dailyRechargeNum = 60}, {dailyRechargeNum = 60}}, exAwards = {}}}");
  BsActData c;
  c.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE);
  // The extra award is claimable, but no day has a state. This separates the reminder for the
  // extra award from the one for the daily awards.
  c.mutable_conti_addup()->set_extr_state(1);
  c.mutable_conti_addup()->set_day(1);
  Data(c);
  // Two days are configured and none is reached, so 2 - 0 = 2 days are missing, although the
  // message says it is day 1.
  EXPECT_EQ(data->Kind<BsContiAddupChargeKind>().GetContinousAddupLessDay(), 2);               // no day reached
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActContiAddupCharge), 1);  // extra alone
  Config(ID::CONTINUOUS_ADDUP_CHARGE, 1, "{act_name = 'c', config = {Awards = {{dailyRechargeNum = 1}}}}");
  Data(c);
  // The second configuration has one day, yet the list built from the first keeps its two. For
  // this kind, a new configuration followed by data while the act stays open does not rebuild the
  // days.
  EXPECT_EQ(data->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData()->awar_info->size(), 2u);
  // Two plans: a claimable day of plan 2 alone keeps the dot off.
  Config(ID::CONTINUOUS_ADDUP_CHARGE_NEW, 1,
         "{act_name = 'n', config = {Rewards = {{Gold = 60, Awards = {{}, {}}}, {Gold = 100, Awards = {{}}}}}}");
  // The message describes plan 2 alone, with its first day claimable, and says nothing about plan
  // 1.
  BsActData n;
  n.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  BsNewContiAddupPlan* p2 = n.mutable_new_conti_addup()->add_info_list();
  p2->set_pos(2);
  BsPosState* st = p2->add_state_t();
  st->set_pos(1);
  st->set_state(1);
  Data(n);
  // Plans are asked for by their 1-based position, while the days inside awar_info count from 0.
  // The state did arrive, so the unlit dot below is a rule and not lost data.
  EXPECT_EQ(data->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeAwards(2)->awar_info[0].state, 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActNewContiAddupCharge), 0);
  // A VIP extra award lights the dot only once the grade reaches its condition.
  Config(ID::CONTINUOUS_LOGIN, 1,
         "{act_name = 'l', config = {Awards = {{exVipCond = 3, awards = {{type = 0, id = 1001, count = 1},"
         " {type = 0, id = 1002, count = 1, job = 99}, {type = 2, id = 0, count = 50}}}}}}");
  // The grade is one below exVipCond = 3, so the extra award is reported as claimable by the
  // server but cannot be taken yet.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 2);
  BsActData l;
  l.set_act_id(ID::CONTINUOUS_LOGIN);
  BsLoginDayState* day = l.mutable_continuous_login()->add_state_t();
  day->set_pos(1);
  // state_2 is the state of the VIP extra award; the ordinary state of the day is left unset, so
  // it cannot light the dot.
  day->set_state_2(SEVEN_DAYS_LOGIN_FETCH_STATE::CAN);
  // A negative day count is raised to 1, as the check on the login days shows.
  l.mutable_continuous_login()->set_login_days(-4);
  Data(l);
  EXPECT_FALSE(data->Kind<BsContinuousLoginKind>().IsContinuousLoginGetGiftNeedRemind());
  // Raising the grade to 3 is enough to change the answer with no new data, because the condition
  // is tested against the current grade at the time of the call.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  EXPECT_TRUE(data->Kind<BsContinuousLoginKind>().IsContinuousLoginGetGiftNeedRemind());
  EXPECT_EQ(data->Kind<BsContinuousLoginKind>().GetContinuousLoginDays(), 1);
  const auto awards = data->Kind<BsContinuousLoginKind>().GetContinuousLoginRewardData(1, 1);
  ASSERT_TRUE(awards);
  // Of the three configured awards the one with job 99 is filtered out, which leaves the item 1001
  // and the currency in their configured order.
  ASSERT_EQ(awards->size(), 2u);  // the other profession's award is left out
  EXPECT_EQ(awards->front().item_id, 1001);
  // A currency comes with id 0 and shows as its virtual item.
  ASSERT_TRUE(ItemData::GetVirtualItemId(2));
  EXPECT_NE(*ItemData::GetVirtualItemId(2), 0);
  EXPECT_EQ((*awards)[1].item_id, *ItemData::GetVirtualItemId(2));
  EXPECT_EQ((*awards)[1].num, 50);
}

TEST_F(BackStageRewardStateTest, GiveGiftDaysKeepTheirProgressRecord) {
  OpenActs({{ID::CHARGE_GIVE_GIFT, 1}});
  // Three days are configured. Day 1 has an ordinary award for another profession and a featured
  // one, day 2 an ordinary item and a featured currency, and day 3 is empty.
  Config(ID::CHARGE_GIVE_GIFT, 1,
         "{act_name = 'g', config = {rechargeGoldNum = 100, dailyReward = {"
         "{{type = 0, id = 1001, count = 1, job = 99}, {type = 0, id = 1002, count = 1, is_special = 1}},"
         "{{type = 0, id = 1003, count = 2}, {type = 2, id = 0, count = 5, is_special = 1}}, {}}}}");
  ASSERT_TRUE(data->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(1));
  // Day 1 loses its ordinary award to the job filter but still exists and keeps its featured gift.
  // An empty award list does not mean that the day is missing.
  EXPECT_TRUE(data->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(1)->normal_awards.empty());
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(1)->special_award->item_id, 1002);
  // Asking for a day past the three configured ones gives no record.
  EXPECT_FALSE(data->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(4));
  // A currency as the featured gift shows its virtual item.
  ASSERT_TRUE(data->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(2));
  ASSERT_TRUE(data->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(2)->special_award);
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveOneDayAwards(2)->special_award->item_id,
            ItemData::GetVirtualItemId(2).value_or(-1));
  // The progress is at day 2, while the claimable state belongs to day 1, so the reminder has to
  // look at every day's state and not just the current one.
  BsActData d;
  d.set_act_id(ID::CHARGE_GIVE_GIFT);
  d.mutable_give_gift()->set_my_money(150);
  d.mutable_give_gift()->set_opened_day(2);
  d.mutable_give_gift()->set_standard_flag(1);
  BsPosState* s = d.mutable_give_gift()->add_fetch_state_t();
  s->set_pos(1);
  s->set_state(1);
  Data(d);
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().my_money, 150);
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveAllFetchStateList().at(0).state, 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActChargeGiveGift), 1);  // not today's day
  // The result carries a day and a state but no money. What it leaves out must stay as the last
  // data set it.
  BsActResult r;
  r.set_act_id(ID::CHARGE_GIVE_GIFT);
  r.mutable_give_gift()->set_opened_day(9);
  r.mutable_give_gift()->set_state(2);
  Result(r);
  // Day 9 is stored as sent, although three days are configured.
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().opened_day, 9);
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().my_money, 150);  // a result never resets the progress
  // The state 2 in the result came with day 9, so the record of day 1 keeps its 1.
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveAllFetchStateList().at(0).state, 1);
}

TEST_F(BackStageRewardStateTest, ExploreGiftsAndTheSecretKeyTotals) {
  OpenActs({{ID::TEN_TIME_EXPLORE_GIVE, 1}, {ID::SPRING_EXPLORE_GIFT, 1}, {ID::SECRET_KEY_TREASURE, 1}});
  BsActData early;
  early.set_act_id(ID::TEN_TIME_EXPLORE_GIVE);
  // The count of 40 is dropped and not held back: the getter reads 0 afterwards, so the server's
  // data has to follow the configuration.
  early.mutable_ladder()->set_count(40);
  Data(early);  // before the configuration: not even the count
  EXPECT_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveCnt(), 0);
  Config(ID::TEN_TIME_EXPLORE_GIVE, 1,
         "{act_name = 't', config = {nCount = 10, Gold = {100, 55}, Rewards = {{}, {}}, Describe = {'a'}}}");
  // The need is the threshold divided by nCount: 100 / 10 = 10 and 55 / 10 = 5.5. The fraction is
  // kept, so callers must not treat the need as a whole number.
  EXPECT_DOUBLE_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData().at(0).need_cnt, 10);
  EXPECT_DOUBLE_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData().at(1).need_cnt, 5.5);
  // Describe has one text for two tiers; the second tier gets an empty string.
  EXPECT_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData().at(1).desc, "");
  // Dividing by the configured 0 would give no usable need, so the threshold stays at 100 / 1.
  Config(ID::TEN_TIME_EXPLORE_GIVE, 1, "{act_name = 't', config = {nCount = 0, Gold = {100}, Rewards = {{}}}}");
  EXPECT_DOUBLE_EQ(data->Kind<BsTenTimeExploreKind>().GetTenTimeExploreGiveData().at(0).need_cnt,
                   100);  // a unit of 0 counts as 1
  // The spring count comes once the configuration made the tier list, an empty one too.
  BsActData count;
  count.set_act_id(ID::SPRING_EXPLORE_GIFT);
  count.mutable_spring_explore()->set_count(7);
  Data(count);
  // No configuration has arrived, so there is no tier list and the count is ignored.
  EXPECT_EQ(data->Kind<BsSpringExploreKind>().GetSpringExploreGiveCnt(), 0);
  Config(ID::SPRING_EXPLORE_GIFT, 1, "{act_name = 's', config = {Awards = {}}}");
  // The same message is accepted now. What matters is that the list was made, even with no tiers
  // in it.
  Data(count);
  EXPECT_EQ(data->Kind<BsSpringExploreKind>().GetSpringExploreGiveCnt(), 7);
  // A maxCount of 0 means that the tier has no copy limit, while the second tier is limited to 3.
  Config(ID::SPRING_EXPLORE_GIFT, 1,
         "{act_name = 's', config = {Awards = {{needValue = 5, maxCount = 0}, {needValue = 9, maxCount = 3}}}}");
  BsActData sp;
  sp.set_act_id(ID::SPRING_EXPLORE_GIFT);
  BsSpringExploreTier* t2 = sp.mutable_spring_explore()->add_state_t();
  t2->set_pos(2);
  t2->set_state(1);
  // Tier 2 is claimable but has no copies left, so it must not light the dot.
  t2->set_rest_cnt(0);
  Data(sp);
  EXPECT_FALSE(data->Kind<BsSpringExploreKind>().IsSpringExploreGiveNeedRemind());
  // Tier 1 turns claimable through a result that names no rest count. With a maxCount of 0 the
  // missing copies do not hold the reminder back.
  Result(IdxState(ID::SPRING_EXPLORE_GIFT, 1, 1));
  EXPECT_TRUE(data->Kind<BsSpringExploreKind>().IsSpringExploreGiveNeedRemind());  // no copy limit
  Config(ID::SECRET_KEY_TREASURE, 1, "{act_name = 'k', config = {eventList = {{eventType = 1, eventNum = 10}}}}");
  BsActData k;
  k.set_act_id(ID::SECRET_KEY_TREASURE);
  // Three draws were obtained. With the used count capped at 3 there are 3 - 3 = 0 left, which
  // keeps the dot off below.
  k.mutable_secret_key()->set_get_cnt(3);
  k.mutable_secret_key()->set_used_cnt(9);  // more used than obtained: capped
  // The active degree equals the event's eventNum of 10, and reaching it exactly is enough to set
  // the event's state to 1.
  k.mutable_secret_key()->set_today_active_degree(10);
  // 0 and 50 lie just outside the pool of 1 to 49 and must be skipped without harm; 17 is the one
  // valid number, found at index 16.
  for (int n : {0, 17, 50}) k.mutable_secret_key()->add_got_number_info()->set_pos(n);
  {
    // The capture is confined to this block, so it counts the message logged for this one data
    // push.
    engine::logging::Capture cap;
    Data(k);
    EXPECT_EQ(cap.Count("secret-key draws got 3, used 9"), 1u);
  }
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyUsedCnt(), 3);
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyNumPool()->at(16).state, 1);
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyEvents().at(0).state, 1);
  EXPECT_FALSE(data->Kind<BsSecretKeyTreasureKind>().IsSecretKeyTreasureNeedRemind());
  BsActResult kr;
  kr.set_act_id(ID::SECRET_KEY_TREASURE);
  *kr.mutable_secret_key() = k.secret_key();
  // With one of three draws used, two remain, and the dot comes on.
  kr.mutable_secret_key()->set_used_cnt(1);
  kr.mutable_secret_key()->set_get_num(50);  // outside the pool: ignored
  // The earlier numbers are removed from the result, leaving the drawn number 50 as the one it
  // reports.
  kr.mutable_secret_key()->clear_got_number_info();
  Result(kr);
  EXPECT_EQ(data->Kind<BsSecretKeyTreasureKind>().GetSecretKeyCurNum(), 0);
  EXPECT_TRUE(data->Kind<BsSecretKeyTreasureKind>().IsSecretKeyTreasureNeedRemind());
  // Every number drawn: no dot though draws remain.
  for (int n = 1; n <= 49; ++n) k.mutable_secret_key()->add_got_number_info()->set_pos(n);
  // Two of three draws are left here as well, so the unlit dot can come only from the full pool.
  // The list in k still holds 0, 17 and 50 from before, so 17 appears twice and the pool still
  // counts as complete.
  k.mutable_secret_key()->set_used_cnt(1);
  Data(k);
  EXPECT_TRUE(data->Kind<BsSecretKeyTreasureKind>().IsSecretKeyAllNumFetched());
  EXPECT_FALSE(data->Kind<BsSecretKeyTreasureKind>().IsSecretKeyTreasureNeedRemind());
}

}  // namespace
