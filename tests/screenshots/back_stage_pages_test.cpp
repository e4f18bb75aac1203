// The hub's tier, wheel, rising-cost wheel, repeat-charge, day-count and secret-shop pages with pushed data.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_pray_tree_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/time/time_ctrl.h"
#include "screenshots/back_stage_act_shot_test.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

const std::string kAwards =
    "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}, {type = 0, id = 1003, count = 1}}";

std::string Cfg(const std::string& config) {
  return "{act_name = '活动', act_desc = '活动说明', " + RunningActEnd() + ", config = {" + config + "}}";
}

// Gold and Days are both present so that the four tier pages and the two day-count pages can share
// one config. The three lists run in parallel, for example 300, 3 and the second reward.
std::string LadderCfg() {
  return Cfg("Gold = {100, 300, 600}, Days = {1, 3, 5}, Rewards = {" + kAwards + ", " + kAwards + ", " + kAwards + "}");
}

std::string WheelCfg() {
  std::string items;
  // Twelve different icons, so a slot drawn in the wrong place shows up in the picture.
  for (int icon : {10001, 10002, 10003, 10004, 10005, 10008, 10010, 10012, 1001, 100000, 100001, 100002})
    items += "{icon = " + std::to_string(icon) + "},";
  return Cfg("everyPlayCosumeScore = 10, saveCount = 20, itemList = {" + items + "}");
}

class BackStagePagesShotTest : public BackStageActShotTest {
 protected:
  // Turns a plain list into numbered states: {2, 1, 0} becomes pos 1 with state 2, pos 2 with
  // state 1 and pos 3 with state 0. The loop index starts at 0 and pos at 1, hence the + 1. It
  // appends to what the list already holds, and an empty vector adds nothing.
  static void States(google::protobuf::RepeatedPtrField<BsPosState>* list, std::vector<int> states) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsPosState* s = list->Add();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
  }
  void Shoot(int act, const std::string& name) {
    ExpectWindowScreenshot(ViewName::BackStageActivity, act, name);
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
};

TEST_F(BackStagePagesShotTest, TheTierPages) {
  for (const auto& [act, name] :
       std::vector<std::pair<int, std::string>>{{ID::ACCUMULATE_RECHARGE, "back_stage_accumulate_recharge"},
                                                {ID::ACCUMULATE_SPEND, "back_stage_accumulate_spend"},
                                                {ID::DAILY_CHARGE, "back_stage_daily_charge"},
                                                {ID::DAILY_SPEND, "back_stage_daily_consume"}}) {
    Open(act, LadderCfg());
    BsActData d;
    // 320 passes the Gold marks 100 and 300 and falls short of 600, in step with the states 2, 1
    // and 0.
    d.mutable_ladder()->set_count(320);
    States(d.mutable_ladder()->mutable_state_t(), {2, 1, 0});
    Data(d, act);
    Shoot(act, name);
  }
}

TEST_F(BackStagePagesShotTest, TheDailyRechargeGrade) {
  Open(ID::DAILY_RECHARGE, Cfg("Gold = {60, 300}, Rewards = {" + kAwards + ", " + kAwards + "}"));
  BsActData d;
  // Unlike the ladder acts, this one pushes a single grade and state in place of a list with a
  // state per tier.
  d.mutable_daily_recharge()->set_grade(1);
  d.mutable_daily_recharge()->set_state(1);
  Data(d, ID::DAILY_RECHARGE);
  Shoot(ID::DAILY_RECHARGE, "back_stage_daily_recharge");
}

TEST_F(BackStagePagesShotTest, TheDiscountShopsAndTheQuickBuy) {
  const std::string goods =
      "itemList = {{needGoldNum = 88, preNeedGoldNum = 188, describe = '超值宝箱', award = " + kAwards +
      "}, {needGoldNum = 288, preNeedGoldNum = 588, describe = '豪华宝箱', award = " + kAwards + "}}";
  for (const auto& [act, name] :
       std::vector<std::pair<int, std::string>>{{ID::DISCOUNT_LIMIT_BUY, "back_stage_discount_limit_buy"},
                                                {ID::DISCOUNT_TREASURE, "back_stage_discount_treasure"}}) {
    Open(act, Cfg(goods));
    BsActData d;
    for (int idx : {1, 2}) {
      BsDiscountGood* g = d.mutable_discount_shop()->add_awar_info();
      g->set_idx(idx);
      g->set_rest_cnt(idx + 1);
    }
    Data(d, act);
    Shoot(act, name);
  }
  // The quick buy of a limit-buy good, as its cell flushes it.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::QuickBuyTwo));
  // The values repeat the first shop good, 88 now and 188 before with 2 left, but the struct is
  // filled by hand because the window is opened without the shop page.
  BsDiscountLimitGood good;
  good.idx = 1;
  good.now_price = 88;
  good.old_price = 188;
  good.rest_cnt = 2;
  ItemDataWrapper item;
  item.item_id = 1001;
  item.num = 2;
  good.awards_t = {item};
  // The window has to be open before it is flushed. The entry goes in as a one-element array under
  // index 0, the index that the screenshot below asks for as well.
  ViewManager::Instance->FlushView(ViewName::QuickBuyTwo, 0, "param",
                                   nlohmann::json::array({BackStageDiscountLimitItemRender::QuickBuyEntry(good)}));
  ExpectWindowScreenshot(ViewName::QuickBuyTwo, 0, "back_stage_quick_buy_two");
}

