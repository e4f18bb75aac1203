// The operated shops' state: limited goods, spend score by open-server day, the secret shop's
// refresh and goods, the discount limit-buy's stock and dot, the score exchange's rates.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/boss_treasure_kind.h"
#include "game/operate_activity/kinds/discount_limit_buy_kind.h"
#include "game/operate_activity/kinds/limit_goods_kind.h"
#include "game/operate_activity/kinds/secret_shop_kind.h"
#include "game/operate_activity/kinds/spend_score_kind.h"
#include "game/operate_activity/kinds/spendscore_exchange_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "operate_activity_fixture.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// A test schedules one act through Open, feeds it a server record with PushData or a result with
// PushResult, and then reads the act's kind object, its reminder dot or the events it fired.
class ShopStateTest : public OperateActTest {
 protected:
  static nlohmann::json Award(int id) { return {{"type", 0}, {"id", id}, {"count", 1}}; }
  void Open(int act_id, nlohmann::json row) {
    // Replaces any openday in the row. The act runs from open-server day 1 to 30, so the days 3, 8
    // and 20 that a test sets later fall inside it.
    row["openday"] = {1, 30};
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  int Dot(std::string_view name) { return data->GetRemindNumByRemindName(name); }
  static OperateActData IdxRest(int act_id, std::vector<std::pair<int, int>> rows) {
    OperateActData d;
    d.set_act_id(act_id);
    for (auto [idx, rest] : rows) {
      auto* e = d.mutable_idx_rest()->add_awar_info();
      e->set_idx(idx);
      e->set_rest_cnt(rest);
    }
    return d;
  }
  // A result moves one good's stock, where IdxRest states the whole list. rest is the new number
  // left, not the amount bought, so 0 means sold out.
  static OperateActResult Stock(int act_id, int idx, int rest) {
    OperateActResult r;
    r.set_act_id(act_id);
    r.set_idx(idx);
    r.set_rest_cnt(rest);
    return r;
  }
};

TEST_F(ShopStateTest, LimitedGoodsCountTheirPurchasesLeft) {
  Open(ID::TIME_LIMIT_GOODS, {{"Rewards", {{Award(1001)}, {Award(1002)}}}, {"Money", {30, 68}}, {"Gold", {300, 680}}});
  // With no record yet the count reads 10 while the dot stays off: the default alone does not
  // light it, a count from the server does.
  EXPECT_EQ(data->Kind<OpLimitGoodsKind>().GetLimitGoodsRestCount(), 10);
  EXPECT_EQ(Dot(RemindName::OpActLimitGoods), 0);
  ASSERT_TRUE(data->Kind<OpLimitGoodsKind>().GetLimitGoodsInfo());
  EXPECT_EQ((*data->Kind<OpLimitGoodsKind>().GetLimitGoodsInfo())[1].money, 68);
  OperateActData d;
  d.set_act_id(ID::TIME_LIMIT_GOODS);
  // rest_time carries the number of purchases left here, not a duration: 3 lights the dot and 0
  // puts it out.
  d.mutable_rest_time()->set_rest_time(3);
  PushData(d);
  EXPECT_EQ(Dot(RemindName::OpActLimitGoods), 1);
  d.mutable_rest_time()->set_rest_time(0);
  PushData(d);
  EXPECT_EQ(Dot(RemindName::OpActLimitGoods), 0);
  EXPECT_EQ(data->Kind<OpLimitGoodsKind>().GetLimitGoodsRestCountTwo(), 10) << "the second offer keeps its own count";
}

TEST_F(ShopStateTest, SpendScoreTakesTheDaysWindowAndDropsSoldOutGoods) {
  auto goods = [](int cost) {
    return nlohmann::json::array({{{"limitNum", 2}, {"needScore", cost}, {"award", {Award(1001)}}},
                                  {{"limitNum", 2}, {"needScore", cost + 1}, {"award", {Award(1002)}}}});
  };
  Open(ID::SPEND_SCORE,
       {{"Items", {{{"cond", {1, 7}}, {"itemList", goods(10)}}, {{"cond", {8, 14}}, {"itemList", goods(50)}}}}});
  OperateActData d;
  d.set_act_id(ID::SPEND_SCORE);
  auto* m = d.mutable_spend_score();
  m->set_value(40);
  // The server names three goods while each window lists two. idx 3 has nothing to match, so 2
  // rows remain.
  for (auto [idx, rest] : {std::pair{1, 2}, {2, 1}, {3, 1}}) {
    auto* e = m->add_awar_info();
    e->set_idx(idx);
    e->set_rest_cnt(rest);
  }
  struct Case {
    int day;
    std::int64_t first_cost;
  };
  // Day 8 opens the second window and gives 50. Day 20 lies in neither window and falls back to
  // the first, 10; run straight after day 8, it would show 50 if the earlier list were kept. Day 3
  // is inside the first window, also 10.
  for (Case c : {Case{8, 50}, Case{20, 10}, Case{3, 10}}) {
    day = c.day;
    PushData(d);
    ASSERT_TRUE(data->Kind<OpSpendScoreKind>().GetSpendScoreShopData());
    ASSERT_EQ(data->Kind<OpSpendScoreKind>().GetSpendScoreShopData()->size(), 2u)
        << "the good beyond the window's list is dropped";
    EXPECT_EQ(data->Kind<OpSpendScoreKind>().GetSpendScoreShopData()->front().cost, c.first_cost) << "day " << c.day;
  }
  int deleted = 0;
  std::vector<int> updated;
  // The handlers capture deleted and updated by reference. The bindings are declared after those
  // locals and so are destroyed before them; keep that order.
  auto b1 = ScopedBinding(GlobalEventSystem::Bind(E::SPEND_SCORE_DEL_ITEM, [&] { ++deleted; }));
  auto b2 =
      ScopedBinding(GlobalEventSystem::Bind(E::SPEND_SCORE_UPDATE_ITEM, [&](int idx) { updated.push_back(idx); }));
  // Good 1 goes from 2 left to 1, which fires an update with its idx, then to 0, which fires a
  // removal and shrinks the list from 2 rows to 1.
  OperateActResult r = Stock(ID::SPEND_SCORE, 1, 1);
  r.mutable_score()->set_value(30);
  PushResult(r);
  EXPECT_EQ(updated, std::vector<int>{1});
  r.set_rest_cnt(0);
  PushResult(r);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(data->Kind<OpSpendScoreKind>().GetSpendScoreShopData()->size(), 1u);
  // The same good again: only the score moves.
  r.mutable_score()->set_value(5);
  PushResult(r);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(data->Kind<OpSpendScoreKind>().GetOwnSpendScoreVal(), 5);
  EXPECT_EQ(data->Kind<OpSpendScoreKind>().GetSpendScoreShopData()->size(), 1u);
}

TEST_F(ShopStateTest, TheSecretShopRefreshesOnTheClientClockAndCountsAMissingLimitAsOne) {
  Open(ID::SECRET_SHOP,
       {{"ItemList", {{{"id", 1001}, {"count", 1}, {"discprice", 5}}, {{"id", 1002}, {"buyNumLimit", 3}}}}});
  const double before = Status::NowTime;
  EXPECT_EQ(data->Kind<OpSecretShopKind>().GetSecretShopRefrCD(), before);
  // The server sends a remaining time and the model keeps an end time: 100 + 30 = 130. The clock
  // is put back before the getter is read, so 130 shows that the end was fixed when the data
  // arrived and is not worked out at each read.
  Status::NowTime = 100;
  OperateActData d;
  d.set_act_id(ID::SECRET_SHOP);
  auto* m = d.mutable_secret_shop();
  m->set_refr_cd(30);
  // Kept in the order sent, not by key.
  for (auto [key, bought] : {std::pair{2, 1}, {1, 0}, {9, 0}}) {
    auto* g = m->add_items_info();
    g->set_key(key);
    g->set_bought(bought);
  }
  // Handed over directly: a pushed message would run a frame, and the clock with it.
  data->Kind<OpSecretShopKind>().SetSecretShopData(d);
  Status::NowTime = before;
  EXPECT_EQ(data->Kind<OpSecretShopKind>().GetSecretShopRefrCD(), 130);
  EXPECT_EQ(data->Kind<OpSecretShopKind>().GetSecretShopRefrCost(), 0) << "no refreshConsume";
  const auto& rows = *data->Kind<OpSecretShopKind>().GetSecretShopItemsData();
  // key is a 1-based place in ItemList. rows[0] is key 2, with buyNumLimit 3; rows[1] is key 1,
  // which names no limit and counts as 1. Key 9 keeps its row but has an empty cfg_data, so a
  // reader must test cfg_data before using it.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].index, 2);
  EXPECT_EQ(rows[1].index, 1);
  ASSERT_TRUE(rows[1].cfg_data);
  EXPECT_EQ(rows[1].cfg_data->Limit(), 1);
  EXPECT_EQ(rows[0].cfg_data->Limit(), 3);
  EXPECT_FALSE(rows[2].cfg_data) << "a key beyond the list has no good";
}

TEST_F(ShopStateTest, ADiscountGoodAtExactlyTheDiamondsHeldLightsTheDot) {
  Open(ID::DISCOUNT_LIMIT_BUY,
       {{"itemList",
         {{{"limitNum", 2}, {"needGoldNum", 300}, {"preNeedGoldNum", 600}, {"award", {Award(1001)}}},
          {{"limitNum", 1},
           {"needGoldNum", 900},
           {"preNeedGoldNum", 1200},
           {"icon", 3},
           {"name", "x"},
           {"award", {Award(1002)}}}}}});
  // The cheaper good costs 300. The dot is off at 299 and on at 300, so the price is compared with
  // at-least, not more-than. The second reading follows a change of diamonds with no new record.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 299);
  PushData(IdxRest(ID::DISCOUNT_LIMIT_BUY, {{1, 2}, {2, 1}}));
  EXPECT_EQ(Dot(RemindName::OpActDiscountLimitBuy), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 300);
  EXPECT_EQ(Dot(RemindName::OpActDiscountLimitBuy), 1);
  const auto& rows = *data->Kind<OpDiscountLimitBuyKind>().GetDiscountLimitShopData();
  EXPECT_EQ(rows[0].icon, 1);
  EXPECT_EQ(rows[1].icon, 3);
  // A stock change fires the row's update, a sell-out its removal, an unknown row nothing.
  std::vector<int> updated;
  int deleted = 0;
  auto b1 = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_UPDATE_ITEM, [&](int i) { updated.push_back(i); }));
  auto b2 = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_LIMIT_DEL_ITEM, [&] { ++deleted; }));
  PushResult(Stock(ID::DISCOUNT_LIMIT_BUY, 1, 1));
  PushResult(Stock(ID::DISCOUNT_LIMIT_BUY, 7, 0));
  PushResult(Stock(ID::DISCOUNT_LIMIT_BUY, 2, 0));
  EXPECT_EQ(updated, std::vector<int>{1});
  EXPECT_EQ(deleted, 1);
  ASSERT_EQ(data->Kind<OpDiscountLimitBuyKind>().GetDiscountLimitShopData()->size(), 1u);
  EXPECT_EQ(data->Kind<OpDiscountLimitBuyKind>().GetDiscountLimitShopData()->front().rest_cnt, 1);
}

