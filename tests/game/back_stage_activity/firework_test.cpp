// The firework red envelopes: envelopes earned from the recharge sum and left to send, the rob
// and send results, the record cap, the tier rows by open-server day, the page, and the rob and
// send windows with what they send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_icon_view/activity_icon_views.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/festival_sets/spring_firework.h"
#include "game/back_stage_activity/kinds/firework_kind.h"
#include "game/common/alert.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "scene.pb.h"
#include "support/first_charge_advert.h"
#include "support/floated_texts.h"
#include "support/message_extremes.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
using Envelop = BsFireworkKind::FireworkEnvelop;

// Checks the counting of firework red envelopes together with the page and the windows that show
// it. Cfg and Env build the configuration and the envelopes, and the fixture wraps them in data
// and result messages for command 5. The usual order is Open, then PushData, then Send or Rob,
// because the counts need the configured recharge step. Result type 1 is a send and type 2 a rob,
// and the requests of the windows use the same two numbers. Cfg varies only its leading fields;
// its three award tiers are fixed, and the tier and send window tests rely on them.
std::string Cfg(const std::string& fields) {
  return "{act_name = '烟花红包', act_desc = '发红包', end_time = 4102444800, config = {" + fields +
         ", teleId = 7, Awards = {"
         "{redpacketNum = 10, awards = {{cond = {1, 3}, award = {{type = 0, id = 1001, count = 1}}},"
         "{cond = {4, 7}, award = {{type = 0, id = 1002, count = 2}, {type = 0, id = 1003, count = 1}}}}},"
         "{redpacketNum = 20, awards = {{award = {{type = 0, id = 1004, count = 3}}}}},"
         "{redpacketNum = 30, awards = {{cond = {9, 9}, award = {{type = 0, id = 1005, count = 1}}}}}}}}";
}

// Without an id the field stays unset, which is not the same as an id of 0: an envelope like that
// is listed but cannot be robbed.
BsFireworkEnvelop Env(std::optional<int> id, const std::string& name, int rest, std::int64_t count) {
  BsFireworkEnvelop e;
  if (id) e.set_id(*id);
  e.set_give_name(name);
  e.set_rest_cnt(rest);
  e.set_count(count);
  return e;
}

