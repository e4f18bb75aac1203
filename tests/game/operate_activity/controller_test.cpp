// The controller: the answer's handle types, the senders' defaults, the day change, the join
// alert and the invitation tip.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/remind_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/kinds/sports_rank_kind.h"
#include "game/operate_activity/kinds/sports_type_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_activity_views.h"
#include "game/role/role_data.h"
#include "operate_activity_fixture.h"
#include "other.pb.h"
#include "runtime/event_system.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// The tests work through the fixture's ctrl, data and harness h. They push a server message or
// fire an event, let h run, then read the stored data, the windows or the requests recorded as
// sent.
class OperateCtrlTest : public OperateActTest {};

// One message shape, a sports_rank record, takes two paths chosen by the act id alone.
// RECHARGE_RANK raises MONEY_RANK_DATA after the general init event and leaves the window alone,
// while EXP_SPORTS_RANK raises only the init event and queues a flush. Both handlers write to one
// list, so the comparison also fixes the order of the events.
TEST_F(OperateCtrlTest, RankDataNotifiesTheMoneyRankOrFlushesTheWindow) {
  std::vector<std::string> order;
  // The handlers capture order by reference. It is declared before both bindings, so it is
  // destroyed after them and outlives the lambdas they hold.
  ScopedBinding a(GlobalEventSystem::Bind(E::OperateActivity_InItdata,
                                          [&](int id) { order.push_back("init" + std::to_string(id)); }));
  ScopedBinding b(
      GlobalEventSystem::Bind(E::MONEY_RANK_DATA, [&](int id) { order.push_back("money" + std::to_string(id)); }));
  OperateActData d;
  d.set_act_id(ID::RECHARGE_RANK);
  d.mutable_sports_rank()->set_my_rank(3);
  PushData(d);
  EXPECT_EQ(order, (std::vector<std::string>{"init" + std::to_string(ID::RECHARGE_RANK),
                                             "money" + std::to_string(ID::RECHARGE_RANK)}));
  EXPECT_EQ(data->Kind<OpSportsRankKind>().GetSportsRankMyRankByActID(ID::RECHARGE_RANK), 3);
  EXPECT_EQ(ctrl->GetView()->GetPendingFlush(0), nullptr) << "a money rank does not flush the window";

  // Any other ranking flushes the open-day window's tab 0 with the act, and fires no money rank.
  order.clear();
  // Only the act id changes. The ranking record with rank 3 is still in d, so the different
  // outcome comes from the id and not from the payload.
  d.set_act_id(ID::EXP_SPORTS_RANK);
  PushData(d);
  EXPECT_EQ(order, std::vector<std::string>{"init" + std::to_string(ID::EXP_SPORTS_RANK)});
  const nlohmann::json* pending = ctrl->GetView()->GetPendingFlush(0);
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ((*pending)["flush_sports_rank"]["act_id"], ID::EXP_SPORTS_RANK);
}

// Each check adds one to the local opened_day. Taking the first day change as 0 s, the checks fall
// at 0 s, at 5 s and about 15 s, which moves the day from 1 to 2, 3 and 4. The delayed check runs
// once, ten seconds after the latest day change.
TEST_F(OperateCtrlTest, TwoDayChangesFiveSecondsApartCheckThreeTimes) {
  Schedule(ID::CHARGE_GIVE_GIFT, OpenDay(1, 7));
  Load(ID::CHARGE_GIVE_GIFT);
  data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day = 1;
  data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().standard_flag = 0;
  int checks = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::DELETE_CLOSE_ACT, [&] { ++checks; }));
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day, 2);
  h.Advance(5);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day, 3);
  // This reaches 14.5 s, past the ten-second mark of the first day change. The count is still 2,
  // so the second day change replaced the pending check instead of adding another; otherwise a
  // check would have run at 10 s.
  h.Advance(9.5);
  EXPECT_EQ(checks, 2);
  h.Advance(1);
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day, 4);
  // A long wait with no further day change adds nothing, which shows that the delayed check does
  // not repeat.
  h.Advance(20);
  EXPECT_EQ(checks, 3);
  // The server's answer replaces the local count.
  OperateActData d;
  d.set_act_id(ID::CHARGE_GIVE_GIFT);
  d.set_opened_day(2);
  d.set_standard_flag(0);
  // Calling the mutable accessor marks the empty give_gift record as present, so the message
  // carries a payload of this kind although no field in it is set.
  d.mutable_give_gift();
  PushData(d);
  EXPECT_EQ(data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day, 2);
}