TEST_F(ShopStateTest, TheBossTreasureDotWantsAnUnsoldGoodThatTheMoneyOrTheFragmentsPay) {
  // Good 1 costs 500 diamonds once, good 2 two pieces of item 2505 without a limit, good 3 is sold out.
  Open(ID::BOSS_TREASURE,
       {{"drawNum", 3},
        {"firstRefreshCost", 20},
        {"refreshCostAdd", 5},
        {"ItemList",
         {{{"consume", {{{"id", 0}, {"count", 500}}}}, {"discpriceType", 10}, {"buyNumLimit", 1}},
          {{"consume", {{{"id", 2505}, {"count", 2}}}}, {"discpriceType", -1}},
          {{"consume", {{{"id", 0}, {"count", 100}}}}, {"discpriceType", 10}, {"buyNumLimit", 1}}}}});
  data->SetOpenDayActsList();
  auto dot = [] { return RemindManager::Instance->GetRemind(RemindName::OpActBossTreasure); };
  // Both helpers below use this one serial. A change message carries no item id, so the serial is
  // what ties the new number to the stack that bag put in.
  ItemSerial serial;
  serial.set_date(91);
  serial.set_code(7);
  auto bag = [&](int pieces) {
    SCRoleBagItemList msg;
    ItemRecord* r = msg.add_item_list();
    *r->mutable_series() = serial;
    r->set_item_id(2505);
    r->set_num(pieces);
    h.Push(msg);
    h.Step(2);
  };
  auto change = [&](int pieces) {
    SCItemChangeNum msg;
    *msg.mutable_series() = serial;
    msg.set_num(pieces);
    h.Push(msg);
    h.Step(2);
  };
  // 400 diamonds are too few for good 1 at 500 but enough for good 3 at 100. Good 3 is sold out, 1
  // bought of limit 1, so the dot staying off later shows that such a good is skipped and not
  // merely too dear.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 400);
  auto& kind = data->Kind<OpBossTreasureKind>();
  EXPECT_EQ(kind.GetBossTreasureRefrCost(), 10) << "the defaults before data";
  OperateActData d;
  d.set_act_id(ID::BOSS_TREASURE);
  // Two refreshes by hand are already made, so the next costs firstRefreshCost 20 + 2 ×
  // refreshCostAdd 5 = 30.
  d.mutable_boss_treasure()->set_hand_refr_cnt(2);
  (*d.mutable_boss_treasure()->mutable_items_info())[1] = 0;
  (*d.mutable_boss_treasure()->mutable_items_info())[2] = 0;
  (*d.mutable_boss_treasure()->mutable_items_info())[3] = 1;
  PushData(d);
  EXPECT_EQ(kind.GetBossTreasureItemsData().size(), 3u);
  EXPECT_EQ(kind.GetBossTreasureShowItemNum(), 3);
  EXPECT_EQ(kind.GetBossTreasureRefrCost(), 30);
  EXPECT_EQ(kind.GetBossTreasureBosssuipianId(), 2505) << "the fragment is the item a good is paid with";
  bag(1);
  EXPECT_EQ(dot(), 0);
  // A second fragment lights the dot, the stack falling back puts it out; the diamonds alone do
  // once they pay good 1.
  change(2);
  ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(2505), 2);
  EXPECT_EQ(dot(), 1);
  change(1);
  EXPECT_EQ(dot(), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 500);
  EXPECT_EQ(dot(), 1);
}