TEST_F(BackStagePagesShotTest, ThePrayTreesAndTheirResultWindow) {
  std::string tiers;
  // Eight tiers with buyCount 10 to 80 and needScore 100 to 800, while i % 3 makes vipLevel run 1,
  // 2, 0 and so on. Against the 35 buys and the score of 260 pushed below, three tiers meet the
  // buy count but just two of those meet the score as well.
  for (int i = 1; i <= 8; ++i)
    tiers += "{vipLevel = " + std::to_string(i % 3) +
             ", icon = 1001, Tips = '档位', buyCount = " + std::to_string(i * 10) +
             ", needScore = " + std::to_string(i * 100) + ", Awards = {{id = 1001, count = 2}}},";
  const std::string cfg =
      Cfg("ExchangeMoneyType = 3, Exchange = {{ExchangeCost = 50, consumes = {{type = 0, id = 1003, count = 1}}}, "
          "{ExchangeCost = 450}}, Show = {{id = 1001, count = 1}, {id = 1002, count = 2}, {id = 1003, count = 1}, "
          "{id = 10001, count = 1}, {id = 10002, count = 1}, {id = 10003, count = 1}, {id = 10004, count = 1}}, "
          "Rewards = {" +
          tiers + "}");
  for (const auto& [act, name] :
       std::vector<std::pair<int, std::string>>{{ID::PRAY_MONEY_TREE, "back_stage_pray_money_tree"},
                                                {ID::PRAY_MONEY_TREE_2, "back_stage_pray_money_tree_2"}}) {
    Open(act, cfg);
    BsActData d;
    d.mutable_pray_tree()->set_all_server_buy_time(35);
    d.mutable_pray_tree()->set_awar_pool_yb_cnt(8800);
    d.mutable_pray_tree()->set_my_score(260);
    int pos = 1;
    // Three states for eight tiers, so tiers 4 to 8 have none pushed.
    for (int st : {2, 1, 0}) {
      BsPosState* s = d.mutable_pray_tree()->add_awar_pool_state_t();
      s->set_pos(pos++);
      s->set_state(st);
    }
    Data(d, act);
    Shoot(act, name);
  }
  // A pray's answer opens the result window over the first tree.
  Open(ID::PRAY_MONEY_TREE, cfg);
  // Shoot left the hub closed, so it is opened again with the tree on show before the answer is
  // pushed; the result window is later fetched from that page.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::PRAY_MONEY_TREE));
  h.Step(5);
  SCIssueBackStageActivity m;
  m.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_HANDLE);
  BsActResult* r = m.mutable_act_op_result_list();
  r->set_act_id(ID::PRAY_MONEY_TREE);
  r->set_cmd_id(3);
  r->mutable_pray_tree()->set_oper_type(1);
  for (int id : {1001, 1002, 1003, 10001, 10002, 10003}) {
    BsPrayAward* a = r->mutable_pray_tree()->add_buy_result_info();
    a->set_item_id(id);
    a->set_num(1);
  }
  Push(m);
  h.Step(5);
  // A missing view yields nullptr here, and the cast yields null for a missing page or one of
  // another type. The && chain in the ASSERT stops at the first null, so nothing is called through
  // it, and a result window that did not open fails the test before its picture is taken.
  auto* page = dynamic_cast<BsPrayTreePage*>(
      ViewManager::Instance->GetView(ViewName::BackStageActivity)
          ? static_cast<BackStageActivityView*>(ViewManager::Instance->GetView(ViewName::BackStageActivity))
                ->GetPage(ID::PRAY_MONEY_TREE)
          : nullptr);
  ASSERT_TRUE(page && page->GetResultWnd() && page->GetResultWnd()->IsOpen());
  // This window is reached through the page and not by a ViewName, so the object itself is handed
  // over.
  ExpectWindowScreenshot(*page->GetResultWnd(), std::nullopt, "back_stage_pray_result");
}