// Three acts above MaxActId differ in one respect each: one is open, one is open but marked
// justShow, and one starts on day 5. Only the first may be asked for its data.
TEST_F(OperateCtrlTest, ADayChangeAsksTheDataOfEveryOpenScheduledActAboveTheFixedRangeToo) {
  nlohmann::json shown_only = OpenDay(1, 7);
  shown_only["justShow"] = 1;
  Schedule(ID::DAY_NUM_SPEND, OpenDay(1, 7));
  Schedule(ID::SPEND_SCORE, shown_only);
  Schedule(ID::DISCOUNT_LIMIT_BUY, OpenDay(5, 9));  // not open on day 3
  for (int act : {ID::DAY_NUM_SPEND, ID::SPEND_SCORE, ID::DISCOUNT_LIMIT_BUY}) Load(act);
  // The result is dropped on purpose of the later call: requests caused by the setup are taken out
  // here, so the next call reports what the day change sent.
  DataRequests();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  std::vector<int> above;
  // Ids up to MaxActId are left out of the comparison, so this test makes no statement about which
  // of those are requested.
  for (int act : DataRequests())
    if (act > OperateActivityData::MaxActId) above.push_back(act);
  EXPECT_EQ(above, std::vector<int>{ID::DAY_NUM_SPEND});
}

// The first half moves only the clock value: 55799 gives no dot, 55800 gives one and 57601 gives
// none again. The second half shows that the poll, once ended by a closed act, needs more than the
// act opening to run again.
TEST_F(OperateCtrlTest, TheDreamDragonDotIsPolledEverySecondWhileOpenAndAClosedActStopsThePoll) {
  auto dot = [] { return RemindManager::Instance->GetRemind(RemindName::OpActDreamDragonBoss); };
  Schedule(ID::DREAM_DRAGON_BOSS, OpenDay(1, 7));
  short_time = 55799;
  ctrl->OnRecvMainRoleInfo();
  h.Advance(0.5);
  EXPECT_EQ(dot(), 0);
  // The dot follows the time of day with no other event than the poll.
  short_time = 55800;
  // A step of 1.1 seconds is longer than the one-second poll period, so at least one poll sees the
  // new time.
  h.Advance(1.1);
  EXPECT_EQ(dot(), 1);
  short_time = 57601;
  h.Advance(1.1);
  EXPECT_EQ(dot(), 0);

  // Closed at the login, the poll ends at its first check; opening later does not start it again.
  day = 9;
  ctrl->OnRecvMainRoleInfo();
  // The first check has to fall inside this half second. The day returns to 3 straight afterwards,
  // so a later first check would find the act open and keep the poll alive.
  h.Advance(0.5);
  day = 3;
  data->SetOpenDayActsList();
  // Without this the last expectation could pass merely because the act was still closed. Here the
  // act is open and the time is one that gave a dot earlier, so a missing dot means that nothing
  // polled.
  ASSERT_TRUE(data->CheckActIsOpen(ID::DREAM_DRAGON_BOSS));
  short_time = 55800;
  h.Advance(3);
  EXPECT_EQ(dot(), 0);
}

