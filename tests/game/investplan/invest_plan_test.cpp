// The invest plan's least model on the in-game client: its state from the message, the rule
// that shows tab 3 of the welfare window, the red dot and the requests.
#include <gtest/gtest.h>

#include <vector>

#include "charge_first.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/investplan/invest_plan_ctrl.h"
#include "game/investplan/invest_plan_data.h"
#include "game/investplan/invest_plan_event.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "investplan.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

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
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  void FirstCharged() {
    SCFirstChargeRewardDataBack tiers;
    FirstChargeTier* t = tiers.add_get_reward_list();
    t->set_tier(1);
    for (int d : {2, 0, 0}) t->add_day_states(d);
    Push(tiers);
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::InvestPlan); }
  const std::vector<int> kAll7 = std::vector<int>(7, 2);
  const std::vector<int> kAll3 = std::vector<int>(3, 2);
};

TEST_F(InvestPlanTest, LoginQueriesAndTheSendersCarryTheirFields) {
  const std::vector<CSGetInvestPlanReq> login = h.Sent<CSGetInvestPlanReq>();
  ASSERT_EQ(login.size(), 1u);
  EXPECT_EQ(login[0].type(), 0);
  InvestPlanCtrl::Instance->SendGetInvestPlanData(1);
  InvestPlanCtrl::Instance->SendGetInvestPlanGift(2, 3);
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().back().type(), 1);
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().type(), 2);
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().index(), 3);
}

TEST_F(InvestPlanTest, TheTabShowsAfterTheFirstChargeUntilEveryAwardIsFetched) {
  int changes = 0;
  auto handle = GlobalEventSystem::Bind(InvestPlanEvent::InvestPlanDataChange, [&changes] { ++changes; });
  EXPECT_EQ(Data().GetBuyState(), 0);
  EXPECT_FALSE(Data().GetInvestplanIconOpen()) << "no first charge";
  FirstCharged();
  EXPECT_TRUE(Data().GetInvestplanIconOpen()) << "not bought";
  Push(Plan(1, 1, kAll7, kAll7, kAll3));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Data().GetBuyState(), 1);
  EXPECT_FALSE(Data().GetInvestplanIconOpen()) << "everything fetched";
  Push(Plan(1, 1, kAll7, kAll7, {2, 2, 0}));
  EXPECT_TRUE(Data().GetInvestplanIconOpen()) << "a power award left";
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
  EXPECT_EQ(Dot(), 1);
  Push(Plan(1, 2, {2, 2, 0, 0, 0, 0, 0}, kAll7, kAll3));
  EXPECT_EQ(Dot(), 0) << "day 3 of the plan is not due yet";
  Push(Plan(1, 2, {2, 2, 0, 0, 0, 0, 0}, {0, 2, 2, 2, 2, 2, 2}, kAll3));
  EXPECT_EQ(Dot(), 0) << "VIP 0 below the day-1 grade";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
  h.Step();
  EXPECT_EQ(Dot(), 1) << "the grade change re-evaluates";
  Push(Plan(1, 2, {2, 2, 0, 0, 0, 0, 0}, kAll7, {0, 2, 2}));
  EXPECT_EQ(Dot(), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 50000);
  h.Step();
  EXPECT_EQ(Dot(), 1) << "the first power row reached";
}

}  // namespace
