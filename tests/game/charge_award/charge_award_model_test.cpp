// The charge-welfare model on the in-game client: the states from their messages, the red dots
// and the invitation tip, the entry and 648 rules, the attribute reactions and the login and
// day-change queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "charge_award.pb.h"
#include "charge_first.pb.h"
#include "game/charge/charge_first_data.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

// Feeds the charge-welfare model server messages and role attributes, then reads back the stored
// states, the red dots, the tip icon and the ids of the messages sent. The builders make the
// messages, and the fixture's Push and SetAttr each run one step, so that reactions have happened
// before a test looks. The dot tests for the welfare window start from AllClaimed and reopen a
// single award, which leaves one rule to decide the result. Where a test must prove that an
// attribute change triggers a re-evaluation, it writes the data singletons directly, with no
// message, and then changes the attribute.
SCChargeAwardData Awards(const std::map<int, int>& states) {
  SCChargeAwardData msg;
  for (const auto& [index, state] : states) {
    ChargeAwardRecord* r = msg.add_charge_data();
    r->set_index(index);
    r->set_is_reward(state);
  }
  return msg;
}

// Holds today's recharge and the number of recharge days. The lifetime total is not part of this
// message; the tests set it through ACTOR_DRAW_GOLD_COUNT.
SCRoleChargeInfo Counters(std::int64_t today, int days) {
  SCRoleChargeInfo msg;
  msg.set_charge_gold_today(today);
  msg.set_charge_day(days);
  return msg;
}

// State 0 is not bought, 1 is bought and claimable, 2 is claimed. The money switch defaults to 1,
// so tests that look at the state alone can leave it out.
SC648GiftStateBack Gift648(int state, int money = 1) {
  SC648GiftStateBack msg;
  msg.set_state(state);
  msg.set_moneystate(money);
  return msg;
}

class ChargeAwardModelTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  void TearDown() override {
    // The flag is global and one test raises it, so it is lowered here even when that test stops
    // early on a failed assertion.
    Globals().IS_AUDIT_VERSION = false;
    InGameTest::TearDown();
  }
  ChargeAwardData& Data() { return *ChargeAwardData::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Writes the attribute straight into RoleData, as no server message is involved. The step
  // afterwards lets the listeners react before the test reads anything.
  void SetAttr(int key, std::int64_t value) {
    RoleData::Instance->SetAttr(key, value);
    h.Step();
  }
  int Dot(std::string_view name) { return RemindManager::Instance->GetRemind(name); }
  // A tip icon that does not exist counts as no tip, just like a hidden one.
  bool Tip() {
    MainUiIcon* icon = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::CHARGEAWARD);
    return icon && icon->IsVisible();
  }
  // Every day and cumulative award claimed, so one rule at a time decides.
  void AllClaimed() {
    // For these awards 1 means claimed and 0 means open, unlike the 648 gift, where 1 is claimable
    // and 2 is claimed.
    Push(Awards({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    std::map<int, int> taken;
    for (int i = 1; i <= 7; ++i) taken[i] = 1;
    // The cumulative entries are set directly, without a message, so a test still has to push
    // something or change an attribute before it reads a dot.
    ChargeFirstData::Instance->SetTotalChargeRewards(taken);
  }
};

TEST_F(ChargeAwardModelTest, TodaysRechargeOfFiveThousandOpensTheDailyGift) {
  AllClaimed();
  // Reopens index 0, the daily gift, and leaves the five others claimed.
  Push(Awards({{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  // Crosses the threshold in both directions: 5000 lights the dot and the tip, and the second 4999
  // must put both out again.
  for (std::int64_t today : {4999, 5000, 4999}) {
    Push(Counters(today, 0));
    EXPECT_EQ(Dot(RemindName::ChargeAwardView), today >= 5000 ? 1 : 0) << today;
    EXPECT_EQ(Tip(), today >= 5000) << today;
    if (today >= 5000) {
      // The pair holds the count first and the sub-page to open second; the daily gift leads to
      // sub-page 1.
      EXPECT_EQ(ChargeAwardCtrl::ChargeAwardRemind().second, 1);
    }
  }
}

TEST_F(ChargeAwardModelTest, ChargeDaysLightTheDotOnlyForAReachedUnclaimedAward) {
  AllClaimed();
  Push(Awards({{0, 1}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));  // the seven-day award open
  // Six days is one short of the seven-day award. Today's recharge stays at 0, so the daily rule
  // cannot light the dot instead.
  Push(Counters(0, 6));
  EXPECT_EQ(Dot(RemindName::ChargeAwardView), 0);
  Push(Counters(0, 7));
  EXPECT_EQ(Dot(RemindName::ChargeAwardView), 1);
  EXPECT_EQ(ChargeAwardCtrl::ChargeAwardRemind().second, 1);
}

TEST_F(ChargeAwardModelTest, CumulativeAwardsAboveTheFirstChargeTiersLightSubPageTwo) {
  AllClaimed();
  ChargeFirstData::Instance->SetTotalChargeRewards({{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
  // The huge total rules out a missed threshold as the reason for a dark dot: entries 1 to 3 are
  // open here, and just their exclusion keeps it off. The attribute change also triggers the
  // evaluation.
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 999999999);
  EXPECT_EQ(Dot(RemindName::ChargeAwardView), 0) << "the first-charge tiers never count";
  ChargeFirstData::Instance->SetTotalChargeRewards({{4, 0}, {5, 1}, {6, 1}, {7, 1}});
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 59999);  // entry 4 needs 60000
  EXPECT_EQ(Dot(RemindName::ChargeAwardView), 0);
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 60000);
  EXPECT_EQ(Dot(RemindName::ChargeAwardView), 1);
  // Compares the whole pair: one award waiting, on sub-page 2, where the cumulative awards are.
  EXPECT_EQ(ChargeAwardCtrl::ChargeAwardRemind(), (std::pair<int, int>{1, 2}));
}

TEST_F(ChargeAwardModelTest, The648DotNeedsARechargeAndABoughtGift) {
  Push(Gift648(1));
  EXPECT_EQ(Dot(RemindName::Gift648View), 0) << "lifetime 0";
  // No second gift message is sent, so the dot must follow from the change in the lifetime total
  // alone.
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100);
  EXPECT_EQ(Dot(RemindName::Gift648View), 1);
  Push(Gift648(2));
  EXPECT_EQ(Dot(RemindName::Gift648View), 0);
}

TEST_F(ChargeAwardModelTest, TheEntryShowsOnceThe648GiftIsClaimedAndThe648IconUntilThen) {
  test_support::RaiseRoleForEveryEntry();  // "gift648" open
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100);
  // 7 is a state with no meaning of its own. It must behave like "not claimed": the entry stays
  // hidden and the 648 icon stays.
  for (int state : {0, 1, 2, 7}) {
    Push(Gift648(state));
    EXPECT_EQ(Data().IsShowEntryIcon(), state == 2) << state;
    // The open rule for each window must agree with the model's own answer, so both are checked
    // for the same state.
    EXPECT_EQ(FunOpenRules::Check(ViewName::ChargeAwardView), state == 2) << state;
    EXPECT_EQ(ChargeAwardCtrl::Instance->IsShow648GiftBtn(), state != 2) << state;
    EXPECT_EQ(FunOpenRules::Check(ViewName::Gift648View), state != 2) << state;
  }
  // The entry needs both conditions. The gift is claimed here, but a lifetime total of 0 still
  // hides it.
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 0);
  Push(Gift648(2));
  EXPECT_FALSE(Data().IsShowEntryIcon()) << "never recharged";
}

TEST_F(ChargeAwardModelTest, TheStoreReviewBuildLeavesTheTipAtOneAndRemovesItAtZero) {
  AllClaimed();
  Push(Awards({{0, 0}}));
  Push(Counters(5000, 0));
  // The tip has to be up before the flag is raised, because no tip is added afterwards and the
  // next checks would have nothing to keep or remove.
  ASSERT_TRUE(Tip());
  Globals().IS_AUDIT_VERSION = true;
  // Changing 5000 to 6000 forces another evaluation while the count stays 1.
  Push(Counters(6000, 0));
  EXPECT_TRUE(Tip()) << "count 1 leaves it";
  Push(Awards({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  EXPECT_FALSE(Tip()) << "count 0 removes it";
  // Today's recharge is still 6000, so reopening the daily gift brings the count back to 1, yet
  // the tip must stay away.
  Push(Awards({{0, 0}}));
  EXPECT_FALSE(Tip()) << "count 1 adds nothing";
}

TEST_F(ChargeAwardModelTest, TheFirstRechargeReLaysTheIcons) {
  MainUiIconbar& bar = *MainuiCtrl::Instance->GetView()->GetIconbar();
  const FunIconCfg* cfg = bar.GetIconCfgByViewName(ViewName::ChargeAwardView);
  ASSERT_TRUE(cfg);
  const std::string area = cfg->area;
  auto count = [&bar, &area] {
    auto it = bar.GetLayoutCounts().find(area);
    // An area that has not been laid out yet has no entry in the map and counts as 0.
    return it == bar.GetLayoutCounts().end() ? 0 : it->second;
  };
  // Other features lay the same area out on every recharge: the first recharge lays it out more
  // often than the later ones, which all add the same.
  auto rise = [&](std::int64_t lifetime) {
    // Lets layouts still pending from earlier work finish first, so they do not fall into the
    // measured difference.
    h.Step(2);
    const int before = count();
    SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, lifetime);
    h.Step();
    return count() - before;
  };
  // The three calls depend on their order: the total must go from 0 to 100 first, since leaving 0
  // is what makes a recharge the first one.
  const int first = rise(100);
  const int second = rise(200);
  const int third = rise(300);
  EXPECT_GT(first, second) << "the first recharge";
  EXPECT_EQ(second, third) << "no later one";
}

TEST_F(ChargeAwardModelTest, ACardRechargeFloatsItsDiamondsThenReEvaluatesBothDots) {
  AllClaimed();
  SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100);
  // Both messages are evaluated while nothing is due, which gives two dark dots as the starting
  // point.
  Push(Gift648(0));
  Push(Awards({{0, 0}}));
  ASSERT_EQ(Dot(RemindName::Gift648View), 0);
  ASSERT_EQ(Dot(RemindName::ChargeAwardView), 0);
  // Changed without a message: only a re-evaluation shows them.
  Data().SetGift648State(1, 1);
  RoleData::Instance->charge_gold_today = 5000;
  auto labels = [] {
    std::vector<std::string> out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetLabelTexts()) out.push_back(test_support::RichPlain(t));
    return out;
  };
  // Counts the labels already floating, so the test checks for exactly one new one rather than an
  // empty screen.
  const std::size_t before = labels().size();
  SetAttr(OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT, 300);
  ASSERT_EQ(labels().size(), before + 1);
  EXPECT_NE(labels().back().find("300"), std::string::npos) << labels().back();
  EXPECT_EQ(Dot(RemindName::Gift648View), 1);
  EXPECT_EQ(Dot(RemindName::ChargeAwardView), 1);
  // From 300 down to 250 the difference is negative, so no label may appear.
  SetAttr(OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT, 250);
  EXPECT_EQ(labels().size(), before + 1) << "a fall floats nothing";
  RoleData::Instance->charge_gold_today = 0;
}

TEST_F(ChargeAwardModelTest, ReachingLevelSixtyReEvaluatesTheWelfareDot) {
  AllClaimed();
  // 59 to 60 reaches the level and must re-evaluate; 60 to 61 starts at the level already and must
  // not.
  struct Case {
    std::int64_t from, to;
    bool evaluated;
  } cases[] = {{59, 60, true}, {60, 61, false}};
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.from);
    RoleData::Instance->charge_gold_today = 0;
    // The counter is zeroed before this message. In the second case the dot is still lit from the
    // first, and this evaluation puts it out.
    Push(Awards({{0, 0}}));  // evaluated: nothing yet
    ASSERT_EQ(Dot(RemindName::ChargeAwardView), 0);
    RoleData::Instance->charge_gold_today = 5000;  // no message: only a re-evaluation shows it
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.to);
    EXPECT_EQ(Dot(RemindName::ChargeAwardView), c.evaluated ? 1 : 0) << c.from << "->" << c.to;
  }
  RoleData::Instance->charge_gold_today = 0;
}

TEST_F(ChargeAwardModelTest, LoginSendsFourQueriesInOrderAndTheDayChangeThreeWithoutThe648) {
  const int info = ProtocolPool::Instance->Register<CSGetChargeAwardInfo>();
  const int gift = ProtocolPool::Instance->Register<CSGte648GiftStateReq>();
  const int discount = ProtocolPool::Instance->Register<CSDiscountGiftOpReq>();
  const int dbl = ProtocolPool::Instance->Register<CSDailyDoubleOpReq>();
  // Keeps the four ids under test in the order they were sent and drops those of other features,
  // which share the same log.
  auto ours = [&] {
    std::vector<int> seen;
    for (int id : h.SentIds())
      if (id == info || id == gift || id == discount || id == dbl) seen.push_back(id);
    return seen;
  };
  // The login has already happened during set-up, so its queries are in the log before the test
  // does anything.
  EXPECT_EQ(ours(), (std::vector<int>{info, gift, discount, dbl}));
  EXPECT_EQ(h.Sent<CSGte648GiftStateReq>()[0].type(), 0);
  EXPECT_EQ(h.Sent<CSDiscountGiftOpReq>()[0].op_type(), 0);
  EXPECT_EQ(h.Sent<CSDiscountGiftOpReq>()[0].giftbag_idx(), 1);
  EXPECT_EQ(h.Sent<CSDailyDoubleOpReq>()[0].op_type(), 0);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step();
  // The log is not cleared in between: the four login queries come first, then the three of the
  // new day, without the 648 one.
  EXPECT_EQ(ours(), (std::vector<int>{info, gift, discount, dbl, info, discount, dbl}));
}

TEST_F(ChargeAwardModelTest, DiscountAndDailyDoubleStatesAndTheirDots) {
  SCDiscountGiftDataBack discount;
  discount.set_can_buy_giftbag_idx(2);
  for (int s : {1, 0, 0, 1, 1}) discount.add_giftbag_data_list(s);  // two past the gifts
  Push(discount);
  EXPECT_EQ(Data().GetDiscountGiftCanBuyIdx(), 2);
  EXPECT_EQ(Data().GetDiscountGiftData().size(), 3u);
  EXPECT_EQ(Data().GetDiscountGiftState(1), 1);
  // Gift 1 in state 1 is bought but not claimed, and that is what lights the dot.
  EXPECT_EQ(Dot(RemindName::DiscountGiftView), 1);
  SCDailyDoubleDataBack dbl;
  dbl.set_giftbag_idx(2);
  dbl.set_state(1);
  Push(dbl);
  EXPECT_EQ(Data().GetDailyDoubleGiftBagIdx(), 2);
  EXPECT_EQ(Dot(RemindName::DailyDoubleGiftView), 1);
  // State 2 is claimed, so the same grade no longer asks for attention.
  dbl.set_state(2);
  Push(dbl);
  EXPECT_EQ(Dot(RemindName::DailyDoubleGiftView), 0);
  // An award number no table row has is kept with its state, not dropped.
  Push(Awards({{0, 1}, {99, 2}}));
  EXPECT_EQ(Data().GetGiftState(99), 2) << "stored as sent";
  EXPECT_EQ(Data().GetGiftData(), (std::map<int, int>{{0, 1}, {99, 2}}));
}

}  // namespace