// Follows the schedule requests through four server messages: the full list, a schedule answer, an
// addition and a changed schedule. The steps share state, as the act loaded by the second message
// is the one that the later two treat as already open.
TEST_F(OperateCtrlTest, TheServersOpenActsAreAskedForTheirScheduleAndAnOpenActIsNotAddedTwice) {
  // (cmd id, act id) of the schedule requests sent since the last call.
  std::size_t seen = h.Sent<CSOperateActivityReq>().size();
  // Sent returns the whole history, so each call reads from seen to the end and then moves seen
  // forward. Requests of other handle types are skipped but still count as read.
  auto configs = [&] {
    std::vector<std::pair<int, int>> out;
    const auto sent = h.Sent<CSOperateActivityReq>();
    for (std::size_t i = seen; i < sent.size(); ++i)
      if (sent[i].handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_CONFIG)
        out.emplace_back(sent[i].cmd_id(), sent[i].act_id());
    seen = sent.size();
    return out;
  };
  auto push = [this](auto fill) {
    SCIssueOperateActivity m;
    fill(m);
    h.Push(m);
    h.Step();
  };
  auto ref = [](OperateActRef* r, int act, int cmd) {
    r->set_act_id(act);
    r->set_cmd_id(cmd);
  };
  push([&](SCIssueOperateActivity& m) {
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ALL_OPEN_ACTS);
    ref(m.mutable_open_acts_list()->add_acts(), 101, 4);
    ref(m.mutable_open_acts_list()->add_acts(), 102, 5);
  });
  auto got = configs();
  // Sorting makes the check independent of the order in which the two requests go out. Pairs
  // compare by command id first, so (4, 101) comes before (5, 102).
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{4, 101}, {5, 102}}));
  ASSERT_EQ(data->GetAllOpenActsList().size(), 2u);

  // The schedule answer loads the act's table and asks for its data with command 0.
  Schedule(ID::ACCUMULATE_RECHARGE, OpenDay(1, 7));
  DataRequests();
  push([&](SCIssueOperateActivity& m) {
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_CONFIG);
    m.set_act_id(ID::ACCUMULATE_RECHARGE);
  });
  EXPECT_TRUE(data->GetActCfgByActID(ID::ACCUMULATE_RECHARGE));
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::ACCUMULATE_RECHARGE});
  EXPECT_EQ(h.Sent<CSOperateActivityReq>().back().cmd_id(), 0);
  // Moves the read mark past everything sent so far, so the next check sees only what the added
  // act causes.
  configs();

  // An added act already open by its own schedule is left out; a closed one joins and is asked.
  push([&](SCIssueOperateActivity& m) {
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ADD_ACT);
    ref(m.mutable_add_act_info(), ID::ACCUMULATE_RECHARGE, 6);
  });
  EXPECT_TRUE(configs().empty());
  // The size stays at 2 because the list holds only 101 and 102. ACCUMULATE_RECHARGE counts as
  // open through its own schedule and never entered this list.
  EXPECT_EQ(data->GetAllOpenActsList().size(), 2u);
  push([&](SCIssueOperateActivity& m) {
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ADD_ACT);
    ref(m.mutable_add_act_info(), 103, 6);
  });
  EXPECT_EQ(configs(), (std::vector<std::pair<int, int>>{{6, 103}}));
  ASSERT_EQ(data->GetAllOpenActsList().size(), 3u);
  EXPECT_EQ(data->GetAllOpenActsList()[2].act_id(), 103);

  // A changed schedule is asked again only for an open act.
  push([&](SCIssueOperateActivity& m) {
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::UPDATE_CONFIG);
    ref(m.mutable_update_config_info(), ID::ACCUMULATE_RECHARGE, 7);
  });
  // The request carries command 7 from the update message, not an earlier command id.
  EXPECT_EQ(configs(), (std::vector<std::pair<int, int>>{{7, ID::ACCUMULATE_RECHARGE}}));
  push([&](SCIssueOperateActivity& m) {
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::UPDATE_CONFIG);
    ref(m.mutable_update_config_info(), 103, 7);
  });
  // Act 103 is in the list of open acts since the addition, but this test gave it no schedule.
  // Being listed is therefore not enough for an update to trigger a request.
  EXPECT_TRUE(configs().empty());
}

