// The invest plan's least model on the in-game client: its state from the message, the rule
// that shows tab 3 of the welfare window, the red dot and the requests.
#include <gtest/gtest.h>

#include <vector>

#include "charge_first.pb.h"
#include "core/login_event_type.h"
#include "game/events/other_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/investplan/invest_plan_ctrl.h"
#include "game/investplan/invest_plan_data.h"
#include "game/investplan/invest_plan_event.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "investplan.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// Drives the plan's model with pushed messages, role attributes and events, and checks what it
// reports: buy state, whether its entry shows, the red dot and the requests sent. The three lists
// in a message hold one state per award, entry 0 for index 1, and 2 means fetched. The dot is read
// in two ways: the reminder manager holds the value of the last evaluation, which needs a trigger
// and a step to change, while CheckTips works it out at the moment of the call.
SCGetInvestPlanGiftResp Plan(int state, int buy_day, const std::vector<int>& days, const std::vector<int>& vips,
                             const std::vector<int>& powers) {
  SCGetInvestPlanGiftResp msg;
  msg.set_state(state);
  msg.set_buyday(buy_day);
  for (int s : days) msg.add_daygift(s);
  for (int s : vips) msg.add_vipgift(s);
  for (int s : powers) msg.add_fightgift(s);
  return msg;
}

class InvestPlanTest : public InGameTest {
 protected:
  InvestPlanData& Data() { return *InvestPlanData::Instance; }
  // The step after the message lets the reminders run, so a check right after Push sees the new
  // dot.
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // One tier with a fetched first day is enough for the plan to count the first charge as made.
  void FirstCharged() {
    SCFirstChargeRewardDataBack tiers;
    FirstChargeTier* t = tiers.add_get_reward_list();
    t->set_tier(1);
    for (int d : {2, 0, 0}) t->add_day_states(d);
    Push(tiers);
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::InvestPlan); }
  // A list need not cover the whole table: entries that were not sent do not hold the tab open, so
  // three power states of 2 are enough for "everything fetched".
  const std::vector<int> kAll7 = std::vector<int>(7, 2);
  const std::vector<int> kAll3 = std::vector<int>(3, 2);
};

TEST_F(InvestPlanTest, LoginQueriesAndTheSendersCarryTheirFields) {
  // The fixture has already logged in when the body starts, so the query is there before either
  // sender is called.
  const std::vector<CSGetInvestPlanReq> login = h.Sent<CSGetInvestPlanReq>();
  ASSERT_EQ(login.size(), 1u);
  EXPECT_EQ(login[0].type(), 0);
  InvestPlanCtrl::Instance->SendGetInvestPlanData(1);
  // Type and index differ, so swapped arguments would show up below.
  InvestPlanCtrl::Instance->SendGetInvestPlanGift(2, 3);
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().back().type(), 1);
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().type(), 2);
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().index(), 3);
}

TEST_F(InvestPlanTest, TheTabShowsAfterTheFirstChargeUntilEveryAwardIsFetched) {
  int changes = 0;
  auto handle = GlobalEventSystem::Bind(InvestPlanEvent::InvestPlanDataChange, [&changes] { ++changes; });
  EXPECT_EQ(Data().GetBuyState(), 0);
  // The plan's entry is unlocked by the same rule.
  auto entry = [] { return ViewManager::Instance->CanShowUi(ViewName::InvestPlan); };
  EXPECT_FALSE(Data().GetInvestplanIconOpen()) << "no first charge";
  EXPECT_FALSE(entry()) << "no first charge";
  FirstCharged();
  EXPECT_TRUE(Data().GetInvestplanIconOpen()) << "not bought";
  EXPECT_TRUE(entry()) << "not bought";
  // Both answers carry state 1, so only the lists decide: all 2 closes the tab, and the single 0
  // in the second answer opens it again.
  Push(Plan(1, 1, kAll7, kAll7, kAll3));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Data().GetBuyState(), 1);
  EXPECT_FALSE(Data().GetInvestplanIconOpen()) << "everything fetched";
  EXPECT_FALSE(entry()) << "everything fetched";
  Push(Plan(1, 1, kAll7, kAll7, {2, 2, 0}));
  EXPECT_TRUE(Data().GetInvestplanIconOpen()) << "a power award left";
  // The handler holds a reference to the local counter, so it must be unbound before the function
  // returns.
  GlobalEventSystem::UnBind(handle);
}