// Sends the messages of the act and reads its requests back. Open may be called again within a
// test, as the case loops do, to start over with other fields.
class FireworkTest : public BackStageTest {
 protected:
  void Open(const std::string& fields = "everyCountNeedRecharge = 100, saveCount = 30") {
    OpenActs({{ID::FIREWORK_RED_ENVELOP, 5}});
    // The command id has to match the 5 the act was opened with, and the messages below carry it
    // as well.
    Config(ID::FIREWORK_RED_ENVELOP, 5, Cfg(fields));
  }
  // The full state of the act: recharge sum, envelopes sent, envelopes on offer and rob records.
  // Records are named r0, r1 and so on from the newest to the oldest.
  void PushData(std::int64_t charge, int gave, const std::vector<BsFireworkEnvelop>& envs = {}, int records = 0) {
    BsActData d;
    d.set_act_id(ID::FIREWORK_RED_ENVELOP);
    d.set_cmd_id(5);
    BsFireworkData* f = d.mutable_firework();
    f->set_charge_money(charge);
    f->set_gave_cnt(gave);
    // A fixed own total of 50, so a test can tell an untouched total from one that a rob result
    // has replaced.
    f->set_my_firework_rob_money(50);
    for (const auto& e : envs) *f->add_give_firework_redenvelop_list() = e;
    for (int i = 0; i < records; ++i) {
      BsFireworkRecord* r = f->add_rob_firework_redenvelop_recds();
      r->set_rob_name("r" + std::to_string(i));
      r->set_count(i);
    }
    Data(d);
  }
  // Carries the new sent count but no recharge sum, so what is left has to be worked out from the
  // sum of the last data message.
  void Send(int gave, const BsFireworkEnvelop& e) {
    BsActResult r;
    r.set_act_id(ID::FIREWORK_RED_ENVELOP);
    r.set_cmd_id(5);
    r.mutable_firework()->set_ty(1);
    r.mutable_firework()->set_gave_cnt(gave);
    *r.mutable_firework()->mutable_one_envelop_info() = e;
    Result(r);
  }
  // The count is what this one rob brought, the total is the robber's sum so far. The record takes
  // the giver's name from the envelope.
  void Rob(const BsFireworkEnvelop& e, const std::string& robber, std::int64_t count, std::int64_t total) {
    BsActResult r;
    r.set_act_id(ID::FIREWORK_RED_ENVELOP);
    r.set_cmd_id(5);
    BsFireworkResult* f = r.mutable_firework();
    f->set_ty(2);
    *f->mutable_one_envelop_info() = e;
    f->set_my_firework_rob_money(total);
    f->mutable_one_record()->set_rob_name(robber);
    f->mutable_one_record()->set_give_name(e.give_name());
    f->mutable_one_record()->set_count(count);
    Result(r);
  }
  static std::string Me() { return RoleData::Instance->GetName(); }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::BackStageSpringFireworkRed); }
  // Keeps only the requests that act on something and leaves out the requests for data. Each call
  // takes the log with it, so a bare call serves to clear it before the step under test.
  std::vector<CSBackStageActivityReq> Operations() {
    std::vector<CSBackStageActivityReq> out;
    for (const auto& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
};

// Earned envelopes are the full recharge steps, and those left are earned minus sent, both held at
// 0 or above. The red dot follows the second number.
TEST_F(FireworkTest, EnvelopesAreEarnedByFullStepsOfRechargeAndNeverGoBelowNone) {
  struct Case {
    const char* name;
    const char* fields;
    std::int64_t charge;
    int gave;
    std::int64_t earned;
    int rest;
  };
  // 250 by 100 makes 2 full steps, and one sent leaves 1. With five sent, 2 - 5 = -3 reads as 0. A
  // step that is 0 or absent must not be divided by, and a sum of -300 must not turn into -3
  // earned.
  const Case cases[] = {
      {"250 by 100, one sent", "everyCountNeedRecharge = 100", 250, 1, 2, 1},
      {"more sent than earned", "everyCountNeedRecharge = 100", 250, 5, 2, 0},
      {"a step of 0 earns nothing", "everyCountNeedRecharge = 0", 250, 0, 0, 0},
      {"no step earns nothing", "saveCount = 3", 250, 0, 0, 0},
      {"a negative sum earns nothing", "everyCountNeedRecharge = 100", -300, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.fields);
    PushData(c.charge, c.gave);
    // The earned number ignores what was sent: it stays 2 even in the case where five are gone.
    EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopTotalCnt(), c.earned);
    EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRestCnt(), c.rest);
    // The dot is a flag, not a count: any number left gives 1.
    EXPECT_EQ(Dot(), c.rest > 0 ? 1 : 0);
  }
  // A data message before the configuration takes the lists and leaves the counts.
  Entry(OT::DEL_ACT, ID::FIREWORK_RED_ENVELOP, 5);
  // Removing and adding the act again drops its configuration, which the next line makes sure of.
  Entry(OT::ADD_ACT, ID::FIREWORK_RED_ENVELOP, 5);
  ASSERT_FALSE(data->GetActCfgByActID(ID::FIREWORK_RED_ENVELOP));
  // Clears what the cases above left behind, so the numbers below come from the early message
  // alone.
  data->Kind<BsFireworkKind>().InitFireworkRedEnvelopData();
  BsFireworkData early;
  early.set_charge_money(900);
  *early.add_give_firework_redenvelop_list() = Env(1, "a", 2, 3);
  // Handed to the data kind directly, without the message handler in between.
  data->Kind<BsFireworkKind>().SetFireworkRedEnvelopData(early);
  EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopList().size(), 1u);
  // A sum of 900 would earn nine envelopes at a step of 100, but without a configuration there is
  // no step to divide by.
  EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRestCnt(), 0);
}

// A send result changes two things: the number left, through the new sent count, and the list,
// which gets the new envelope at its end.
TEST_F(FireworkTest, ASendResultRecountsWhatIsLeftAndAppendsTheNewEnvelope) {
  Open();
  PushData(250, 1, {Env(1, "a", 5, 5)});
  ASSERT_EQ(Dot(), 1);
  Send(2, Env(2, "b", 10, 10));
  // 250 by 100 earned 2 and the result says 2 were sent, so none is left and the dot goes out.
  EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRestCnt(), 0);
  EXPECT_EQ(Dot(), 0);
  ASSERT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopList().size(), 2u);
  EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopList().back().id, 2);
  // A sent count of 0 leaves the player's count alone.
  PushData(350, 1);
  // 350 earned 3 and one was sent, so 2 are left. Taking the 0 as the player's own count would
  // make it 3.
  Send(0, Env(3, "c", 10, 10));
  EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRestCnt(), 2);
}