// Compares three sends: an action with its trailing arguments left out, a data request with an
// empty command, and an action with every argument passed as 0. A passed 0 must stay 0; treating
// it as missing would turn award_index and oper_type into 1.
TEST_F(OperateCtrlTest, OnlyAMissingArgumentTakesItsDefault) {
  h.Sent<CSOperateActivityReq>();
  const std::size_t before = h.Sent<CSOperateActivityReq>().size();
  ctrl->ReqOperateActOpr(0, ID::TREASURE_DROP);
  ctrl->ReqOperateActData(std::nullopt, ID::TREASURE_DROP);
  ctrl->ReqOperateActOpr(0, ID::TREASURE_DROP, 0, 0, 0, 0, 0, 0);
  h.Step();
  const auto sent = h.Sent<CSOperateActivityReq>();
  // Exactly three messages must have been added, since the checks below find each one by its
  // offset from before.
  ASSERT_EQ(sent.size(), before + 3);
  const CSOperateActivityReq& r = sent[before];
  EXPECT_EQ(r.handle_type(), OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  EXPECT_EQ(r.cmd_id(), 0);
  EXPECT_EQ(r.award_index(), 1);
  EXPECT_EQ(r.oper_type(), 1);
  EXPECT_EQ(r.dindan_id(), 0);
  EXPECT_EQ(r.role_id(), 0);
  EXPECT_EQ(r.join_type(), 0);
  // A missing time leaves the field unset, which the receiver can tell apart from a time of 0. The
  // third message passes 0 and so does have the field.
  EXPECT_FALSE(r.has_oper_time());
  EXPECT_EQ(sent[before + 1].cmd_id(), 1);
  EXPECT_TRUE(sent[before + 2].has_oper_time());
  EXPECT_EQ(sent[before + 2].award_index(), 0);
  EXPECT_EQ(sent[before + 2].oper_type(), 0);
}

// Opening the alert sends nothing by itself; the request leaves only on OK. The arguments 3 and 77
// arrive as oper_type and dindan_id, while the 100 appears in none of the fields checked here.
TEST_F(OperateCtrlTest, TheJoinAlertSendsTheJoinAndCancelSendsNothing) {
  const std::size_t before = h.Sent<CSOperateActivityReq>().size();
  ctrl->OpenConfirmJoinAlert(3, 77, 100, 2);
  h.Step(3);
  Alert* alert = ctrl->GetConfirmJoinAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_FALSE(alert->is_any_click_close);
  alert->OnClickOk();
  h.Step();
  auto sent = h.Sent<CSOperateActivityReq>();
  ASSERT_EQ(sent.size(), before + 1);
  const CSOperateActivityReq& r = sent.back();
  EXPECT_EQ(r.act_id(), ID::PINGDAN_QIANGGOU);
  EXPECT_EQ(r.cmd_id(), 0);
  EXPECT_EQ(r.oper_type(), 3);
  EXPECT_EQ(r.dindan_id(), 77);
  EXPECT_EQ(r.award_index(), 2);
  EXPECT_EQ(r.join_type(), 2);
  EXPECT_FALSE(r.has_oper_time());
  ctrl->OpenConfirmJoinAlert(1, 78, 100, 1);
  h.Step(3);
  ctrl->GetConfirmJoinAlert()->OnClickCancel();
  h.Step();
  // The total is still one above the start, which covers both opening the second alert and
  // cancelling it.
  EXPECT_EQ(h.Sent<CSOperateActivityReq>().size(), before + 1);
}

// Three texts are refused: a link with a different keyword spelling, an openLink with target 605,
// and text with no link at all. A refused link still uses up the invitation, so tapping the tip
// lowers the count from 1 to 0 and hides the icon without opening the activity window.
TEST_F(OperateCtrlTest, AnInvitationFollowsOnlyAGroupOrderLink) {
  EXPECT_FALSE(OperateActivityCtrl::RunInvateLink("{openlink;http://x}"));
  EXPECT_FALSE(OperateActivityCtrl::RunInvateLink("{openLink;605;去看看}"));
  EXPECT_FALSE(OperateActivityCtrl::RunInvateLink("plain words"));
  SCIssueOperateActivity m;
  m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::INVATE_DATA_SEND);
  m.mutable_send_invate_info()->set_content("{openlink;http://x}");
  h.Push(m);
  h.Step();
  EXPECT_EQ(ctrl->GetInvateTime(), 1);
  MainUiIcon* tip = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::INVATE_PINGDAN);
  ASSERT_TRUE(tip && tip->IsVisible());
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::INVATE_PINGDAN)));
  h.Step();
  EXPECT_EQ(ctrl->GetInvateTime(), 0);
  EXPECT_FALSE(tip->IsVisible());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Activity));
}

