// The hub's and the spring window's treasure-drop grids, group purchases, wish well, convert award, first-charge
// payback, spend-score shop and exchange, add-up plans, give-gift pages and group orders with
// pushed data, the dice board with its chest tip and second-roll panel, and the first-charge
// pop-up, the ticket check, the friends window and the dice purchase window.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_group_order_pages.h"
#include "game/back_stage_activity/back_stage_richman_page.h"
#include "game/back_stage_activity/back_stage_secret_key_page.h"
#include "game/back_stage_activity/back_stage_spend_score_pages.h"
#include "game/society/society_data.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/role/role_data.h"
#include "game/common/view_name.h"
#include "screenshots/back_stage_act_shot_test.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// The caller passes the act's own fields without outer braces, and they are pasted as they stand
// into config = {...}, so one unbalanced brace spoils the whole text. The result ends in "}}", the
// first closing config and the second the act; TheSpringTreasureDropGrid depends on those last two
// characters. RunningActEnd() is evaluated on each call, so tests build this text at run time.
std::string Cfg(const std::string& config) {
  return "{act_name = '活动', act_desc = '活动说明', " + RunningActEnd() + ", config = {" + config + "}}";
}

// Builds 4 rows of 6 cells, with the ids 1001 to 1003 running twice through each row, so columns 2
// and 5, for example, hold equal items. The two treasure-drop tests push cells of the same 4 by 6
// shape, so both sides have to change together.
std::string GridCfg() {
  std::string rows;
  for (int r = 1; r <= 4; ++r) {
    rows += "{";
    for (int id : {1001, 1002, 1003, 1001, 1002, 1003}) rows += "{id = " + std::to_string(id) + ", count = 1},";
    rows += "},";
  }
  return Cfg("CostMoney = 20, RefreshCostMoney = 3, itemList = {" + rows + "}");
}

// Read when a test opens the act, after the clock is known.
std::string GroupCfg() {
  // Three items and three reward tiers, shared by both group purchase acts. The tiers start at 10,
  // 50 and 90 buys, so the 60 that the test pushes passes the first two and falls short of the
  // third, in line with the states from Tiers.
  return Cfg(
      "itemList = {{id = 1001, count = 2, nowPrice = 80, oldPrice = 100}, {id = 1002, count = 1, nowPrice = 5, "
      "oldPrice = 9}, {id = 1003, count = 3, nowPrice = 7, oldPrice = 8}}, Rewards = {"
      "{buyCount = 10, Awards = {{type = 0, id = 1001, count = 1}}}, {buyCount = 50, Awards = {{type = 0, id = 1002, "
      "count = 1}, {type = 0, id = 1003, count = 1}}}, {buyCount = 90, Awards = {{type = 0, id = 1003, count = 2}}}}");
}

class BackStageGamesShotTest : public BackStageActShotTest {
 protected:
  // Appends idx 1 to 3 with states 2, 1 and 0, so one picture covers three different states. It
  // does not clear the field first: a second call on the same message would leave six tiers.
  static void Tiers(google::protobuf::RepeatedPtrField<BsGroupTierState>* out) {
    for (const auto& [idx, state] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 0}}) {
      BsGroupTierState* t = out->Add();
      t->set_idx(idx);
      t->set_state(state);
    }
  }
  // Serves pages of the hub alone. Closing the hub and stepping afterwards lets a test with
  // several acts start the next one with the window shut. A test that still needs the page after
  // its picture calls ExpectWindowScreenshot directly.
  void Shoot(int act, const std::string& name) {
    ExpectWindowScreenshot(ViewName::BackStageActivity, act, name);
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
};

TEST_F(BackStageGamesShotTest, TheTreasureDropGrid) {
  Open(ID::TREASURE_DROP, GridCfg());
  BsActData d;
  BsTreasureDropData* t = d.mutable_treasure_drop();
  t->set_rest_use_time(0);
  t->set_add_one_rest_time(90);
  for (int r = 1; r <= 4; ++r) {
    BsTreasureDropRow* row = t->add_award_pool_info();
    for (int c = 1; c <= 6; ++c) {
      BsTreasureDropCell* cell = row->add_cells();
      cell->set_awar_id(c);
      cell->set_col(c);
      // && binds tighter than || and both come before ?:, so state 1 falls on columns 2 and 5 of
      // row 1 and on column 2 of row 2. That makes 3 marked cells out of 24; the other 21 get 0.
      cell->set_state((r == 1 && (c == 2 || c == 5)) || (r == 2 && c == 2) ? 1 : 0);
    }
  }
  Data(d, ID::TREASURE_DROP);
  Shoot(ID::TREASURE_DROP, "back_stage_treasure_drop");
}