TEST_F(BackStagePagesShotTest, TheScoreWheels) {
  for (const auto& [act, name] : std::vector<std::pair<int, std::string>>{{ID::YB_WHEEL, "back_stage_yb_wheel"},
                                                                          {ID::LUCK_TURN, "back_stage_luck_turn"}}) {
    Open(act, WheelCfg());
    BsActData d;
    // 25 at 10 a play gives two plays with 5 left over.
    d.mutable_score_wheel()->set_cur_yb_score(25);
    for (const char* who : {"甲", "乙", "丙"}) {
      BsDrawWin* w = d.mutable_score_wheel()->add_record_list();
      w->set_player_name(who);
      w->set_item_id(1001);
      w->set_num(2);
    }
    Data(d, act);
    Shoot(act, name);
  }
}

TEST_F(BackStagePagesShotTest, TheRisingCostWheel) {
  std::string items;
  for (int id : {10001, 10002, 10003, 10004, 10005, 10008, 10010, 1001})
    items += "{awards = {{type = 0, id = " + std::to_string(id) + ", count = 1}}},";
  Open(ID::NEW_LUCK_TURN, Cfg("costNumList = {10, 20, 40}, goldRechargeScoreFactor = 100, goldRechargeFactorScore = "
                              "10, goldConsumeScoreFactor = 200, goldConsumeFactorScore = 5, itemList = {" +
                              items + "}"));
  BsActData d;
  BsNewLuckTurnInfo* i = d.mutable_new_luck_turn()->mutable_info();
  // Neither amount divides evenly by its factor: 950 is nine times 100 plus 50, and 450 is twice
  // 200 plus 50, so a leftover part is present in both.
  i->set_charge_money(950);
  i->set_spend_money(450);
  i->set_used_score(50);
  States(i->mutable_state_t(), {1, 0, 1, 0, 0, 0, 0, 0});
  Data(d, ID::NEW_LUCK_TURN);
  Shoot(ID::NEW_LUCK_TURN, "back_stage_new_luck_turn");
}

TEST_F(BackStagePagesShotTest, TheRepeatChargePages) {
  // Rewards is a single award list here, whereas the second act below takes a list of two such
  // lists; the brace depth differs for that reason.
  Open(ID::REPEAT_CHARGE, Cfg("Gold = 600, LimitCount = 5, Rewards = " + kAwards));
  BsActData rest;
  rest.mutable_rest_time()->set_rest_time(3);
  Data(rest, ID::REPEAT_CHARGE);
  Shoot(ID::REPEAT_CHARGE, "back_stage_repeat_charge");

  Open(ID::NEW_REPEAT_CHARGE,
       Cfg("needRechargeGold = 300, maxRechargeCount = 8, Rewards = {" + kAwards + ", " + kAwards + "}"));
  BsActData counts;
  counts.mutable_new_repeat_charge()->set_own_cnt(3);
  counts.mutable_new_repeat_charge()->set_used_cnt(1);
  Data(counts, ID::NEW_REPEAT_CHARGE);
  Shoot(ID::NEW_REPEAT_CHARGE, "back_stage_new_repeat_charge");
}

TEST_F(BackStagePagesShotTest, TheDayCountPages) {
  for (const auto& [act, name] : std::vector<std::pair<int, std::string>>{
           {ID::DAY_NUM_CHARGE, "back_stage_day_num_charge"}, {ID::DAY_NUM_SPEND, "back_stage_day_num_spend"}}) {
    Open(act, LadderCfg());
    BsActData d;
    d.mutable_day_num()->set_day_num(2);
    d.mutable_day_num()->set_count(500);
    // The states are pushed as given and are not worked out from the day number or the count;
    // change them together if another case is wanted.
    States(d.mutable_day_num()->mutable_state_t(), {2, 1, 0});
    Data(d, act);
    Shoot(act, name);
  }
}

TEST_F(BackStagePagesShotTest, TheSecretShop) {
  Open(ID::SECRET_SHOP,
       Cfg("refreshConsume = {{type = 3, id = 0, count = 20}}, ItemList = {"
           "{id = 1001, count = 2, price = 100, priceType = 3, discprice = 60, discpriceType = 3, buyNumLimit = 2},"
           "{id = 1002, count = 1, price = 50, priceType = 2, discprice = 30, discpriceType = 0},"
           "{id = 1003, count = 1, price = 10, priceType = 3, discprice = 5, discpriceType = 2}}"));
  BsActData d;
  d.mutable_secret_shop()->set_refr_cd(3600);
  // Good 1 has been bought 2 times against its buyNumLimit of 2, so it stands at its limit; the
  // other two have no limit in the config and no purchases.
  for (const auto& [pos, bought] : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 0}}) {
    BsSecretShopItem* e = d.mutable_secret_shop()->add_items_info();
    e->set_pos(pos);
    e->set_buy_num(bought);
  }
  Data(d, ID::SECRET_SHOP);
  Shoot(ID::SECRET_SHOP, "back_stage_secret_shop");
}

