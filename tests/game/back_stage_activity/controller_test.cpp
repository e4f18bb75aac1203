// The controller: the senders' defaults, the login requests, the data answer's side steps, the
// watched money and grades, the day change, the dragon haul, the invitation tip and the join
// confirmation.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/kinds/sports_rank_kind.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Adds recorders to the base fixture: `order` for icon refreshes and closed lists, `reruns` for
// remind checks. A test sets its state up, clears the log it needs, triggers one step and compares
// the whole vector, so a missing, doubled or reordered entry fails as surely as a wrong one.
class BackStageCtrlTest : public BackStageTest {
 protected:
  // The entry icons a refresh re-lays, in their order: the wish meteor's last.
  static constexpr std::array<std::string_view, 9> kIcons{
      ViewName::BackStageActivity, ViewName::SpringFestival,     ViewName::LaberFestivalView,
      ViewName::OldUserBackView,   ViewName::OldUserActiveView,  ViewName::BackStageWorshipTree,
      ViewName::NationalDayActs,   ViewName::RechargeRebateView, ViewName::BackStageWishExplore};

  // Icon refreshes and closed lists land in `order`, which outlives the controller.
  void WatchIcons() {
    // Takes the place of the controller's refresh hook, so from here on a refresh only leaves its
    // name. The name is copied into an owned string because the view handed in need not outlive
    // the call.
    ctrl->update_icon = [this](std::string_view name) { order.emplace_back(name); };
  }
  std::vector<std::string> order;

  // Replaces the checks of `names` with ones that log each rerun into `reruns`. The log is shared
  // with the checks: the manager, and so they, outlive this fixture's members.
  void WatchReminds(const std::vector<std::string_view>& names) {
    for (std::string_view n : names)
      RemindManager::Instance->RegisterCheckRemind(
          [log = rerun_log](std::string_view name) {
            log->emplace_back(name);
            return 0;
          },
          n);
    // Drops whatever registering itself may have logged, so a test sees only the reruns it causes
    // afterwards.
    reruns.clear();
  }
  std::shared_ptr<std::vector<std::string>> rerun_log = std::make_shared<std::vector<std::string>>();
  // Bound once to the vector behind `rerun_log`, so it must stay declared after it. Clear the
  // vector through this name; pointing `rerun_log` at a new one would leave `reruns` and the
  // registered checks on the old.
  std::vector<std::string>& reruns = *rerun_log;

  // A tip icon that does not exist counts as hidden, the same as one that exists but is not
  // visible.
  static bool TipShown() {
    MainUiIcon* tip = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::INVATE_PINGDAN);
    return tip && tip->IsVisible();
  }
};

TEST_F(BackStageCtrlTest, AnOperationWithNothingButItsActTakesTheDefaults) {
  ctrl->ReqBackStageActOpr(std::nullopt, ID::DAILY_RECHARGE);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  const CSBackStageActivityReq& r = sent[0];
  EXPECT_EQ(r.handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(r.cmd_id(), 1);
  EXPECT_EQ(r.award_index(), 1);
  // An omitted operation type must stay absent from the message, which is not the same as sending
  // 0; the second request below covers the explicit 0.
  EXPECT_FALSE(r.has_oper_type());
  EXPECT_EQ(r.oper_time(), 1);
  EXPECT_EQ(r.dindan_id(), 0);
  EXPECT_EQ(r.role_id(), 0);
  EXPECT_EQ(r.join_type(), 0);
  EXPECT_EQ(r.params_t_size(), 0);
  // Every argument is given this time. `Requests()` hands over only what was sent since its last
  // call, so the size is 1 again and not 2.
  ctrl->ReqBackStageActOpr(4, ID::CUSTOMIZED_GIFT, 2, 0, 3, 77, 88, 1, {{1, 5}});
  sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].has_oper_type());
  EXPECT_EQ(sent[0].oper_type(), 0);
  ASSERT_EQ(sent[0].params_t_size(), 1);
  EXPECT_EQ(sent[0].params_t(0).value(), 5);
}