// A robbed envelope is looked up by id: with nothing left in it, it leaves the list, otherwise its
// numbers are replaced. Own total and latest rob change only when the robber is the player.
TEST_F(FireworkTest, ARobChangesOnlyTheFirstEnvelopeOfItsIdAndAlwaysAddsItsRecord) {
  struct Case {
    const char* name;
    BsFireworkEnvelop robbed;
    std::string robber;
    std::int64_t total;
    std::vector<std::pair<std::optional<int>, std::int64_t>> left;  // id, count
    std::int64_t my_total;
    std::int64_t my_latest;
  };
  // Each case starts from counts 5, 9 and 4 and an own total of 50. The first empties envelope 1
  // and credits the player with 8 and a total of 70. The second lowers envelope 2 from 4 to 3 for
  // somebody else. The third names an id that is not listed, so the list stays and the -5 is
  // ignored.
  const Case cases[] = {
      {"emptied", Env(1, "甲", 0, 0), Me(), 70, {{std::nullopt, 9}, {2, 4}}, 70, 8},
      {"one left", Env(2, "乙", 1, 3), "他人", 0, {{1, 5}, {std::nullopt, 9}, {2, 3}}, 50, 0},
      {"not listed", Env(7, "丙", 0, 0), "他人", -5, {{1, 5}, {std::nullopt, 9}, {2, 4}}, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // The envelope without an id stands between the other two, so a search by id has to pass over
    // it unharmed.
    PushData(0, 0, {Env(1, "甲", 2, 5), Env(std::nullopt, "无", 3, 9), Env(2, "乙", 2, 4)}, 2);
    Rob(c.robbed, c.robber, 8, c.total);
    std::vector<std::pair<std::optional<int>, std::int64_t>> left;
    for (const Envelop& e : data->Kind<BsFireworkKind>().GetFireworkRedEnvelopList()) left.emplace_back(e.id, e.count);
    EXPECT_EQ(left, c.left);
    // Two records from the data and one from the rob, even when the envelope was not in the list.
    ASSERT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRecords().size(), 3u);
    EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRecords().front().rob_name, c.robber);
    EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopMyRobMoney(), c.my_total);
    // The latest rob is 0 again in the later cases, so the fresh data must also have cleared the 8
    // of the first case.
    EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopCurRobInfo().money, c.my_latest);
    if (c.my_latest > 0) {
      EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopCurRobInfo().name, c.robbed.give_name());
    }
  }
}

// A new record goes in at the front and the list is then cut from the back. A save count that is
// negative or absent falls back to 30.
TEST_F(FireworkTest, RecordsAreCutToTheSaveCountAndABadCountKeepsThirty) {
  struct Case {
    const char* fields;
    int before;
    std::size_t after;
  };
  // The starting number is at or above the limit each time, so adding one record forces a cut.
  const Case cases[] = {{"everyCountNeedRecharge = 100, saveCount = 30", 30, 30},
                        {"everyCountNeedRecharge = 100, saveCount = -1", 40, 30},
                        {"everyCountNeedRecharge = 100", 30, 30},
                        {"everyCountNeedRecharge = 100, saveCount = 2", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    Open(c.fields);
    PushData(0, 0, {}, c.before);
    // Envelope 9 is not on offer, which does not matter here: the record is added all the same.
    Rob(Env(9, "x", 1, 1), "新", 1, 0);
    const auto& recs = data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRecords();
    ASSERT_EQ(recs.size(), c.after);
    EXPECT_EQ(recs.front().rob_name, "新");
    // The oldest went.
    EXPECT_EQ(recs.back().rob_name, "r" + std::to_string(c.after - 2));
  }
}

// A tier's rows may be bound to a range of open-server days; a row without a range fits any day.
// No fitting row gives no value, which is different from an empty list.
TEST_F(FireworkTest, ATierShowsTheLastRowOfTheOpenServerDay) {
  Open();
  struct Case {
    int tier;
    int day;
    std::optional<std::vector<int>> ids;
  };
  // In tier 1, day 5 falls into 4 to 7 and day 2 into 1 to 3, while day 8 is past both. Tier 2 has
  // no range, so day 99 still works. Tier 3 is for day 9 only, and there is no tier 4.
  const Case cases[] = {{1, 5, std::vector<int>{1002, 1003}},
                        {1, 2, std::vector<int>{1001}},
                        {1, 8, std::nullopt},
                        {2, 1, std::vector<int>{1004}},
                        {2, 99, std::vector<int>{1004}},
                        {3, 5, std::nullopt},
                        {4, 5, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tier) + "@" + std::to_string(c.day));
    const auto got = data->Kind<BsFireworkKind>().GetFireworkTierAwards(c.tier, c.day);
    ASSERT_EQ(got.has_value(), c.ids.has_value());
    // Both sides are known to be empty at this point, so there are no ids to compare.
    if (!got) continue;
    std::vector<int> ids;
    for (const ItemDataWrapper& i : *got) ids.push_back(i.item_id);
    EXPECT_EQ(ids, *c.ids);
  }
  EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkTierPacketNum(2), 20);
  // An unknown tier reads as 0 packets.
  EXPECT_EQ(data->Kind<BsFireworkKind>().GetFireworkTierPacketNum(4), 0);
}