TEST_F(BackStageGamesShotTest, TheSpringTreasureDropGrid) {
  const std::string cfg = GridCfg();
  // GridCfg() ends in "}}". Cutting those two characters reopens config, the three extra fields go
  // in, and the closing "}}}" ends PreActivity, config and the act in turn. If Cfg ever ended
  // differently, this cut would remove the wrong characters.
  Open(ID::TREASURE_DROP2,
       cfg.substr(0, cfg.size() - 2) + ", DefaultCount = 1, PreTime = {600, 1800}, PreActivity = {50, 100}}}");
  // One draw used of three owned; 1100 s to the next.
  BsActData d;
  BsTreasureDropData* t = d.mutable_treasure_drop();
  t->set_rest_use_time(1);
  // 700 lies past the PreTime mark of 600 and short of 1800, and 1800 - 700 gives the 1100 s named
  // above.
  t->set_add_one_rest_time(700);
  // 60 is past the PreActivity mark of 50 but not the one of 100. One draw by DefaultCount, one
  // for the time mark and one for this mark make up the three.
  t->set_active_val(60);
  for (int r = 1; r <= 4; ++r) {
    BsTreasureDropRow* row = t->add_award_pool_info();
    for (int c = 1; c <= 6; ++c) {
      BsTreasureDropCell* cell = row->add_cells();
      cell->set_awar_id(c);
      cell->set_col(c);
      cell->set_state(r == 1 && c == 4 ? 1 : 0);
    }
  }
  Data(d, ID::TREASURE_DROP2);
  ExpectWindowScreenshot(ViewName::SpringFestival, ID::TREASURE_DROP2, "back_stage_spring_treasure_drop");
  ViewManager::Instance->Close(ViewName::SpringFestival);
  h.Step(3);
}

TEST_F(BackStageGamesShotTest, TheGroupPurchases) {
  Open(ID::GROUP_PURCHASE, GroupCfg());
  BsActData g;
  g.mutable_group_purchase()->set_rest_buy_time(3);
  g.mutable_group_purchase()->set_all_server_buy_time(60);
  g.mutable_group_purchase()->set_item_idx(1);
  Tiers(g.mutable_group_purchase()->mutable_awar_info());
  Data(g, ID::GROUP_PURCHASE);
  Shoot(ID::GROUP_PURCHASE, "back_stage_group_purchase");

  Open(ID::SUPER_GROUP_PURCHASE, GroupCfg());
  BsActData s;
  s.mutable_super_group_purchase()->set_all_server_buy_time(60);
  // Keys 1 to 3 match the three itemList entries. Their remaining counts 2, 0 and 1 put a used-up
  // item between two that have some left.
  for (const auto& [key, rest] : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 1}}) {
    BsChosenItem* c = s.mutable_super_group_purchase()->add_chosen_items_data();
    c->set_key(key);
    c->set_rest_buy_time(rest);
  }
  Tiers(s.mutable_super_group_purchase()->mutable_awar_info());
  Data(s, ID::SUPER_GROUP_PURCHASE);
  Shoot(ID::SUPER_GROUP_PURCHASE, "back_stage_super_group_purchase");
}

TEST_F(BackStageGamesShotTest, TheWishWell) {
  Open(ID::WISH_WELL, Cfg("saveCount = 20, maxCount = 10"));
  BsActData d;
  d.mutable_wish_well()->set_already_get_cnt(3);
  d.mutable_wish_well()->set_rest_wish_cnt(2);
  d.mutable_wish_well()->set_add_cnt_rest_time(300);
  for (const char* who : {"甲", "乙", "丙"}) {
    BsDrawWin* w = d.mutable_wish_well()->add_record_list();
    w->set_player_name(who);
    w->set_item_id(1001);
    w->set_num(2);
  }
  Data(d, ID::WISH_WELL);
  Shoot(ID::WISH_WELL, "back_stage_wish_well");
}