TEST_F(BackStageCtrlTest, TheLoginAsksForTheOpenListThenTheDragonHaulRecord) {
  // Nothing is triggered here: the requests read are those already sent by the time the fixture is
  // set up.
  const std::vector<CSBackStageActivityReq> open = h.Sent<CSBackStageActivityReq>();
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.front().handle_type(), OT::ALL_OPEN_ACTS);
  const std::vector<CSCrossServerDragonHaulFetchReq> haul = h.Sent<CSCrossServerDragonHaulFetchReq>();
  ASSERT_EQ(haul.size(), 1u);
  EXPECT_EQ(haul[0].type(), 0);
  // The two typed lists cannot show which message went first, so the order is read from the ids of
  // everything sent, and these calls give the ids to look for.
  const int open_id = ProtocolPool::Instance->Register<CSBackStageActivityReq>();
  const int haul_id = ProtocolPool::Instance->Register<CSCrossServerDragonHaulFetchReq>();
  const std::vector<int> ids = h.SentIds();
  const auto first_open = std::find(ids.begin(), ids.end(), open_id);
  const auto first_haul = std::find(ids.begin(), ids.end(), haul_id);
  // If no open-list request had been sent, `first_open` would be the end iterator and this would
  // fail too.
  EXPECT_LT(first_open, first_haul);
}

TEST_F(BackStageCtrlTest, DataOfAClosedRankingIsDroppedButStillFlushedAndItsDotRerun) {
  BsActData d;
  d.set_act_id(ID::RECHARGE_RANK);
  d.mutable_sports_rank()->set_my_rank(7);
  Data(d);
  // The flush is queued for the view even though the data is dropped, so the pending entry must
  // name the act. The pointer is checked before it is dereferenced.
  const nlohmann::json* pending = ctrl->GetView()->GetPendingFlush(0);
  ASSERT_TRUE(pending);
  EXPECT_EQ((*pending)["flush_sports_rank"]["act_id"], ID::RECHARGE_RANK);
  EXPECT_EQ(data->Kind<BsSportsRankKind>().GetSportsRankMyRankByActID(ID::RECHARGE_RANK), 0) << "closed: dropped";
  // The very same message is pushed again with the act open, so the rank going from 0 to 7 can
  // only come from the open state.
  OpenActs({{ID::RECHARGE_RANK, 4}});
  Data(d);
  EXPECT_EQ(data->Kind<BsSportsRankKind>().GetSportsRankMyRankByActID(ID::RECHARGE_RANK), 7) << "open: kept";

  // Rankings have no dot of their own: a closed act that has one shows the rerun.
  WatchReminds({RemindName::BackStageActDailyCharge});
  Data(DailyData(1, 1));
  EXPECT_EQ(reruns, std::vector<std::string>{std::string(RemindName::BackStageActDailyCharge)});
}

TEST_F(BackStageCtrlTest, MoneyAndGradeChangesRerunOnlyTheirRows) {
  namespace RN = RemindName;
  // Everything watched is open but the discount treasure: the money rows rerun only open acts,
  // the VIP grade the continuous login whether or not it is open.
  OpenActs({{ID::PROSPERY_RED_EVEV, 5},
            {ID::DISCOUNT_LIMIT_BUY, 6},
            {ID::HAPPY_SHOPPING_CART, 7},
            {ID::CONVERT_AWARD, 8},
            {ID::BOSS_TREASURE, 9}});
  // Empties the request log of anything that opening the acts sent, so the loop counts only what
  // the callback asks for.
  Requests();
  WatchReminds({RN::BackStageActDiscountLimitBuy, RN::BackStageActDiscountTreasure, RN::BackStageActHappyShopCart,
                RN::BackStageActConvertAward, RN::BackStageActBossTreasure, RN::BackStageActContinuousLogin,
                RN::BackStageActProsperyRedEnv});
  const std::vector<std::string> money{std::string(RN::BackStageActConvertAward),
                                       std::string(RN::BackStageActBossTreasure)};
  // Gold reruns its own two rows first and then the shared money rows, four in all. The discount
  // treasure is watched as well but missing here, because it is closed.
  std::vector<std::string> gold{std::string(RN::BackStageActDiscountLimitBuy),
                                std::string(RN::BackStageActHappyShopCart)};
  gold.insert(gold.end(), money.begin(), money.end());
  // `reruns` is the exact list in order, and `asks` says whether the change requests the red
  // envelope's data.
  struct Case {
    int key;
    std::vector<std::string> reruns;
    bool asks;
  };
  const std::vector<Case> cases{
      {OBJ_ATTR::ACTOR_GOLD, gold, false},
      {OBJ_ATTR::ACTOR_BIND_GOLD, money, false},
      {OBJ_ATTR::ACTOR_COIN, money, false},
      {OBJ_ATTR::ACTOR_BIND_COIN, money, false},
      {OBJ_ATTR::ACTOR_VIP_GRADE, {std::string(RN::BackStageActContinuousLogin)}, true},
      {OBJ_ATTR::ACTOR_SVIP_GRADE, {}, true},
      {OBJ_ATTR::ACTOR_BATTLE_POWER, {}, false},
  };
  for (const Case& c : cases) {
    reruns.clear();
    // Each key gets the same pair 3 and 2, so the key alone decides the result. The red envelope's
    // dot is watched too, yet no case expects it: a grade change asks for its data instead of
    // rerunning the dot.
    ctrl->RoleDataChangeCallback(c.key, 3, 2);
    EXPECT_EQ(reruns, c.reruns) << c.key;
    EXPECT_EQ(ActsOf(OT::ACT_DATA), c.asks ? std::vector<int>{ID::PROSPERY_RED_EVEV} : std::vector<int>{}) << c.key;
  }
  Entry(OT::DEL_ACT, ID::PROSPERY_RED_EVEV, 5);
  Requests();
  ctrl->RoleDataChangeCallback(OBJ_ATTR::ACTOR_SVIP_GRADE, 3, 2);
  EXPECT_TRUE(ActsOf(OT::ACT_DATA).empty()) << "a closed red envelope is not asked";
}