TEST_F(InvestPlanTest, TheDotCountsDaysSincePurchaseVipAndPower) {
  OtherData::Instance->open_server_day = 3;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 0);
  Push(Plan(0, 0, {}, {}, {}));
  EXPECT_EQ(Dot(), 0) << "not bought";
  // Bought on day 2: days 1 and 2 of the plan are due on day 3.
  Push(Plan(1, 2, {2, 0, 0, 0, 0, 0, 0}, kAll7, kAll3));
  // The VIP and power lists are all fetched, so this 1 can come only from day 2: 3 - 2 + 1 = 2
  // days are due and day 1 is fetched.
  EXPECT_EQ(Dot(), 1);
  Push(Plan(1, 2, {2, 2, 0, 0, 0, 0, 0}, kAll7, kAll3));
  EXPECT_EQ(Dot(), 0) << "day 3 of the plan is not due yet";
  Push(Plan(1, 2, {2, 2, 0, 0, 0, 0, 0}, {0, 2, 2, 2, 2, 2, 2}, kAll3));
  EXPECT_EQ(Dot(), 0) << "VIP 0 below the day-1 grade";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
  // The attribute change alone does not update the stored dot; the step lets the reminder evaluate
  // again.
  h.Step();
  EXPECT_EQ(Dot(), 1) << "the grade change re-evaluates";
  Push(Plan(1, 2, {2, 2, 0, 0, 0, 0, 0}, kAll7, {0, 2, 2}));
  EXPECT_EQ(Dot(), 0);
  // Exactly the first power row's need, and the need is inclusive.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 50000);
  h.Step();
  EXPECT_EQ(Dot(), 1) << "the first power row reached";
}

TEST_F(InvestPlanTest, EveryRoleInformationAsksAndTheGettersAnswerZeroPastTheLists) {
  const std::size_t asked = h.Sent<CSGetInvestPlanReq>().size();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // Two events without a step between them must give two queries, so repeated asks are not merged.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().size(), asked + 2);
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().back().type(), 0);

  // Indexes start at 1: day 2 reads the second entry, 1, while 0 and 3 fall outside the two
  // entries and answer 0. A caller cannot tell a stored 0, as for VIP 1, from an absent entry, as
  // for VIP 9.
  Push(Plan(1, 4, {2, 1}, {0}, {2, 2, 2}));
  EXPECT_EQ(Data().GetBuyDay(), 4);
  EXPECT_EQ(Data().GetDayGiftState(2), 1);
  EXPECT_EQ(Data().GetDayGiftState(3), 0);
  EXPECT_EQ(Data().GetDayGiftState(0), 0);
  EXPECT_EQ(Data().GetVipGiftState(1), 0);
  EXPECT_EQ(Data().GetVipGiftState(9), 0);
  EXPECT_EQ(Data().GetFightGiftState(3), 2);
  EXPECT_EQ(Data().GetFightGiftState(4), 0);
}

