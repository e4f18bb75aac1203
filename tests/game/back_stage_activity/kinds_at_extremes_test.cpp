// Every configured kind's data and result records at each extreme, with its page showing: the
// message sequences fill only the first case of a record's oneof, so the kinds' own cases are
// played here, where their acts are open and configured and their handlers run.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/message_extremes.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// One configuration with every key these kinds read, some in a shape another kind does not expect.
const std::string kAwards = "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}}";
// The same text is given to every act, so a kind finds its own keys among many it does not use.
// Keys are case sensitive: itemList and ItemList are separate lists with different fields. The
// second itemList entry has only an icon and an idx, which also plays an item without a limit or
// award. This string is built from kAwards when the program starts, so kAwards has to stay defined
// above it.
const std::string kCfg =
    "{act_name = 'x', act_desc = 'x', end_time = 4102444800, config = {Gold = {100, 300}, Days = {1, 2}, "
    "Rewards = {" +
    kAwards + ", " + kAwards +
    "}, LimitCount = 5, needRechargeGold = 300, maxRechargeCount = 8, everyPlayCosumeScore = 10, saveCount = 20, "
    "itemList = {{icon = 1001, idx = 1, needGoldNum = 10, limitNum = {{cond = {0, 15}, num = 2}}, award = " +
    kAwards +
    "}, {icon = 1002, idx = 2}}, chargeFactor = 10, spendFactor = 5, "
    "ItemList = {{type = 0, id = 1001, count = 2, price = 100, priceType = 3, discprice = 60, discpriceType = 3, "
    "costNum = 30, itemIdx = 4}}, "
    "refreshConsume = {{type = 3, id = 0, count = 20}}, "
    "Awards = {{desc = 'a', rechargeLimitNum = 500, awardFactor = 0.1}, {desc = 'b', awardFactor = 0.2}}, "
    "maxCount = 3, awrads = {{needRechargeGoldNum = 100, costGoldNum = 50}}, limitBuyNum = 2, limitItemNum = 5, "
    "discountList = {{num = 2, discount = 0.8}}, buyCost = {10, 20}, AwardTime = 36000, dailySpecialItems = " +
    kAwards + ", dailyItems = {" + kAwards + "}, nCount = 10, Money = {6, 30}, needMinValue = 100, " +
    "rechargeGoldNum = 100, exAwards = " + kAwards + ", dailyReward = {" + kAwards + ", " + kAwards +
    "}, giftBagList = {{giftBagType = 1, giftBagName = 'g', giftBagNeedGoldNum = 10, Awards = " + kAwards +
    ", precentBack = {{discount = 1, disCountNum = 5}}}}, everyRechargeNum = 100, circleGridNum = 24, " +
    "maxCircleNum = 2, AwardsList = {{circleList = {0, 1}, awards = {{award = {type = 0, id = 1001, count = 1}, " +
    "idxList = {1, 2}}}}}, " + "normalItemList = {" + kAwards + "}, superItemList = " + kAwards +
    ", everyChoiceCost = 10, costAddStart = 3, "
    "everyChoiceAdd = 5, totalRefreshCost = 50, superRelation = {{result = {1, 2}}}, superAwardCost = 8, "
    "consume = {{{type = 0, id = 0, count = 10}}, {{type = 0, id = 0, count = 90}}}, gold = {10, 30}}}";

// Feeds records filled with extreme values to the kinds' handlers while a window that shows them
// is open. The hub test finds each act's record types in its handler row, and the worship tree
// test names its own because it has a separate window. Nothing is checked about the values shown:
// a pass means that handlers and pages got through every record and that the model is still there.
class BackStageKindsAtExtremesTest : public BackStageTest {};