TEST_F(BackStageCtrlTest, ADayChangeFiresTheClosedListsThenRelaysTheEightIconsInOrder) {
  // The closed event and the icon hook write to the same vector, which is what lets the test check
  // their order against each other. The binding ends with the test body, before `order` is
  // destroyed.
  ScopedBinding b(GlobalEventSystem::Bind(E::DELETE_CLOSE_ACT, [&] { order.push_back("closed"); }));
  OpenActs({{ID::CHARGE_GIVE_GIFT, 2}, {ID::DAY_NUM_CHARGE, 6}, {ID::LOGIN_SEND_GIFT, 7}});
  Requests();
  WatchIcons();
  order.clear();
  // The getter returns the live record, so this write changes what the day change reads. With the
  // flag at 0 and the count reaching 2, the act fires the closed event; with 1, further down, it
  // asks for its data instead.
  data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().standard_flag = 0;
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  // The give-gift act counts a day and fires once; two of the three day acts are closed.
  std::vector<std::string> want{"closed", "closed", "closed"};
  // Three closed entries followed by the nine icons make twelve; the second round expects eleven.
  want.insert(want.end(), kIcons.begin(), kIcons.end());
  EXPECT_EQ(order, want);
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().opened_day, 2);
  // The acts were opened with the day charge before the login gift, yet they are asked the other
  // way round: the sequence is the controller's own, not that of opening.
  EXPECT_EQ(ActsOf(OT::ACT_DATA), (std::vector<int>{ID::LOGIN_SEND_GIFT, ID::DAY_NUM_CHARGE}));
  data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().standard_flag = 1;
  order.clear();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  want.erase(want.begin());
  EXPECT_EQ(order, want);
  EXPECT_EQ(ActsOf(OT::ACT_DATA), (std::vector<int>{ID::CHARGE_GIVE_GIFT, ID::LOGIN_SEND_GIFT, ID::DAY_NUM_CHARGE}));
}

TEST_F(BackStageCtrlTest, GiveGiftDataRelaysTheIconsOnlyWhenItTakesTheActOffTheHub) {
  // `relays` is true only with the flag at 0 and the day count far enough: the charge act relays
  // at day 2 but not at day 1, the consume act is tried at day 3, and a flag of 1 stops it in
  // both.
  struct Case {
    int act;
    int opened_day;
    int standard_flag;
    bool relays;
  };
  OpenActs({{ID::CHARGE_GIVE_GIFT, 2}, {ID::CONSUME_GIVE_GIFT, 2}});
  WatchIcons();
  for (const Case& c : {Case{ID::CHARGE_GIVE_GIFT, 2, 0, true}, Case{ID::CHARGE_GIVE_GIFT, 2, 1, false},
                        Case{ID::CHARGE_GIVE_GIFT, 1, 0, false}, Case{ID::CONSUME_GIVE_GIFT, 3, 0, true},
                        Case{ID::CONSUME_GIVE_GIFT, 3, 1, false}}) {
    // The cases share one controller and the acts are not reopened between them, so only the log
    // is reset.
    order.clear();
    BsActData d;
    d.set_act_id(c.act);
    d.set_cmd_id(2);
    d.mutable_give_gift()->set_opened_day(c.opened_day);
    d.mutable_give_gift()->set_standard_flag(c.standard_flag);
    Data(d);
    EXPECT_EQ(order, c.relays ? std::vector<std::string>(kIcons.begin(), kIcons.end()) : std::vector<std::string>{})
        << c.act << " day " << c.opened_day << " flag " << c.standard_flag;
  }
}