TEST_F(BackStageGamesShotTest, TheFirstChargePaybackPageAndPopUp) {
  Open(ID::FIRST_CHARGE_PAYBACK, Cfg("precent = 30"));
  BsActData d;
  d.mutable_first_charge_payback()->set_fetch_state(1);
  Data(d, ID::FIRST_CHARGE_PAYBACK);
  Shoot(ID::FIRST_CHARGE_PAYBACK, "back_stage_first_charge_payback");
  // The hub is shut by now and nothing new is pushed, so the pop-up appears with the fetch_state
  // of 1 set above. It is no act page, hence std::nullopt in place of an act id.
  ExpectWindowScreenshot(ViewName::FirstChargePayback2, std::nullopt, "back_stage_first_charge_payback_popup");
}

TEST_F(BackStageGamesShotTest, TheConvertAward) {
  Open(ID::CONVERT_AWARD,
       Cfg("itemList = {{consumes = {{type = 0, id = 1001, count = 2}, {type = 10, id = 0, count = 50}}, awards = "
           "{{type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 1}}}, {consumes = {{type = 0, id = 1003, "
           "count = 1}}, awards = {{type = 0, id = 1001, count = 3}}}}"));
  BsActData d;
  // The index ties a rest count to its itemList row. Row 1 gets -1 and row 2 gets 3, so a negative
  // count is drawn next to a plain one.
  for (const auto& [idx, rest] : std::vector<std::pair<int, int>>{{1, -1}, {2, 3}}) {
    BsConvertRest* r = d.mutable_convert_award()->add_awar_info();
    r->set_idx(idx);
    r->set_rest_cnt(rest);
  }
  Data(d, ID::CONVERT_AWARD);
  Shoot(ID::CONVERT_AWARD, "back_stage_convert_award");
}

TEST_F(BackStageGamesShotTest, TheSpendScoreShopExchangeAndTicketCheck) {
  Open(ID::SPEND_SCORE,
       Cfg("itemList = {{needScore = 100, limitNum = 3, award = {{type = 0, id = 1001, count = 1}}}, {needScore = 250, "
           "limitNum = 1, award = {{type = 0, id = 1002, count = 2}}}, {needScore = 40, limitNum = 5, award = {{type "
           "= 0, id = 1003, count = 1}}}}"));
  BsActData shop;
  // 320 covers the needScore of the three goods, 100, 250 and 40, taken one at a time, so none is
  // out of reach. The rest counts below equal limitNum for the first two, while the third has 4 of
  // 5 left.
  shop.mutable_spend_score()->set_value(320);
  for (const auto& [pos, rest] : std::vector<std::pair<int, int>>{{1, 3}, {2, 1}, {3, 4}}) {
    BsSpendScoreGoods* g = shop.mutable_spend_score()->add_awar_info();
    g->set_pos(pos);
    g->set_rest_cnt(rest);
  }
  Data(shop, ID::SPEND_SCORE);
  Shoot(ID::SPEND_SCORE, "back_stage_spend_score");

  Open(ID::SPENDSCORE_EXCH_PAYBACK,
       Cfg("itemList = {{awardId = 1, needScore = 100, limitNum = 2, rateId = 1}, {awardId = 2, needScore = 300, "
           "limitNum = 1, rateId = 2}}, Awards = {{needRechargeGold = 100, precentBack = {{rateId = 1, backRate = "
           "20}}}, {needRechargeGold = 500, precentBack = {{rateId = 1, backRate = 30}, {rateId = 2, backRate = "
           "50}}}}"));
  BsActData ex;
  ex.mutable_spendscore_exch()->set_spendscore(260);
  // item_info and payback_info carry no index, so the order of the add calls is what links a value
  // to its config row: 2 goes with the first item and 0 with the second.
  ex.mutable_spendscore_exch()->add_item_info(2);
  ex.mutable_spendscore_exch()->add_item_info(0);
  // The nested nums follow the shape of the config: the 100 tier lists one rate and gets one
  // number, the 500 tier lists two rates and gets 0 and 2. Keep the lengths in step when a rate is
  // added.
  ex.mutable_spendscore_exch()->add_payback_info()->add_nums(1);
  BsPaybackTickets* t = ex.mutable_spendscore_exch()->add_payback_info();
  t->add_nums(0);
  t->add_nums(2);
  Data(ex, ID::SPENDSCORE_EXCH_PAYBACK);
  // Shoot does not fit here because it would close the hub, and the page is fetched from the hub's
  // view right after this picture.
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::SPENDSCORE_EXCH_PAYBACK, "back_stage_spendscore_exchange");
  auto* page = dynamic_cast<BackStageActSpendscoreExchPaybackPage*>(
      BackStageActivityCtrl::Instance->GetView()->GetPage(ID::SPENDSCORE_EXCH_PAYBACK));
  ASSERT_TRUE(page);
  page->OnCheck();
  h.Step(3);
  ExpectWindowScreenshot(ViewName::SpendscoreExchCheck2, std::nullopt, "back_stage_spendscore_exch_check");
  ViewManager::Instance->Close(ViewName::SpendscoreExchCheck2);
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
}