TEST_F(BackStageKindsAtExtremesTest, EveryKindTakesItsRecordsAtEachExtremeWithItsPageShowing) {
  // A kind is played only if its act is in this list, so a new one has to be added by hand, and
  // any key it needs has to be in the configuration above.
  const int acts[] = {ID::ACCUMULATE_RECHARGE,
                      ID::ACCUMULATE_SPEND,
                      ID::DAILY_CHARGE,
                      ID::DAILY_SPEND,
                      ID::YB_WHEEL,
                      ID::LUCK_TURN,
                      ID::NEW_LUCK_TURN,
                      ID::FESTIVAL_LUCK_TURN,
                      ID::REPEAT_CHARGE,
                      ID::NEW_REPEAT_CHARGE,
                      ID::DAY_NUM_CHARGE,
                      ID::DAY_NUM_SPEND,
                      ID::SECRET_SHOP,
                      ID::ADDUP_SPEND_PAYBACK,
                      ID::ADDUP_CHARGE_PAYBACK,
                      ID::SPRING_ADDUP_CHARGE_PAYBACK,
                      ID::MULTI_STAGE_PAYBACK,
                      ID::JVBAO_PEN,
                      ID::HAPPY_SHOPPING_CART,
                      ID::CUSTOMIZED_GIFT,
                      ID::CONTINUOUS_LOGIN,
                      ID::ADDUP_LOGIN,
                      ID::LUCKY_BUY,
                      ID::TWELVE_YARD_SHOOT,
                      ID::TEN_TIME_EXPLORE_GIVE,
                      ID::TIME_LIMIT_GOODS,
                      ID::TIME_LIMIT_GOODS_2,
                      ID::TIME_LIMIT_ONCE_CHARGE,
                      ID::BUILD_ROCKET,
                      ID::LEGENDRY_REPUTATION,
                      ID::ADDUP_LOGIN_GET_GIFT,
                      ID::ADDUP_LOGIN_GET_GIFT2,
                      ID::GOLDEN_ANTITHETIC,
                      ID::SPEND_SCORE,
                      ID::SPENDSCORE_EXCH_PAYBACK,
                      ID::CONTINUOUS_ADDUP_CHARGE,
                      ID::CHARGE_GIVE_GIFT,
                      ID::CONSUME_GIVE_GIFT,
                      ID::PINGDAN_QIANGGOU,
                      ID::RICH_MAN,
                      ID::DAILY_RECHARGE,
                      ID::DISCOUNT_LIMIT_BUY,
                      ID::DISCOUNT_TREASURE,
                      ID::FESTIVAL_LIMIT_BUY};
  // All acts are opened under cmd id 3, the id that the configurations and the records below also
  // carry.
  std::vector<std::pair<int, int>> open;
  for (int a : acts) open.push_back({a, 3});
  OpenActs(open);
  // Every act is configured before the first page opens, so the hub lists the whole set while each
  // page is being played.
  for (int a : acts) Config(a, 3, kCfg);
  for (int a : acts) {
    // The handler row tells which data and result records the act takes. An act without a row
    // stops the test here instead of being passed over.
    const BsKindRow* set = data->GetActHandlers(a);
    ASSERT_TRUE(set) << a;
    ViewManager::Instance->Open(ViewName::BackStageActivity, a);
    h.Step(3);
    // The extremes follow one another without a reset, so each record lands on the state the
    // previous one left behind.
    for (test_support::Extreme e : test_support::kExtremes) {
      SCOPED_TRACE(std::to_string(a) + " at " + std::string(test_support::ExtremeName(e)));
      // A kind may take only one of the two records; an unset case means there is nothing to
      // build, and that half is skipped.
      if (set->data_kind != BsActData::KIND_NOT_SET) {
        BsActData d;
        // A protobuf oneof case has the same value as its field's number, so the case stored in
        // the row is enough to find the field by reflection.
        const auto* f = BsActData::descriptor()->FindFieldByNumber(set->data_kind);
        ASSERT_TRUE(f);
        // Asking reflection for the mutable submessage also selects that oneof case. Only the
        // submessage is filled with extremes; the act id and cmd id are set to real values so that
        // the record still reaches the open act.
        test_support::FillAtExtreme(*d.GetReflection()->MutableMessage(&d, f), e);
        d.set_act_id(a);
        d.set_cmd_id(3);
        Data(d);
      }
      // The result comes after the data, so its handler runs on a model that already holds the
      // extreme values.
      if (set->result_kind != BsActResult::KIND_NOT_SET) {
        BsActResult r;
        const auto* f = BsActResult::descriptor()->FindFieldByNumber(set->result_kind);
        ASSERT_TRUE(f);
        test_support::FillAtExtreme(*r.GetReflection()->MutableMessage(&r, f), e);
        r.set_act_id(a);
        r.set_cmd_id(3);
        Result(r);
      }
      // Stepping lets the open page redraw from the extreme values, so trouble in the page shows
      // up here and not only in the model.
      h.Step(2);
      ASSERT_TRUE(ctrl->GetData()) << "the model stays";
    }
    // The hub is closed after each act, so the next one is shown by a fresh opening and not by a
    // change of tab.
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
}

TEST_F(BackStageKindsAtExtremesTest, TheWorshipTreeWindowTakesItsRecordsAtEachExtreme) {
  OpenActs({{ID::WORSHIP_TREE, 3}});
  Config(ID::WORSHIP_TREE, 3, kCfg);
  // This act is shown in a window of its own, which is why it is played apart from the hub's list.
  ViewManager::Instance->Open(ViewName::BackStageWorshipTree);
  h.Step(3);
  for (test_support::Extreme e : test_support::kExtremes) {
    SCOPED_TRACE(std::string(test_support::ExtremeName(e)));
    BsActData d;
    // The record's case is written out here because there is only one act to play, so no lookup
    // through the handler row is needed.
    test_support::FillAtExtreme(*d.mutable_worship_tree_info(), e);
    d.set_act_id(ID::WORSHIP_TREE);
    Data(d);
    BsActResult r;
    test_support::FillAtExtreme(*r.mutable_worship_tree(), e);
    r.set_act_id(ID::WORSHIP_TREE);
    Result(r);
    // The wait comes inside the loop, so the shows started by one extreme have ended before the
    // next record arrives.
    h.Advance(2.5);  // the shows run to their ends
    ASSERT_TRUE(ctrl->GetData()) << "the model stays";
  }
}

}  // namespace