// The rob button acts on the first envelope of the list and names it by its id. Player names come
// from others, so they are shown letter by letter even when they look like text markup.
TEST_F(FireworkTest, TheRobWindowRobsTheFirstEnvelopeByIdAndShowsNamesAsText) {
  Open();
  const std::string markup = "{color;ff0000;坏}";
  PushData(0, 0, {Env(4, markup, 2, 6), Env(5, "b", 2, 6)});
  // A rob by the player, so the window has one record to list when it opens.
  Rob(Env(5, "b", 1, 2), Me(), 4, 4);
  auto* rob = ctrl->GetFireworkRobView();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SpringFireworkRedEnvelopRob));
  h.Step(6);
  ASSERT_TRUE(rob->IsOpen());
  ASSERT_TRUE(rob->GetGrid());
  // Grid positions count from 1.
  BaseRender* first = rob->GetGrid()->GetItemAt(1);
  ASSERT_TRUE(first);
  auto* name = dynamic_cast<engine::RichText*>(first->FindDescendantByName("txt_name"));
  ASSERT_TRUE(name);
  std::string shown;
  for (const auto& seg : name->GetElements()) shown += seg.text;
  // The pieces are joined before comparing: if the name were read as markup, only the character
  // inside the braces would be left.
  EXPECT_EQ(shown, markup);
  ASSERT_EQ(rob->GetRecordList()->GetCount(), 1);
  Operations();
  rob->OnRob();
  std::vector<CSBackStageActivityReq> sent = Operations();
  ASSERT_EQ(sent.size(), 1u);
  // The index field carries the envelope's id, 4, and not its place in the list, which would be 1.
  EXPECT_EQ(sent[0].award_index(), 4);
  EXPECT_EQ(sent[0].oper_type(), 2);
  EXPECT_EQ(sent[0].cmd_id(), 5);
  // An envelope without an id first: the nothing-to-rob text, nothing sent.
  PushData(0, 0, {Env(std::nullopt, "a", 2, 6), Env(5, "b", 2, 6)});
  h.Step(2);
  rob->OnRob();
  // Envelope 5 could be robbed, but the window looks only at the first one and does not move on to
  // the next.
  EXPECT_TRUE(Operations().empty());
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "当前没有可抢的红包");
  // Once the act has closed a rob sends nothing.
  PushData(0, 0, {Env(4, "a", 2, 6)});
  Entry(OT::DEL_ACT, ID::FIREWORK_RED_ENVELOP, 5);
  h.Step(2);
  // The envelope is still a valid one with an id; it is the closed act that stops the request.
  rob->OnRob();
  EXPECT_TRUE(Operations().empty());
}