// The counterpart with target 609. The act is scheduled, loaded and entered in the weekend list
// before the invitation arrives, so the window has a group order tab to land on.
TEST_F(OperateCtrlTest, AGroupOrderInvitationOpensTheWeekendWindowOnTheGroupOrderTab) {
  nlohmann::json row = Week(0, 6);
  row["giftBagList"] = {{{"giftBagType", 1}, {"giftBagNeedGoldNum", 100}}};
  Schedule(ID::PINGDAN_QIANGGOU, row);
  Load(ID::PINGDAN_QIANGGOU);
  data->SetWeekendsActsList();
  SCIssueOperateActivity m;
  m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::INVATE_DATA_SEND);
  m.mutable_send_invate_info()->set_content("{openLink;609;去拼单}");
  h.Push(m);
  h.Step();
  // Receiving the invitation must not open the window; only the tap on the tip does.
  ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::WeekendsActivity));
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::INVATE_PINGDAN)));
  h.Step(4);
  XuiBaseView* weekends = ViewManager::Instance->GetView(ViewName::WeekendsActivity);
  ASSERT_TRUE(weekends && weekends->IsOpen());
  EXPECT_EQ(weekends->GetShowIndex(), TabIndex::operact_pindan_qianggou);
  EXPECT_EQ(ctrl->GetInvateTime(), 0);
  EXPECT_FALSE(MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::INVATE_PINGDAN)->IsVisible());
  weekends->Close();
}

// Stores one valid race record, then sends an unknown handle type, an act data message without a
// record, and a record of another kind under the same act id. The parsed race must survive all
// three.
TEST_F(OperateCtrlTest, ABadHandleTypeOrPayloadChangesNothing) {
  Schedule(ID::EXP_SPORTS, {{"openday", {1, 7}}, {"Awards", {{{"desc", "a"}}, {{"desc", "b"}}}}});
  Load(ID::EXP_SPORTS);
  OperateActData good;
  good.set_act_id(ID::EXP_SPORTS);
  good.mutable_sports()->set_value(5);
  auto* tier = good.mutable_sports()->add_awar_info();
  tier->set_idx(2);
  tier->set_state(1);
  PushData(good);
  const SportsTypeState* race = data->Kind<OpSportsTypeKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS);
  ASSERT_TRUE(race);
  ASSERT_EQ(race->value, 5);
  // The tier's state is remembered as stored and compared with itself later, so the check does not
  // depend on how the sent state was interpreted.
  const int tier_state = race->awards_info.at(1).state;

  SCIssueOperateActivity m;
  m.set_handle_type(9);
  h.Push(m);
  m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
  m.set_act_id(ID::EXP_SPORTS);
  h.Push(m);  // no record at all
  h.Step();
  OperateActData wrong;
  wrong.set_act_id(ID::EXP_SPORTS);
  wrong.mutable_happy_shop_cart()->set_settled_cnt(2);
  PushData(wrong);
  // The race is looked up again after the messages, so the checks read the current state and do
  // not rely on the earlier pointer.
  race = data->Kind<OpSportsTypeKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS);
  ASSERT_TRUE(race);
  EXPECT_EQ(race->value, 5) << "a record of another kind leaves the race as it was";
  EXPECT_EQ(race->awards_info.at(1).state, tier_state);
  EXPECT_TRUE(data->GetOperateActData(ID::EXP_SPORTS)) << "the raw record is kept";
}

}  // namespace

namespace {

// Derives from the general in-game fixture, so it has no ctrl or data members and schedules no
// acts of its own. It reaches the controller through its singleton and uses the acts the game
// ships with.
class OperateIconTest : public InGameTest {};

// The order matters: hide the HUD, deliver the day, then show the HUD. The act list must already
// be filled while the HUD is hidden, and the icon must be clickable a few steps after it shows.
TEST_F(OperateIconTest, TheShippedActsShowTheHudIconWhoseTapListsThem) {
  // At login the open-server day comes while the loading screen hides the HUD: the icon's flush
  // waits for the HUD to show.
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  ASSERT_TRUE(hud);
  hud->SetVisible(false);
  SCOpenServerDays days;
  days.set_open_server_day(3);
  h.Push(days);
  h.Step(10);
  ASSERT_TRUE(OperateActivityCtrl::Instance);
  EXPECT_FALSE(OperateActivityCtrl::Instance->GetData()->GetOpenDayActsList().empty());
  hud->SetVisible(true);
  h.Step(3);
  ASSERT_TRUE(h.Click("icon_OperateActivity"));
  h.Step(10);
  EXPECT_TRUE(OperateActivityCtrl::Instance->GetView()->IsOpen());
}

}  // namespace