TEST_F(ShopStateTest, AnExchangeRateWithoutAMatchIsThirtyPercentAndTheLastMatchWins) {
  // One tier's lines: a pays back 10 percent, b 20, and id 9 is an extra that no good refers to.
  // Passing the same id twice gives a tier with two matches.
  auto rates = [](int a, int b) {
    return nlohmann::json::array(
        {{{"rateId", a}, {"backRate", 10}}, {{"rateId", b}, {"backRate", 20}}, {{"rateId", 9}, {"backRate", 40}}});
  };
  Open(ID::SPENDSCORE_EXCHANGE_PAYBACK,
       {{"itemList",
         {{{"limitNum", 2}, {"needScore", 10}, {"rateId", 5}}, {{"limitNum", 1}, {"needScore", 20}, {"rateId", 1}}}},
        {"Awards",
         {{{"needRechargeGold", 1000}, {"precentBack", rates(2, 3)}},
          {{"needRechargeGold", 2000}, {"precentBack", rates(1, 1)}}}}});
  // Good 1 has rateId 5, found in neither tier, so it gets 30. Good 2 has rateId 1: the first tier
  // offers 2, 3 and 9, the second offers 1 twice, at 10 and then 20, and the later one stands.
  const auto& rows = *data->Kind<OpSpendscoreExchangeKind>().GetSpendscoreExchangeItemData();
  EXPECT_EQ(rows[0].backRate, 30);
  EXPECT_EQ(rows[1].backRate, 20);
  EXPECT_EQ(rows[0].restNum, 2);
  EXPECT_EQ(data->Kind<OpSpendscoreExchangeKind>().GetSpendscoreExchangeAwardsInfo().size(), 6u);
  OperateActData d;
  d.set_act_id(ID::SPENDSCORE_EXCHANGE_PAYBACK);
  // A score of 15 reaches good 1 at 10 but not good 2 at 20. The record leaves none of good 1, so
  // nothing can be bought and the dot stays off.
  d.mutable_spendscore_exch()->set_spendscore(15);
  d.mutable_spendscore_exch()->add_item_info(0);
  d.mutable_spendscore_exch()->add_payback_info()->add_tickets(4);
  PushData(d);
  EXPECT_EQ(data->Kind<OpSpendscoreExchangeKind>().GetSpendscoreExchangeItemData()->front().restNum, 0);
  EXPECT_EQ(Dot(RemindName::OpActSpendscoreExchPayback), 0) << "the affordable good has none left";
  const auto lines = data->Kind<OpSpendscoreExchangeKind>().GetSpendscoreExchangeAwardsInfo();
  EXPECT_EQ(lines[0].restNum, 4);
  EXPECT_EQ(lines[1].restNum, 0);
}

}  // namespace