// Sending takes two steps: choosing a tier opens a question, and only its OK button sends the
// request. The window also keeps its award rows when a new day has none to offer.
TEST_F(FireworkTest, TheSendWindowConfirmsATierAndSendsItOnlyOnTheConfirmation) {
  // Set before the window opens, because the rows are picked by this day. On day 5 tier 1 shows
  // its second row with two awards.
  OtherData::Instance->open_server_day = 5;
  Open();
  PushData(250, 1);
  auto* send = ctrl->GetFireworkSendView();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SpringSendFireworkRedEnvelop));
  h.Step(6);
  ASSERT_TRUE(send->IsOpen());
  ASSERT_TRUE(send->GetRowList(1));
  EXPECT_EQ(send->GetRowList(1)->GetCount(), 2);
  EXPECT_EQ(send->GetRowList(2)->GetCount(), 1);
  // Tier 3 has a list without cells on this day, in contrast to a window loaded without a
  // configuration, which has no list at all.
  EXPECT_EQ(send->GetRowList(3)->GetCount(), 0);
  auto* count = send->GetNode<engine::Text>("txt_firework_cnt");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->GetString(), "1");
  // The day moves on to 8: tier 1 has no row then and keeps its row.
  OtherData::Instance->open_server_day = 8;
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  // On day 8 neither range of tier 1 fits, so the two awards of day 5 stay on show.
  EXPECT_EQ(send->GetRowList(1)->GetCount(), 2);
  Operations();
  send->OnSend(2);
  h.Step(3);
  ASSERT_TRUE(send->GetAlert());
  // The 20 is the packet number of tier 2 from the configuration.
  EXPECT_EQ(send->GetAlert()->GetLableString(), "确定发出一个20个红包的烟花红包吗？");
  EXPECT_TRUE(Operations().empty());
  // Cancelling leaves nothing pending: the tier has to be chosen again before it can be confirmed.
  send->GetAlert()->OnClickCancel();
  EXPECT_TRUE(Operations().empty());
  send->OnSend(2);
  h.Step(3);
  send->GetAlert()->OnClickOk();
  std::vector<CSBackStageActivityReq> sent = Operations();
  ASSERT_EQ(sent.size(), 1u);
  // For a send the index field carries the tier, where a rob puts the envelope's id.
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
}

// The send window wires its tier buttons and builds its rows once, while it loads. A configuration
// that comes later is picked up only after the window was released and loaded again.
TEST_F(FireworkTest, ASendWindowLoadedBeforeTheConfigurationSendsNothingUntilItIsLoadedAgain) {
  OpenActs({{ID::FIREWORK_RED_ENVELOP, 5}});
  ASSERT_FALSE(data->GetActCfgByActID(ID::FIREWORK_RED_ENVELOP));
  auto* send = ctrl->GetFireworkSendView();
  // The test depends on loading happening after this point; a window loaded earlier would prove
  // nothing about the order.
  ASSERT_FALSE(send->IsLoaded());
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SpringSendFireworkRedEnvelop));
  h.Step(6);
  ASSERT_TRUE(send->IsOpen());
  // Checked again after the steps, since a configuration arriving meanwhile would have been used
  // for the loading.
  ASSERT_FALSE(data->GetActCfgByActID(ID::FIREWORK_RED_ENVELOP));
  EXPECT_FALSE(send->GetRowList(1));
  // The configuration arrives while the window is loaded: its buttons stay unwired.
  Config(ID::FIREWORK_RED_ENVELOP, 5, Cfg("everyCountNeedRecharge = 100"));
  // Leaves two envelopes to send, so the silent click below cannot be put down to having none.
  PushData(250, 0);
  Operations();
  // The click does find the button; there is just nothing attached to it.
  ASSERT_TRUE(h.Click(send->GetNode("btn_2")));
  h.Step(3);
  EXPECT_FALSE(send->GetAlert());
  EXPECT_FALSE(send->GetRowList(2));
  EXPECT_TRUE(Operations().empty());
  // Released and loaded again: the tiers are wired and their rows built.
  send->Close();
  // Goes past the release delay so that the window is really unloaded. Reopened sooner, it would
  // come back with the same unwired buttons.
  h.Advance(send->release_delay_time + 1);
  h.Step(3);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SpringSendFireworkRedEnvelop));
  h.Step(6);
  ASSERT_TRUE(send->GetRowList(2));
  EXPECT_EQ(send->GetRowList(2)->GetCount(), 1);
  ASSERT_TRUE(h.Click(send->GetNode("btn_2")));
  h.Step(3);
  ASSERT_TRUE(send->GetAlert());
}