TEST_F(BackStageCtrlTest, TheDragonHaulDotFollowsTheAwardStateAndEachMessageFiresTheRecord) {
  EXPECT_EQ(ctrl->GetDragonHaulRemindNum(RemindName::CrossDragonHaul), 0);
  std::vector<DragonHaulInfo> seen;
  ScopedBinding b(
      GlobalEventSystem::Bind(E::CROSS_DRAGONHAUL_DATABACK, [&](const DragonHaulInfo& i) { seen.push_back(i); }));
  SCCrossDragonHaulMyAwardInfo mine;
  mine.mutable_myinfo()->set_giftstate(1);
  mine.mutable_myinfo()->set_myrank(4);
  h.Push(mine);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossDragonHaul), 1);
  SCCrossDragonHaulRankInfo rank;
  rank.add_rankarr()->set_name("s1.甲");
  rank.mutable_rankarr(0)->set_hurt(900);
  h.Push(rank);
  h.Step();
  ASSERT_EQ(seen.size(), 2u);
  // The second event came from the ranking message, yet it still carries the rank 4 set by the
  // first: each message updates its part of one record and the whole record is fired.
  EXPECT_EQ(seen[1].my_info.myRank, 4);
  ASSERT_EQ(seen[1].rank_info.size(), 1u);
  EXPECT_EQ(seen[1].rank_info[0].hurt, 900);
  // The rank in `mine` stays at 4, so the award state going from 1 to 2 is the only change and
  // accounts for the dot going out.
  mine.mutable_myinfo()->set_giftstate(2);
  h.Push(mine);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossDragonHaul), 0);
}

TEST_F(BackStageCtrlTest, AnInvitationTipFollowsOnlyTheGroupOrderLinkAndGoesOnItsTap) {
  SCIssueBackStageActivity m;
  m.set_handle_type(OT::INVATE_DATA_SEND);
  Push(m);  // no content at all
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(ctrl->GetInvateTime(), 1);
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::INVATE_PINGDAN)));
  h.Step();
  EXPECT_EQ(ctrl->GetInvateTime(), 0);
  EXPECT_FALSE(TipShown());

  // A link of another kind is refused, logged once, and the tip still goes.
  m.mutable_send_invate_info()->set_content("{openLink;1;去别处}");
  Push(m);
  ASSERT_TRUE(TipShown());
  // Capturing starts after the push, so the one line counted belongs to the tap.
  engine::logging::Capture log;
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::INVATE_PINGDAN)));
  h.Step();
  EXPECT_EQ(log.Count("not allowed"), 1u);
  EXPECT_FALSE(TipShown());
}

TEST_F(BackStageCtrlTest, TheJoinConfirmationSendsJoinTypeTwoAndNothingOnceTheActClosed) {
  OpenActs({{ID::PINGDAN_QIANGGOU, 9}});
  Requests();
  // The order id does not fit in 32 bits, so a narrowing anywhere on the way would show in
  // `dindan_id`. The 88 must not reach the request, whose `role_id` stays 0.
  ctrl->OpenConfirmJoinAlert(3, 123456789012, 88, 2);
  ASSERT_TRUE(ctrl->GetConfirmJoinAlert());
  ctrl->GetConfirmJoinAlert()->OnClickOk();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cmd_id(), 9);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 3);
  EXPECT_EQ(sent[0].dindan_id(), 123456789012);
  EXPECT_EQ(sent[0].join_type(), 2);
  EXPECT_EQ(sent[0].oper_time(), 1);
  EXPECT_EQ(sent[0].role_id(), 0);
  // The alert is opened while the act is still open and confirmed after it is deleted, so the open
  // check has to happen on the click and not only when the alert is built.
  ctrl->OpenConfirmJoinAlert(1, 0, 88, 2);
  Entry(OT::DEL_ACT, ID::PINGDAN_QIANGGOU, 9);
  Requests();
  ctrl->GetConfirmJoinAlert()->OnClickOk();
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