TEST_F(BackStageGamesShotTest, TheAddUpPlans) {
  std::string days;
  for (int i = 1; i <= 4; ++i)
    days += "{dailyRechargeNum = " + std::to_string(i * 100) +
            ", awards = {{type = 0, id = 1001, count = 1}, {type = 0, "
            "id = 1002, count = 2}}},";
  Open(ID::CONTINUOUS_ADDUP_CHARGE,
       Cfg("Awards = {" + days + "}, exAwards = {{type = 0, id = 1003, count = 1}, {type = 0, id = 1001, count = 5}}"));
  BsActData d;
  d.mutable_conti_addup()->set_day(3);
  d.mutable_conti_addup()->set_extr_state(0);
  int pos = 0;
  // Set against the daily targets 100, 200, 300 and 400, the money reads 120 and 260 for two days
  // met, 80 for one begun and 0 for one untouched; the states 2, 1, 0 and 0 agree with that. pos
  // is raised before use, so the entries are numbered 1 to 4.
  for (const auto& [state, money] : std::vector<std::pair<int, int>>{{2, 120}, {1, 260}, {0, 80}, {0, 0}}) {
    BsContiAddupDay* e = d.mutable_conti_addup()->add_awar_info();
    e->set_pos(++pos);
    e->set_state(state);
    e->set_money(money);
  }
  Data(d, ID::CONTINUOUS_ADDUP_CHARGE);
  Shoot(ID::CONTINUOUS_ADDUP_CHARGE, "back_stage_conti_addup_charge");
}