TEST_F(BackStagePagesShotTest, ThePaybacksAndTheTreasureBowl) {
  // The stages are listed from the highest down. The 2345 pushed below passes 2000 and 500 but not
  // 5000, so the 0.15 stage is the highest one reached. 0.075 adds a factor that is no whole
  // percent.
  const std::string stages =
      Cfg("Awards = {{desc = '累计5000元宝', rechargeLimitNum = 5000, awardFactor = 0.2},"
          "{desc = '累计2000元宝', rechargeLimitNum = 2000, awardFactor = 0.15},"
          "{desc = '累计500元宝', rechargeLimitNum = 500, awardFactor = 0.075}}");
  for (const auto& [act, name] :
       std::vector<std::pair<int, std::string>>{{ID::ADDUP_SPEND_PAYBACK, "back_stage_addup_spend_payback"},
                                                {ID::ADDUP_CHARGE_PAYBACK, "back_stage_addup_charge_payback"}}) {
    Open(act, stages);
    BsActData d;
    d.mutable_addup_payback()->set_my_money(2345);
    Data(d, act);
    Shoot(act, name);
  }

  Open(ID::MULTI_STAGE_PAYBACK,
       Cfg("Awards = {{desc = '第一次充值', awardFactor = 0.5},"
           "{desc = '第二次充值', awardFactor = 0.3}, {desc = '第三次充值', awardFactor = 0.2}}"));
  BsActData multi;
  multi.mutable_multi_payback()->set_count(1);
  // Stages 1 and 2 get entries and stage 3 gets none, so a stage without pushed data is covered
  // too.
  for (const auto& [pos, state, money] : std::vector<std::tuple<int, int, int>>{{1, 2, 600}, {2, 1, 300}}) {
    BsMultiPaybackStageState* e = multi.mutable_multi_payback()->add_info_list();
    e->set_pos(pos);
    e->set_state(state);
    e->set_money(money);
  }
  Data(multi, ID::MULTI_STAGE_PAYBACK);
  Shoot(ID::MULTI_STAGE_PAYBACK, "back_stage_multi_stage_payback");

  Open(ID::JVBAO_PEN,
       Cfg("maxCount = 3, saveCount = 10, awrads = {{needRechargeGoldNum = 100, costGoldNum = 50},"
           "{needRechargeGoldNum = 500, costGoldNum = 200}, {needRechargeGoldNum = 1000, costGoldNum = 400}}"));
  BsActData bowl;
  // 300 is past the 100 that the first step needs and short of the 500 for the second.
  bowl.mutable_jvbao_pen()->set_charge_money(300);
  bowl.mutable_jvbao_pen()->set_used_cnt(1);
  for (const char* who : {"甲", "乙", "丙"}) {
    BsJvBaoRecord* r = bowl.mutable_jvbao_pen()->add_record_list();
    r->set_player_name(who);
    r->set_cost_money(50);
    r->set_get_money(88);
  }
  Data(bowl, ID::JVBAO_PEN);
  Shoot(ID::JVBAO_PEN, "back_stage_jvbao_pen");
}

TEST_F(BackStagePagesShotTest, TheHappyShoppingCartAndItsWindow) {
  Open(ID::HAPPY_SHOPPING_CART,
       Cfg("limitBuyNum = 3, limitItemNum = 5, discountList = {{num = 2, discount = 0.8}}, ItemList = {"
           "{type = 0, id = 1001, count = 1, costNum = 100, itemIdx = 1},"
           "{type = 0, id = 1002, count = 1, costNum = 200, itemIdx = 2},"
           "{type = 0, id = 1003, count = 1, costNum = 300, itemIdx = 3},"
           "{type = 0, id = 1001, count = 5, costNum = 450, itemIdx = 4}}"));
  BsActData d;
  d.mutable_happy_cart()->set_settled_cnt(1);
  // The cart is filled with itemIdx values, not item ids: goods 1 and 4 are both item 1001 and
  // differ in count and cost. Goods 1 and 3 cost 100 + 300 = 400, and two entries meet num = 2 in
  // discountList, whose 0.8 would make it 320.
  d.mutable_happy_cart()->add_shop_cart_list(1);
  d.mutable_happy_cart()->add_shop_cart_list(3);
  Data(d, ID::HAPPY_SHOPPING_CART);
  Shoot(ID::HAPPY_SHOPPING_CART, "back_stage_happy_shopping_cart");
  // The cart window is shot after the hub is closed and with no further push, so it relies on the
  // cart data sent above.
  ExpectWindowScreenshot(ViewName::HappyShopCart2, 0, "back_stage_shopping_cart_window");
  ViewManager::Instance->Close(ViewName::HappyShopCart2);
  h.Step(3);
}

}  // namespace