// Follows the page from one envelope left to none, and checks that a send result reaches the open
// page without reopening it.
TEST_F(FireworkTest, TheSpringPageShowsWhatIsLeftToSendAndItsSendButtonOnlyThen) {
  Open();
  PushData(250, 1);
  auto* spring = ctrl->GetSpringView();
  spring->Open(ID::FIREWORK_RED_ENVELOP);
  h.Step(6);
  ASSERT_TRUE(spring->IsOpen());
  auto* cnt = spring->GetNode<engine::Text>("txt_firework_cnt");
  engine::Node* send_btn = spring->GetNode("btn_spring_fireworkred_send");
  ASSERT_TRUE(cnt && send_btn);
  EXPECT_EQ(cnt->GetString(), "1");
  EXPECT_TRUE(send_btn->IsVisible());
  ASSERT_TRUE(h.Click(send_btn));
  h.Step(6);
  EXPECT_TRUE(ctrl->GetFireworkSendView()->IsOpen());
  ctrl->GetFireworkSendView()->Close();
  Send(2, Env(3, "c", 10, 10));
  // Read without stepping a frame: the result message itself updates the number and hides the
  // button.
  EXPECT_EQ(cnt->GetString(), "0");
  EXPECT_FALSE(send_btn->IsVisible());
  // The go button teleports by the configured id and closes the window.
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(spring->GetNode("btn_spring_fireworkred_1")));
  h.Step(2);
  EXPECT_FALSE(spring->IsOpen());
  const auto teles = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(teles.size(), before + 1);
  // The 7 is the teleId that Cfg puts into the configuration.
  EXPECT_EQ(teles.back().tele_id(), 7);
}

// The icon on the main screen depends on the player's level as well as on the open act, so the
// level is settled before the act is opened.
TEST_F(FireworkTest, TheHudIconOfTheOpenActOpensTheRobWindow) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 200);
  test_support::CloseFirstChargeAdvert(h);
  NewYearRedPackView* icon = ActivityCtrl::Instance->GetRedPackIconView();
  ASSERT_TRUE(icon);
  // Called after the level was raised, so that the icon judges the new level.
  icon->SetIsLevelMatch();
  Open();
  h.Step(3);
  ASSERT_TRUE(icon->IsOpen());
  ASSERT_TRUE(h.Click("btn_find_boss"));
  h.Step(6);
  EXPECT_TRUE(ctrl->GetFireworkRobView()->IsOpen());
}

// Feeds extreme field values through the data message and both result types while the page and the
// two windows are open, so each message also runs through their refresh code.
TEST_F(FireworkTest, EveryRecordAtEachExtremeWithThePageAndBothWindowsShowing) {
  // A step of 1 passes the whole recharge sum on as earned envelopes, so an extreme sum is not
  // made smaller by the division. The save count of 3 sets the bound checked below.
  Open("everyCountNeedRecharge = 1, saveCount = 3");
  ctrl->GetSpringView()->Open(ID::FIREWORK_RED_ENVELOP);
  ViewManager::Instance->Open(ViewName::SpringFireworkRedEnvelopRob);
  ViewManager::Instance->Open(ViewName::SpringSendFireworkRedEnvelop);
  h.Step(6);
  for (test_support::Extreme e : test_support::kExtremes) {
    SCOPED_TRACE(std::string(test_support::ExtremeName(e)));
    BsActData d;
    test_support::FillAtExtreme(*d.mutable_firework(), e);
    // The ids are written after the filling, because extreme ids would address another act and the
    // message would never reach the firework code.
    d.set_act_id(ID::FIREWORK_RED_ENVELOP);
    d.set_cmd_id(5);
    Data(d);
    for (int ty : {1, 2}) {
      BsActResult r;
      test_support::FillAtExtreme(*r.mutable_firework(), e);
      // Also set after the filling, so that both the send and the rob branch are reached with
      // extreme contents.
      r.mutable_firework()->set_ty(ty);
      r.set_act_id(ID::FIREWORK_RED_ENVELOP);
      r.set_cmd_id(5);
      Result(r);
    }
    h.Step(2);
    // An extreme sent count may exceed what was earned, but the number left must not drop below 0.
    EXPECT_GE(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRestCnt(), 0);
    EXPECT_LE(data->Kind<BsFireworkKind>().GetFireworkRedEnvelopRecords().size(), 3u);
    // Pressed with whatever envelope the extreme data put first; the test asks only that the call
    // gets through.
    ctrl->GetFireworkRobView()->OnRob();
  }
}

}  // namespace