TEST_F(InvestPlanTest, ABoughtPlanClosesOnceEveryListedAwardIsFetched) {
  // Without the first charge the tab would be closed in every case, and the cases that expect
  // false would prove nothing.
  FirstCharged();
  struct Case {
    std::vector<int> days, vips, powers;
    bool open;
  };
  // The tab stays open while some listed entry is not 2, so a 1 holds it open just as a 0 does.
  // Empty lists leave nothing to fetch and close it.
  for (const Case& c : {Case{{}, {}, {}, false}, Case{kAll7, kAll7, kAll3, false}, Case{{2, 2}, {}, {}, false},
                        Case{{2, 0}, {}, {}, true}, Case{{}, {1}, {}, true}, Case{{}, {}, {2, 0}, true}}) {
    Push(Plan(1, 1, c.days, c.vips, c.powers));
    EXPECT_EQ(Data().GetInvestplanIconOpen(), c.open)
        << c.days.size() << " " << c.vips.size() << " " << c.powers.size();
  }
  // The same empty lists as in the first case, so only the buy state opens the tab here.
  Push(Plan(0, 0, {}, {}, {}));
  EXPECT_TRUE(Data().GetInvestplanIconOpen()) << "not bought";
}

TEST_F(InvestPlanTest, TheDotCountsDueEntriesAndSkipsEntriesWithoutARow) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 0);
  // Bought on day 5: on day 5 only index 1 is due, on day 6 index 2 joins.
  OtherData::Instance->open_server_day = 5;
  Push(Plan(1, 5, {2, 0, 0}, {}, {}));
  EXPECT_EQ(Data().CheckTips(), 0);
  // No push follows the new day, since CheckTips reads it when called: 6 - 5 + 1 = 2 days are due
  // and the second is not fetched.
  OtherData::Instance->open_server_day = 6;
  EXPECT_EQ(Data().CheckTips(), 1);
  Push(Plan(1, 5, {0}, {}, {}));
  OtherData::Instance->open_server_day = 5;
  EXPECT_EQ(Data().CheckTips(), 1) << "day 1 on the day of purchase";

  // The table's VIP rows are days 1, 3, 4, 5 and 7 (grades 1, 3, 4, 4, 5); day 2 has none, and an
  // entry past the table has none either: both are skipped and the walk goes on.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  Push(Plan(1, 5, {}, {2, 0, 0}, {}));
  EXPECT_EQ(Data().CheckTips(), 1) << "grade 3 equals day 3's need";
  // Entries 2, 4 and 8 are not fetched; 2 and 8 have no row, and 4 needs a grade above the present
  // 3, so nothing counts until the grade becomes 4.
  Push(Plan(1, 5, {}, {2, 0, 2, 0, 2, 2, 2, 0}, {}));
  EXPECT_EQ(Data().CheckTips(), 0) << "day 4 needs grade 4";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 4);
  EXPECT_EQ(Data().CheckTips(), 1);

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 100000);
  Push(Plan(1, 5, {}, {}, {2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Data().CheckTips(), 1) << "power equal to the second row's";
  Push(Plan(1, 5, {}, {}, {2, 2, 0, 0, 0, 0}));
  EXPECT_EQ(Data().CheckTips(), 0) << "rows 3 and 4 need more; entries 5 and 6 have no row";
  // Day 1 is due, and grade 4 and power 100000 meet the first needs, so only the buy state keeps
  // this at 0.
  Push(Plan(0, 5, {0}, {0}, {0}));
  EXPECT_EQ(Data().CheckTips(), 0) << "not bought";
}

TEST_F(InvestPlanTest, TheDotIsReEvaluatedOnGradePowerAndEveryServerAgePush) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 0);
  OtherData::Instance->open_server_day = 5;
  Push(Plan(1, 5, {2, 0}, {}, {}));
  ASSERT_EQ(Dot(), 0);
  // Day 6 is here, but the dot only learns of it from a push of the server-age counters.
  OtherData::Instance->open_server_day = 6;
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  // Neither the day event nor a level change triggers the reminder, so the dot keeps its value
  // from day 5.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  h.Step();
  EXPECT_EQ(Dot(), 0);
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  h.Step();
  EXPECT_EQ(Dot(), 1);
  // Going back to day 5 makes the right answer 0 again, and power 1 reaches no row, so the dot can
  // drop only if the power change triggers a new evaluation.
  OtherData::Instance->open_server_day = 5;
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 1);
  h.Step();
  EXPECT_EQ(Dot(), 0) << "a power change re-evaluates";
}

}  // namespace