TEST_F(BackStageGamesShotTest, TheNewAddUpPlanInTheSpringWindow) {
  std::string plans;
  for (int p = 1; p <= 2; ++p)
    plans += "{Gold = " + std::to_string(p * 300) +
             ", Awards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 2}}, {{type = 0, id = "
             "1003, count = 1}}}},";
  Open(ID::CONTINUOUS_ADDUP_CHARGE_NEW, Cfg("Rewards = {" + plans + "}"));
  BsActData d;
  d.mutable_new_conti_addup()->set_money(120);
  // An entry is pushed for plan 1 alone, so plan 2 exists in the config without one. The three
  // states pair up with the three award lists, and the 120 is short of both Gold amounts, 300 and
  // 600.
  BsNewContiAddupPlan* plan = d.mutable_new_conti_addup()->add_info_list();
  plan->set_pos(1);
  plan->set_day(1);
  int pos = 0;
  for (int state : {2, 0, 0}) {
    BsPosState* s = plan->add_state_t();
    s->set_pos(++pos);
    s->set_state(state);
  }
  Data(d, ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  ExpectWindowScreenshot(ViewName::SpringFestival, ID::CONTINUOUS_ADDUP_CHARGE_NEW,
                         "back_stage_spring_conti_addup_new");
  ViewManager::Instance->Close(ViewName::SpringFestival);
  h.Step(3);
}

TEST_F(BackStageGamesShotTest, TheGiveGiftPages) {
  std::string rows;
  for (int d = 1; d <= 3; ++d)
    rows += "{{type = 0, id = 1003, count = 1, is_special = 1}, {type = 0, id = 1001, count = " + std::to_string(d) +
            "}, {type = 0, id = 1002, count = 1}},";
  // Both acts are fed the same config fields and the same give_gift values, so the two pictures
  // differ by act alone. The message is declared inside the loop and starts empty on each pass;
  // otherwise the fetch states would pile up to six.
  for (const auto& [act, name] :
       std::vector<std::pair<int, std::string>>{{ID::CHARGE_GIVE_GIFT, "back_stage_charge_give_gift"},
                                                {ID::CONSUME_GIVE_GIFT, "back_stage_consume_give_gift"}}) {
    Open(act, Cfg("rechargeGoldNum = 680, dailyReward = {" + rows + "}"));
    BsActData d;
    d.mutable_give_gift()->set_my_money(300);
    d.mutable_give_gift()->set_opened_day(2);
    d.mutable_give_gift()->set_standard_flag(1);
    int pos = 0;
    for (int state : {2, 1, 0}) {
      BsPosState* s = d.mutable_give_gift()->add_fetch_state_t();
      s->set_pos(++pos);
      s->set_state(state);
    }
    Data(d, act);
    Shoot(act, name);
  }
}

TEST_F(BackStageGamesShotTest, TheGroupOrdersAndTheFriendsWindow) {
  Open(ID::PINGDAN_QIANGGOU,
       Cfg("giftBagList = {{giftBagType = 1, giftBagName = '超值礼包', giftBagNeedGoldNum = 600, Awards = {{type = 0, "
           "id = 1001, count = 1}, {type = 0, id = 1002, count = 2}}, precentBack = {{discount = 9, disCountNum = "
           "60}, {discount = 8, disCountNum = 120}}}, {giftBagType = 2, giftBagName = '豪华礼包', giftBagNeedGoldNum = "
           "980, Awards = {{type = 0, id = 1003, count = 1}}}}"));
  const std::int64_t self = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  BsActData d;
  // operator[] on the protobuf map creates the entry for key 1, the giftBagType of the first bag;
  // bag 2 gets no order. The reference points into the message, so it has to be filled before Data
  // is called.
  BsPinDanOrder& o = (*d.mutable_pin_dan()->mutable_cur_din_dan_list())[1];
  o.set_dindan_id(77);
  o.set_beginner("我");
  for (const auto& [id, name, beginner] :
       std::vector<std::tuple<std::int64_t, std::string, int>>{{self, "我", 1}, {6001, "朋友甲", 0}}) {
    BsPinDanMember* m = o.add_info_list();
    m->set_role_id(id);
    m->set_player_name(name);
    m->set_sex(1);
    m->set_is_beginner(beginner);
  }
  Data(d, ID::PINGDAN_QIANGGOU);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::PINGDAN_QIANGGOU, "back_stage_pindan_qianggou");
  auto* page = dynamic_cast<BackStagePinDanQiangGouPage*>(
      BackStageActivityCtrl::Instance->GetView()->GetPage(ID::PINGDAN_QIANGGOU));
  ASSERT_TRUE(page && page->GetCurList());
  auto* cell = dynamic_cast<BackStagePinDanRender*>(page->GetCurList()->GetItemAt(1));
  ASSERT_TRUE(cell);
  // The friends are set before OnInvite so that the window has rows to show. 6001 already belongs
  // to the order and 6002 does not, which puts both cases in the list.
  SocietyData::Instance->SetFriendList({{6001, "朋友甲", 1, 1, 30}, {6002, "朋友乙", 0, 2, 40}});
  cell->OnInvite();
  h.Step(3);
  ExpectWindowScreenshot(ViewName::FriendPinDan2, std::nullopt, "back_stage_friend_pindan");
  ViewManager::Instance->Close(ViewName::FriendPinDan2);
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
}

TEST_F(BackStageGamesShotTest, TheSecretKeyTreasureAndItsSecretAwards) {
  const std::string award = "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}}";
  std::string lines;
  for (int i = 0; i < 16; ++i) lines += "{awards = " + award + "},";
  Open(ID::SECRET_KEY_TREASURE, Cfg("firstBuyCountCost = 100, preCountAddCost = 50, ChoiceNumCostScore = 30, "
                                    "eventList = {{eventType = 1, eventNum = 50}, {eventType = 2, eventNum = 1000}}, "
                                    "lineList = {" +
                                    lines + "}, exLineAwards = {{lineNum = 2, awards = " + award +
                                    "}, {lineNum = 5, awards = {{type = 0, id = 1003, count = 1}}}}"));
  BsActData d;
  BsSecretKeyData* k = d.mutable_secret_key();
  k->set_get_cnt(5);
  k->set_used_cnt(2);
  k->set_rest_score(90);
  k->set_cost_money(1200);
  // Five numbers, to agree with the get_cnt of 5 above; add or drop one and the count must follow.
  for (int n : {3, 9, 17, 25, 33}) k->add_got_number_info()->set_pos(n);
  BsPosState* line = k->add_line_award_info();
  line->set_pos(1);
  line->set_state(1);
  // The page fills itself when data arrives while it shows.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::SECRET_KEY_TREASURE));
  h.Step(5);
  Data(d, ID::SECRET_KEY_TREASURE);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::SECRET_KEY_TREASURE, "back_stage_secret_key");
  auto* page = dynamic_cast<BackStageActSecretKeyTreasure*>(
      BackStageActivityCtrl::Instance->GetView()->GetPage(ID::SECRET_KEY_TREASURE));
  ASSERT_TRUE(page);
  // The second argument picks the small window: 2 is shot as the awards and 1 as the events. The
  // test goes from one to the other without a call to hide the first.
  page->SetSmallWndsVisible(true, 2);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::SECRET_KEY_TREASURE, "back_stage_secret_key_awards");
  page->SetSmallWndsVisible(true, 1);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::SECRET_KEY_TREASURE, "back_stage_secret_key_events");
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
}

TEST_F(BackStageGamesShotTest, TheDiceBoardItsChestTipItsSecondRollAndTheDicePurchase) {
  // The three idxList rows split the 24 squares by remainder: 1, 4 up to 22, then 2, 5 up to 23,
  // then 3, 6 up to 24. That is eight squares a row, with none missing and none named twice.
  Open(ID::RICH_MAN,
       Cfg("everyRechargeNum = 100, buyOneCost = 20, circleGridNum = 24, maxCircleNum = 2, AwardsList = {"
           "{circleList = {0, 1, 2}, awards = {{award = {type = 0, id = 1001, count = 1}, idxList = {1, 4, 7, 10, 13, "
           "16, 19, 22}}, {award = {type = 0, id = 1002, count = 2}, idxList = {2, 5, 8, 11, 14, 17, 20, 23}}, "
           "{award = {type = 0, id = 1003, count = 3}, idxList = {3, 6, 9, 12, 15, 18, 21, 24}}}}}, CircleAward = {"
           "{needCircle = 1, awards = {{type = 0, id = 1001, count = 2}}}, {needCircle = 2, awards = {{type = 0, id = "
           "1002, count = 2}, {type = 0, id = 1003, count = 1}}}, {needCircle = 3, awards = {{type = 0, id = 1003, "
           "count = 2}}}, {needCircle = 4, awards = {{type = 0, id = 1001, count = 5}}}, {needCircle = 5, awards = "
           "{{type = 0, id = 1002, count = 5}}}}"));
  BsActData d;
  BsRichManData* r = d.mutable_rich_man();
  r->set_charge_money(350);
  r->set_buy_cnt(1);
  r->set_used_cnt(2);
  r->set_circle(1);
  r->set_pos(7);
  // Five states in the order of the five CircleAward rows, needCircle 1 to 5; there is no index
  // field, so position alone links them.
  for (int s : {2, 0, 1, 0, 0}) r->add_circle_awards_state(s);
  Data(d, ID::RICH_MAN);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::RICH_MAN, "back_stage_rich_man");
  auto* page = dynamic_cast<BackStageRichmanPage*>(BackStageActivityCtrl::Instance->GetView()->GetPage(ID::RICH_MAN));
  ASSERT_TRUE(page);
  page->GetRewardLapByType(2);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::RICH_MAN, "back_stage_rich_man_chest_tip");
  SCIssueBackStageActivity m;
  m.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_HANDLE);
  BsActResult* res = m.mutable_act_op_result_list();
  res->set_act_id(ID::RICH_MAN);
  res->set_cmd_id(3);
  BsRichManResult* roll = res->mutable_rich_man();
  roll->set_oper_type(5);
  roll->set_used_cnt(3);
  roll->set_circle(2);
  roll->set_pos(3);
  // Nine cells: 8 to 14 in circle 1, starting just after the pos of 7 pushed earlier, then 1 and 2
  // in circle 2. The list thus runs over a change of circle.
  for (const auto& [circle, pos] :
       std::vector<std::pair<int, int>>{{1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {2, 1}, {2, 2}}) {
    BsRichManCell* c = roll->add_get_award_list();
    c->set_circle(circle);
    c->set_pos(pos);
  }
  // No page method is called between this push and the picture, so the panel has to come up from
  // the answer itself.
  Push(m);
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::RICH_MAN, "back_stage_rich_man_second_roll");
  page->BuyDiceNum();
  h.Step(3);
  ExpectWindowScreenshot(ViewName::QuickBuyRichMan, std::nullopt, "back_stage_quick_buy_rich_man");
  ViewManager::Instance->Close(ViewName::QuickBuyRichMan);
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
}

}  // namespace
