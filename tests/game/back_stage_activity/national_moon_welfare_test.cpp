// The national window's moon sign-up, moon worship, welfare and spend-ranking pages and their
// states: the day order by state group, the red dots, the worship result in place (a purchase
// addressed outside the shop changes nothing), the countdowns that ask for data once over (never
// without a countdown), the title widgets, the task order and the ranking's row template.
#include <gtest/gtest.h>

#include <cmath>

#include "achieve.pb.h"
#include "scene.pb.h"
#include "national_window_fixture.h"
#include "engine/anim_sprite.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/moon_signup_kind.h"
#include "game/back_stage_activity/kinds/moon_worship_kind.h"
#include "game/back_stage_activity/kinds/national_spend_rank_kind.h"
#include "game/back_stage_activity/kinds/national_welfare_kind.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_welfare_pages.h"
#include "game/common/colours.h"
#include "game/common/model_animate.h"
#include "game/common/obj_attr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/tips/item_tip.h"
#include "game/role/role_data.h"
#include "game/tips/tips_ctrl.h"
#include "item.pb.h"
#include "game/time/time_ctrl.h"
#include "runtime/status.h"
#include "support/message_extremes.h"
#include "support/rich_plain.h"
#include "time.pb.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// The four days carry different make-up prices, 11 to 14, so a price label shows which config
// entry a cell read: day 4 gives "14钻石" wherever its cell stands in the sorted list. The 500 in
// titleAward becomes the label of a title that has to be bought.
constexpr const char* kSignupCfg =
    "{act_name = '月圆签到', act_desc = '点赞', end_time = 4102444800, config = {"
    " titleAward = {buyConsume = {{type = 0, id = 0, count = 500}}}, awardList = {"
    " {awards = {{type = 0, id = 1001, count = 1}}, reConsume = {{type = 0, id = 0, count = 11}}},"
    " {awards = {{type = 0, id = 1002, count = 1}}, reConsume = {{type = 0, id = 0, count = 12}}},"
    " {awards = {{type = 0, id = 1003, count = 1}}, reConsume = {{type = 0, id = 0, count = 13}}},"
    " {awards = {{type = 0, id = 1001, count = 2}}, reConsume = {{type = 0, id = 0, count = 14}}}}}}";

// Shop entries address itemList by list and then by position, both from 1: (1, 2) is item 1002 at
// 20 points and (2, 1) is item 1003. The second moon level has totalExp 0, which marks a level
// without a goal and drives the "40/--" case. itemId names the two items whose bag counts the page
// shows, cake first and wine second.
constexpr const char* kWorshipCfg =
    "{act_name = '拜月', end_time = 4102444800, config = {itemResetMoney = 50, itemId = {1001, 1002},"
    " moonCfg = {{totalExp = 100}, {totalExp = 0}},"
    " fullMoonCfg = {needValue = 300, awards = {{type = 0, id = 1003, count = 1}, {type = 0, id = 1001, count = 2}}},"
    " itemList = {{{type = 0, id = 1001, count = 1, moonValue = 10}, {type = 0, id = 1002, count = 1, moonValue = 20}},"
    " {{type = 0, id = 1003, count = 1, moonValue = 30}}}}}";

// One entry for each day, matched by place with the states of the record. dayText goes to the cell
// as it stands, and reNeedMoney fills the recharge hint of a missed day.
constexpr const char* kWelfareCfg =
    "{act_name = '福利', act_desc = '福利说明', end_time = 4102444800, config = {awardList = {"
    " {dayText = '一', reNeedMoney = 30, awards = {{type = 0, id = 1001, count = 1}}},"
    " {dayText = '二', reNeedMoney = 30, awards = {{type = 0, id = 1002, count = 1}}},"
    " {dayText = '三', reNeedMoney = 30, awards = {{type = 0, id = 1003, count = 1}}},"
    " {dayText = '四', reNeedMoney = 30, awards = {{type = 0, id = 1001, count = 3}}}}}}";

// The tiers join without gaps: firstRank plus num gives the next firstRank (4 + 7 = 11, 11 + 10 =
// 21), and the last one covers 21 to 21 + 30 - 1 = 50. Each tier has its own needMinValue, so the
// text of a nameless row tells which tier the row took.
constexpr const char* kRankCfg =
    "{act_name = '消费榜', end_time = 4102444800, config = {needMinValue = 1000, Awards = {"
    " {firstRank = 1, num = 1, needMinValue = 5000, awards = {{type = 0, id = 1003, count = 3}}},"
    " {firstRank = 2, num = 2, needMinValue = 3000, awards = {{type = 0, id = 1003, count = 2}}},"
    " {firstRank = 4, num = 7, needMinValue = 2000, awards = {{type = 0, id = 1002, count = 2}}},"
    " {firstRank = 11, num = 10, needMinValue = 1000, awards = {{type = 0, id = 1002, count = 1}}},"
    " {firstRank = 21, num = 30, needMinValue = 800, awards = {{type = 0, id = 1001, count = 1}}}}}}";

// Builds a full sign-up record. As the tests use them, day states are 0 not due, 1 claimable, 2
// claimed and 3 to make up. A result of 0 keeps the praise panel and 1 means side 1 won; a left or
// right state of 1 is a title waiting to be claimed. The cmd_id matches the 6 with which the tests
// open the act.
BsActData Signup(const std::vector<int>& days, int result = 0, int left = 0, int right = 0, int signed_in = 0) {
  BsActData d;
  d.set_act_id(ID::MOON_SIGNUP);
  d.set_cmd_id(6);
  BsMoonSignupInfo* s = d.mutable_moon_signup_info();
  // The first state belongs to day 1, so index i holds day i + 1. The list may be shorter than the
  // configured days or empty.
  for (int st : days) s->add_awards_info(st);
  s->set_result(result);
  s->set_leftstate(left);
  s->set_rightstate(right);
  s->set_today_signflg(signed_in);
  // The two counts differ, so a page that swapped the sides' labels would fail.
  s->set_num1(120);
  s->set_num2(98);
  return d;
}

// Builds a full worship record. reset and refresh are seconds left, with -1 for no countdown; full
// is 1 for a claimable full moon and 2 for a claimed one. The points (120) and experience (40) are
// fixed, so the tests can expect "120" and "40/100".
BsActData Worship(int reset, int refresh, int lv = 1, int full = 0) {
  BsActData d;
  d.set_act_id(ID::MOON_WORSHIP);
  d.set_cmd_id(6);
  BsMoonWorshipInfo* s = d.mutable_moonworship_info();
  s->set_reset_time(reset);
  s->set_itemrefr_time(refresh);
  s->set_moon_lv(lv);
  s->set_cur_exp(40);
  s->set_fullmoon_state(full);
  s->set_mymoon_value(120);
  // Six (list, position) pairs into itemList. (9, 1) names a list the config does not have, to
  // show that such an entry keeps its cell but gets no item. Entries 5 and 6 repeat 1 and 2, so a
  // difference between equal goods must come from the place in the shop.
  for (auto [a, b] : {std::pair{1, 1}, {1, 2}, {9, 1}, {2, 1}, {1, 1}, {1, 2}}) {
    BsMoonWorshipShopEntry* e = s->add_item_info();
    e->set_idx1(a);
    e->set_idx2(b);
  }
  return d;
}

BsActData Welfare(const std::vector<int>& days) {
  BsActData d;
  d.set_act_id(ID::NATIONAL_WELFARE);
  d.set_cmd_id(6);
  // The submessage is created by the first mutable call, so an empty list of days yields a record
  // with no welfare part at all, not one with zero days.
  for (int st : days) d.mutable_national_welfare_info()->add_days()->set_state(st);
  return d;
}

// Names are given in rank order, the first being rank 1. A my_rank of 0 stands for a player who is
// not on the list, while the money spent (3200) is filled in either case.
BsActData Rank(int my_rank, const std::vector<std::string>& names) {
  BsActData d;
  d.set_act_id(ID::NATIONAL_SPENDRANK);
  d.set_cmd_id(6);
  d.mutable_rank_info()->set_my_rank(my_rank);
  d.mutable_rank_info()->set_money(3200);
  for (const std::string& n : names) d.mutable_rank_info()->add_rank_data()->set_name(n);
  return d;
}

// Adds to the national window fixture a way to run long stretches of game time with a live
// connection, and readers that turn requests and list cells into plain values. The readers accept
// null, so a missing node shows up as a failed comparison.
class NationalMoonWelfareTest : public NationalWindowTest {
 protected:
  // One frame with the heartbeats answered, as the server does: past 30 s the client would
  // reconnect and close its windows.
  void StepConnected() {
    h.Step();
    const std::vector<CSHeartBeat> sent = h.Sent<CSHeartBeat>();
    // The sent list is read as one that grows over the whole test, so beats_ marks the first
    // heartbeat without an answer. Starting from 0 each frame would answer the old ones again.
    for (std::size_t i = beats_; i < sent.size(); ++i) {
      SCHeartBeat answer;
      // The client's own stamp goes back to it, and the server time is the client's present idea
      // of it, so the answers do not push the clock to another time while a countdown is measured.
      answer.set_client_ms(sent[i].client_ms());
      answer.set_server_time(static_cast<std::int64_t>(TimeCtrl::ServerNow()));
      h.Push(answer);
    }
    beats_ = sent.size();
  }
  void AdvanceConnected(double seconds) {
    // The end is fixed before stepping and compared with the game clock, so the run may go past it
    // by part of a frame. Tests that count requests over such a stretch therefore accept a range.
    const double until = Status::NowTime + seconds;
    while (Status::NowTime < until) StepConnected();
  }
  // Lists the operations sent for one act as (oper_type, award_index), in sending order.
  // Requests() hands over what has gathered since it was last read, so each call covers just the
  // clicks after the previous one; requests of other kinds or acts read along the way are dropped.
  std::vector<std::pair<int, int>> Ops(int act) {
    std::vector<std::pair<int, int>> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE && r.act_id() == act) out.emplace_back(r.oper_type(), r.award_index());
    return out;
  }
  // Reads the day numbers in display order from the list's data instead of its cells. The pointer
  // form of any_cast gives null for another row type, so a list filled with the wrong rows comes
  // out empty and fails the comparison without throwing.
  template <class Row>
  static std::vector<int> Days(ListView* list) {
    std::vector<int> out;
    if (!list) return out;
    for (const std::any& a : list->GetDataList())
      if (const Row* r = std::any_cast<Row>(&a)) out.push_back(r->idx);
    return out;
  }
  static engine::Node* In(BaseRender* cell, const char* name) {
    return cell ? cell->FindDescendantByName(name) : nullptr;
  }
  static std::string TextIn(BaseRender* cell, const char* name) {
    auto* t = dynamic_cast<engine::Text*>(In(cell, name));
    return t ? t->GetString() : "<none>";
  }

 private:
  std::size_t beats_ = 0;
};

// ---- States ----

TEST_F(NationalMoonWelfareTest, RedDotsOfTheSignUpAndWelfareFollowTheirPendingStates) {
  // All four acts are open before any record arrives, so the first checks cover an open act
  // without data and not a closed one.
  OpenActs({{ID::MOON_SIGNUP, 6}, {ID::NATIONAL_WELFARE, 6}, {ID::MOON_WORSHIP, 6}, {ID::NATIONAL_SPENDRANK, 6}});
  EXPECT_FALSE(data->Kind<BsMoonSignupKind>().IsMoonSignupNeedRemind()) << "no record, no dot";
  EXPECT_FALSE(data->Kind<BsNationalWelfareKind>().IsNationalWelfareNeedRemind());
  EXPECT_FALSE(data->Kind<BsMoonWorshipKind>().IsMoonWorshipNeedRemind());
  struct Case {
    std::vector<int> days;
    int left, right;
    bool signup;
    bool welfare;
  };
  // A sign-up dot needs a day in state 1 or 3, or a title in state 1; a welfare dot needs a day in
  // state 1. With {2, 3} and 2/2 the make-up day alone lights the sign-up, since both titles are
  // already claimed. The empty case with 5/5 shows that an unknown title state is not taken for a
  // pending one.
  for (const Case& c :
       {Case{{0, 2}, 0, 0, false, false}, Case{{2, 3}, 2, 2, true, false}, Case{{1, 0}, 0, 0, true, true},
        Case{{0, 2}, 1, 0, true, false}, Case{{0, 2}, 0, 1, true, false}, Case{{}, 5, 5, false, false}}) {
    SCOPED_TRACE(::testing::PrintToString(c.days) + " " + std::to_string(c.left) + "/" + std::to_string(c.right));
    Data(Signup(c.days, 1, c.left, c.right));
    Data(Welfare(c.days));
    EXPECT_EQ(data->Kind<BsMoonSignupKind>().IsMoonSignupNeedRemind(), c.signup);
    EXPECT_EQ(data->Kind<BsNationalWelfareKind>().IsNationalWelfareNeedRemind(), c.welfare)
        << "a missed welfare day (3) gives no dot";
  }
  // The worship dot hangs on the full-moon state here: 1 lights it and 2, the claimed award, puts
  // it out. Both countdowns are off, so they play no part.
  Data(Worship(-1, -1, 1, 1));
  EXPECT_TRUE(data->Kind<BsMoonWorshipKind>().IsMoonWorshipNeedRemind());
  Data(Worship(-1, -1, 1, 2));
  EXPECT_FALSE(data->Kind<BsMoonWorshipKind>().IsMoonWorshipNeedRemind());
  // Even the first rank gives no dot on the ranking.
  Data(Rank(1, {"a"}));
  EXPECT_FALSE(data->Kind<BsNationalSpendRankKind>().IsNationalSpendRankNeedRemind());
  // Closing each act drops its record.
  for (int act : {ID::MOON_SIGNUP, ID::NATIONAL_WELFARE, ID::MOON_WORSHIP, ID::NATIONAL_SPENDRANK})
    Entry(OT::DEL_ACT, act, 6);
  EXPECT_FALSE(data->Kind<BsMoonSignupKind>().GetMoonSignupData());
  EXPECT_FALSE(data->Kind<BsMoonWorshipKind>().GetMoonWorshipData());
  EXPECT_FALSE(data->Kind<BsNationalWelfareKind>().GetNationalWelfareData());
  EXPECT_FALSE(data->Kind<BsNationalSpendRankKind>().GetNationalSpendRankData());
}

// An expected record, want, is kept beside the model and changed by hand in just the fields that
// should move. Comparing the serialized bytes then catches a stray change in any other field,
// which field-by-field checks would miss.
TEST_F(NationalMoonWelfareTest, AWorshipPurchaseChangesOnlyItsEntryAndPointsAndOtherResultsCopyWhatTheyCarry) {
  OpenActs({{ID::MOON_WORSHIP, 6}});
  Data(Worship(100, 30, 2));
  ASSERT_TRUE(data->Kind<BsMoonWorshipKind>().GetMoonWorshipResetTime() &&
              data->Kind<BsMoonWorshipKind>().GetMoonWorshipRefreshTime());
  EXPECT_NEAR(*data->Kind<BsMoonWorshipKind>().GetMoonWorshipResetTime() - Status::NowTime, 100, 1e-6)
      << "seconds left become a deadline";
  EXPECT_NEAR(*data->Kind<BsMoonWorshipKind>().GetMoonWorshipRefreshTime() - Status::NowTime, 30, 1e-6);
  int fired = 0;
  // The callback refers to fired, and the binding is declared after it, so it is destroyed first
  // and cannot outlive the counter.
  ScopedBinding b(GlobalEventSystem::Bind(E::MOONWORSHIP_DATA_UPDATE, [&] { ++fired; }));
  // The type decides how an update is read: 4 is a purchase and uses the points, the entry index
  // and the state, while the other types used here bring a patch in moonworship_info.
  auto result = [](int type) {
    BsActResult r;
    r.set_act_id(ID::MOON_WORSHIP);
    r.set_cmd_id(6);
    r.mutable_moonworship_update()->set_type(type);
    return r;
  };
  BsActResult buy = result(4);
  buy.mutable_moonworship_update()->set_mymoon_value(90);
  // Entry indices on the wire count from 1, so 2 is the entry that want changes as item_info(1).
  buy.mutable_moonworship_update()->set_itemidx(2);
  buy.mutable_moonworship_update()->set_state(1);
  Result(buy);
  // The stored record is expected to keep the plain seconds 100 and 30. The deadlines live beside
  // it and come from the two time getters, so converting the field in place would break this
  // comparison.
  BsMoonWorshipInfo want = Worship(100, 30, 2).moonworship_info();
  want.set_mymoon_value(90);
  want.mutable_item_info(1)->set_state(1);
  EXPECT_EQ(data->Kind<BsMoonWorshipKind>().GetMoonWorshipData()->SerializeAsString(), want.SerializeAsString());
  EXPECT_EQ(fired, 1);
  // Entries outside the shop: nothing changes and no event.
  for (int idx : {0, 7, -1}) {
    // The shop has six entries: 0 lies just below the first, 7 just past the last. The update also
    // carries 1 point, so the unchanged record proves that the points are refused together with
    // the entry.
    SCOPED_TRACE(idx);
    BsActResult bad = buy;
    bad.mutable_moonworship_update()->set_itemidx(idx);
    bad.mutable_moonworship_update()->set_mymoon_value(1);
    Result(bad);
    EXPECT_EQ(data->Kind<BsMoonWorshipKind>().GetMoonWorshipData()->SerializeAsString(), want.SerializeAsString());
  }
  EXPECT_EQ(fired, 1);
  // Another type copies the fields it carries, the reset converted, a -1 refresh stopping.
  BsActResult worship = result(1);
  // The patch sets three fields. The level 2, the 90 points and the bought state of entry 2 are
  // not in it and must survive, which is why want goes on from the purchase and is not rebuilt.
  BsMoonWorshipPatch* p = worship.mutable_moonworship_update()->mutable_moonworship_info();
  p->set_cur_exp(70);
  p->set_reset_time(50);
  p->set_itemrefr_time(-1);
  Result(worship);
  want.set_cur_exp(70);
  want.set_reset_time(50);
  want.set_itemrefr_time(-1);
  EXPECT_EQ(data->Kind<BsMoonWorshipKind>().GetMoonWorshipData()->SerializeAsString(), want.SerializeAsString());
  EXPECT_NEAR(*data->Kind<BsMoonWorshipKind>().GetMoonWorshipResetTime() - Status::NowTime, 50, 1e-6);
  EXPECT_FALSE(data->Kind<BsMoonWorshipKind>().GetMoonWorshipRefreshTime());
  // A shop in a result replaces the list.
  BsActResult shop = result(3);
  // The patch wraps its entries in a message of their own, because a plain repeated field cannot
  // tell an empty list from an absent one. One entry here takes the place of all six, and the
  // experience, which this patch does not carry, stays at 70.
  shop.mutable_moonworship_update()->mutable_moonworship_info()->mutable_item_info()->add_entries()->set_idx1(2);
  Result(shop);
  EXPECT_EQ(data->Kind<BsMoonWorshipKind>().GetMoonWorshipData()->item_info_size(), 1);
  EXPECT_EQ(data->Kind<BsMoonWorshipKind>().GetMoonWorshipData()->cur_exp(), 70);
}

// The first name ends in bytes that are not valid UTF-8, and its length is given explicitly. The
// valid start must be kept and a good name must pass through unchanged; what stands in for the bad
// bytes is left open.
TEST_F(NationalMoonWelfareTest, RankedNamesAreMadeValidUtf8) {
  OpenActs({{ID::NATIONAL_SPENDRANK, 6}});
  Data(Rank(0, {std::string("ab\xff\xfe", 4), "国庆"}));
  ASSERT_TRUE(data->Kind<BsNationalSpendRankKind>().GetNationalSpendRankData());
  const std::string& name = data->Kind<BsNationalSpendRankKind>().GetNationalSpendRankData()->rank_data(0).name();
  EXPECT_EQ(name.find('\xff'), std::string::npos);
  EXPECT_EQ(name.rfind("ab", 0), 0u);
  EXPECT_EQ(data->Kind<BsNationalSpendRankKind>().GetNationalSpendRankData()->rank_data(1).name(), "国庆");
}

// ---- Moon sign-up page ----

TEST_F(NationalMoonWelfareTest, SignUpDaysListClaimableThenMakeUpThenDueThenClaimed) {
  // Builds a config list of the given length and returns the sorted day numbers. The number of
  // days is separate from the states so that a record shorter than the config can be tried.
  auto order = [](std::size_t days, std::vector<int> states) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 1; i <= days; ++i) list.push_back({{"day", i}});
    std::vector<int> out;
    for (const BsDayRow& r : SortedDayRows(list, states)) out.push_back(r.idx);
    return out;
  };
  // Day 3 is claimable (1), day 4 is to be made up (3), day 2 is not due (0) and day 1 is claimed
  // (2), which gives 3, 4, 2, 1. The groups do not follow the numeric order of the states.
  EXPECT_EQ(order(4, {2, 0, 1, 3}), (std::vector<int>{3, 4, 2, 1}));
  EXPECT_EQ(order(4, {3, 1, 0, 2}), (std::vector<int>{2, 1, 3, 4}));
  // Days the record does not name count as not due: a claimed day 1 goes below them.
  EXPECT_EQ(order(6, {2, 0, 1}), (std::vector<int>{3, 2, 4, 5, 6, 1}));
  // From day 10 on the groups still hold (the day stays the tie-break).
  EXPECT_EQ(order(11, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}), (std::vector<int>{11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Day 11 has to rise above ten days that are not due. A sort key of ten times the group plus the
  // day would fail here, as day 11 of one group would tie with day 1 of the next (10 + 11 = 20 +
  // 1).
  EXPECT_EQ(order(11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}), (std::vector<int>{11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(order(2, {0, 7}), (std::vector<int>{2, 1})) << "another state stands with the claimable ones";
}

// Takes one open page through the praise stage, the result stage, the day cells and the title
// tips. Operation 1 is praise for a side, 2 a day's claim or make-up, and 3 a title. Each Ops call
// empties the request queue, so every stage compares just its own clicks.
TEST_F(NationalMoonWelfareTest, TheSignUpPageShowsPraiseOrResultAndSendsItsOperations) {
  OpenOn(ID::MOON_SIGNUP, kSignupCfg);
  auto* page = dynamic_cast<NatiBackStageMoonSignupPage*>(view()->GetPage(ID::MOON_SIGNUP));
  ASSERT_TRUE(page);
  EXPECT_EQ(Asks(ID::MOON_SIGNUP), 1) << "the tab's flush asks for the data";
  Data(Signup({2, 0, 1, 3}));
  EXPECT_EQ(Days<BsDayRow>(page->GetDayList()), (std::vector<int>{3, 4, 2, 1}));
  EXPECT_TRUE(Shown("layout_moonsignup_praise"));
  EXPECT_FALSE(Shown("layout_moonsignup_result"));
  EXPECT_TRUE(Shown("img_moonsignup_tip1"));
  EXPECT_TRUE(Shown("img_moonsignup_tip2"));
  EXPECT_EQ(Text("txt_moonsignup_num1"), "120");
  EXPECT_EQ(Text("txt_moonsignup_num2"), "98");
  ASSERT_TRUE(h.Click(view()->GetNode("btn_moonsignup_praise2")));
  EXPECT_EQ(Ops(ID::MOON_SIGNUP), (std::vector<std::pair<int, int>>{{1, 2}}));

  // Side 1 won: its title is bought for 500 diamonds, side 2's claimed.
  Data(Signup({2, 0, 1, 3}, 1, 0, 1, 1));
  EXPECT_FALSE(Shown("layout_moonsignup_praise"));
  EXPECT_TRUE(Shown("layout_moonsignup_result"));
  EXPECT_FALSE(Shown("img_moonsignup_tip1"));
  EXPECT_TRUE(Shown("img_moonsignup_win1"));
  EXPECT_FALSE(Shown("img_moonsignup_win2"));
  EXPECT_TRUE(Shown("btn_moonsignup_buy1"));
  EXPECT_FALSE(Shown("btn_moonsignup_claim1"));
  // The price is titleAward's 500 with the diamond unit. The side whose title can be claimed has
  // an empty price, so the two labels also show that each side is handled by its own state.
  EXPECT_EQ(Text("txt_moonsignup_price1"), "500钻石");
  EXPECT_TRUE(Shown("btn_moonsignup_claim2"));
  EXPECT_FALSE(Shown("btn_moonsignup_buy2"));
  EXPECT_EQ(Text("txt_moonsignup_price2"), "");
  ASSERT_TRUE(h.Click(view()->GetNode("btn_moonsignup_buy1")));
  ASSERT_TRUE(h.Click(view()->GetNode("btn_moonsignup_claim2")));
  EXPECT_EQ(Ops(ID::MOON_SIGNUP), (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}}));

  // The day cells: a claim, a make-up with its price, a claimed stamp; both buttons send (2, day).
  ListView* days = page->GetDayList();
  ASSERT_TRUE(days);
  // Positions in the list count from 1 and follow the sorted order 3, 4, 2, 1, so a position is
  // not a day number: position 4 holds day 1.
  BaseRender* first = days->GetItemAt(1);   // day 3, claimable
  BaseRender* second = days->GetItemAt(2);  // day 4, to make up
  BaseRender* last = days->GetItemAt(4);    // day 1, claimed
  EXPECT_EQ(TextIn(first, "txt_day"), "第3天");
  EXPECT_TRUE(In(first, "btn_claim")->IsVisible());
  EXPECT_FALSE(In(first, "btn_makeup")->IsVisible());
  EXPECT_EQ(TextIn(first, "txt_price"), "");
  EXPECT_TRUE(In(second, "btn_makeup")->IsVisible());
  // The price 14 comes from the config entry of day 4. A lookup by the cell's position, 2, would
  // have shown 12.
  EXPECT_EQ(TextIn(second, "txt_price"), "14钻石");
  EXPECT_TRUE(In(last, "img_stamp")->IsVisible());
  EXPECT_FALSE(In(last, "btn_claim")->IsVisible());
  ASSERT_TRUE(h.Click(In(second, "btn_makeup")));
  ASSERT_TRUE(h.Click(In(first, "btn_claim")));
  // The operations name the days 4 and 3, not the positions 2 and 1 of the clicked cells.
  EXPECT_EQ(Ops(ID::MOON_SIGNUP), (std::vector<std::pair<int, int>>{{2, 4}, {2, 3}}));

  // The titles: effects 380 and 381; a tap opens the title item's tip.
  EXPECT_EQ(page->GetTitle(1).EffectId(), "380");
  EXPECT_EQ(page->GetTitle(2).EffectId(), "381");
  ASSERT_TRUE(page->GetTitle(2).Holder());
  ASSERT_TRUE(h.Click(page->GetTitle(2).Holder()));
  // The tip gets two frames to open before it is read, and two more to close before the test goes
  // on.
  h.Step(2);
  ItemTip* tip = TipsCtrl::Instance ? TipsCtrl::Instance->GetItemTip() : nullptr;
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->IsOpen());
  EXPECT_EQ(tip->GetItem().item_id, 3818);
  tip->Close();
  h.Step(2);

  // Closed: nothing is sent.
  OpenActs({});
  // The handler is called directly and not through a button, so the check covers its own refusal
  // once the act is gone and not merely a window that can no longer be clicked.
  page->OnClickOperate(1, 1);
  EXPECT_TRUE(Ops(ID::MOON_SIGNUP).empty());
}

// ---- Moon worship page ----

TEST_F(NationalMoonWelfareTest, TheShopRefreshAsksOnceAt30SecondsAndNoneBefore) {
  OpenOn(ID::MOON_WORSHIP, kWorshipCfg);
  Data(Worship(-1, 30));
  // The countdown is measured from the moment the record was delivered. The queue is emptied just
  // after, so that the request sent on opening the tab does not count as the refresh.
  const double arrived = Status::NowTime;
  Requests();
  // Step frame by frame to find the moment of the first request.
  std::optional<double> first;
  int before = 0;
  // The limit lies a little past the latest accepted moment, so a page that asks for nothing fails
  // at the assertion below and the loop still ends.
  while (Status::NowTime - arrived < 31.5) {
    StepConnected();
    const int n = Asks(ID::MOON_WORSHIP);
    if (n > 0 && !first) first = Status::NowTime - arrived;
    if (!first) before += n;
    if (first) break;
  }
  ASSERT_TRUE(first) << "no request by 31.5 s";
  EXPECT_EQ(before, 0);
  // The request may come up to one second after the 30 have run out but not before; the thousandth
  // allows for rounding in the frame times.
  EXPECT_GE(*first, 30.0 - 1e-3);
  EXPECT_LT(*first, 31.0 + 1e-3);
  // Then once a second until a new value arrives.
  AdvanceConnected(4.0);
  // Four seconds at one request a second give about four. One more or one less is accepted because
  // the stretch need not begin on a tick.
  const int polled = Asks(ID::MOON_WORSHIP);
  EXPECT_GE(polled, 3);
  EXPECT_LE(polled, 5);
  // A fresh countdown of 1800 seconds ends the asking. The queue is emptied before the quiet
  // stretch so that earlier requests are not counted in it.
  Data(Worship(-1, 1800));
  Requests();
  AdvanceConnected(3.0);
  EXPECT_EQ(Asks(ID::MOON_WORSHIP), 0);
  EXPECT_NE(Text("txt_moonworship_refresh").find("后刷新"), std::string::npos);
}

// -1 means that there is no countdown, which must not be confused with one that has run out: the
// first asks for nothing, the second asks for new data. Both are tried on the same open page.
TEST_F(NationalMoonWelfareTest, WithoutAResetCountdownThePanelHidesAndNothingIsAsked) {
  OpenOn(ID::MOON_WORSHIP, kWorshipCfg);
  Data(Worship(-1, -1));
  Requests();
  // Five seconds is far below the 30 after which the client reconnects, so this test can advance
  // without answering heartbeats.
  h.Advance(5.0);
  EXPECT_EQ(Asks(ID::MOON_WORSHIP), 0);
  EXPECT_FALSE(Shown("layout_moonworship_reset"));
  EXPECT_EQ(Text("txt_moonworship_refresh"), "");
  // A reset two seconds away shows and asks once it is over.
  Data(Worship(2, -1));
  EXPECT_TRUE(Shown("layout_moonworship_reset"));
  Requests();
  // One second into a countdown of two, nothing may have been asked. Three more seconds lead well
  // past its end, and the request may have been repeated by then, hence at least one.
  h.Advance(1.0);
  EXPECT_EQ(Asks(ID::MOON_WORSHIP), 0);
  h.Advance(3.0);
  EXPECT_GE(Asks(ID::MOON_WORSHIP), 1);
}

// Runs one page through the moon's levels, the full-moon states, the shop and the award panel.
// Later parts build on earlier ones: the last worship record sent, level 0 with nothing claimable,
// is the one under the shop checks.
TEST_F(NationalMoonWelfareTest, TheMoonShowsItsLevelBarFullMoonAndShop) {
  OpenOn(ID::MOON_WORSHIP, kWorshipCfg);
  auto* page = dynamic_cast<NatiBackStageMoonWorshipPage*>(view()->GetPage(ID::MOON_WORSHIP));
  ASSERT_TRUE(page);
  Data(Worship(-1, -1, 1, 1));
  EXPECT_EQ(Text("txt_moonworship_exp"), "40/100");
  EXPECT_EQ(Text("txt_moonworship_value"), "120");
  EXPECT_EQ(Text("txt_moonworship_refresh_price"), "50");
  EXPECT_EQ(Text("txt_moonworship_full_cost"), "300");
  ASSERT_TRUE(page->GetMoonEffect());
  EXPECT_TRUE(page->GetMoonEffect()->IsVisible()) << "a claimable full moon";
  // The first cell shows the first award of fullMoonCfg, item 1003.
  ASSERT_TRUE(page->GetFullCell(1) && page->GetFullCell(1)->GetItem());
  EXPECT_EQ(page->GetFullCell(1)->GetItem()->item_id, 1003);
  // The last level has no total: "--" and a full bar.
  Data(Worship(-1, -1, 2, 2));
  // Level 2 has a total of 0, so no percentage can be formed from 40/0; the label and the bar need
  // their own branch for it.
  EXPECT_EQ(Text("txt_moonworship_exp"), "40/--");
  auto* bar = view()->GetNode<engine::LoadingBar>("prog_moonworship");
  ASSERT_TRUE(bar);
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 100.0);
  EXPECT_FALSE(page->GetMoonEffect()->IsVisible());
  auto* get = view()->GetNode<engine::Button>("btn_moonworship_full_get");
  ASSERT_TRUE(get);
  EXPECT_EQ(get->GetTitleText(), "已领取");
  // Level 0 shows as level 1.
  Data(Worship(-1, -1, 0, 0));
  EXPECT_EQ(Text("txt_moonworship_exp"), "40/100");
  EXPECT_EQ(get->GetTitleText(), "领取");

  // Shop cells: entry 3 names no list and has no item; a bought entry's button is disabled;
  // the sixth carries a stamp; a buy sends (4, position).
  ListView* shop = page->GetShopList();
  ASSERT_TRUE(shop);
  ASSERT_EQ(shop->GetCount(), 6);
  // Fetches the cell by position at each use, so the checks after a purchase look at what the list
  // holds then and not at a pointer taken earlier.
  auto cell = [&](int i) { return dynamic_cast<BackStageMoonWorshipShopRender*>(shop->GetItemAt(i)); };
  ASSERT_TRUE(cell(1) && cell(3) && cell(6));
  EXPECT_EQ(cell(1)->GetCell()->GetItem()->item_id, 1001);
  EXPECT_EQ(TextIn(cell(2), "txt_price"), "20");
  // Entry 3 is the pair (9, 1). Its cell must exist, since the count stays six and positions are
  // what a purchase sends, but it stays without an item.
  EXPECT_FALSE(cell(3)->GetCell()->GetItem());
  EXPECT_EQ(cell(4)->GetCell()->GetItem()->item_id, 1003);
  // Entries 5 and 6 point to the same goods as 1 and 2, yet the stamp shows on the sixth and not
  // on the fifth.
  EXPECT_FALSE(In(cell(5), "img_stamp")->IsVisible());
  EXPECT_TRUE(In(cell(6), "img_stamp")->IsVisible());
  Requests();
  ASSERT_TRUE(h.Click(In(cell(4), "btn_buy")));
  // The purchase names the place in the shop, 4, and not the pair (2, 1) behind it. The result
  // below answers with the same index.
  EXPECT_EQ(Ops(ID::MOON_WORSHIP), (std::vector<std::pair<int, int>>{{4, 4}}));
  // The server's answer to the purchase, given by hand. The new points and the disabled button
  // come from this result; the click alone sends just the request.
  BsActResult bought;
  bought.set_act_id(ID::MOON_WORSHIP);
  bought.set_cmd_id(6);
  bought.mutable_moonworship_update()->set_type(4);
  bought.mutable_moonworship_update()->set_itemidx(4);
  bought.mutable_moonworship_update()->set_state(1);
  bought.mutable_moonworship_update()->set_mymoon_value(90);
  Result(bought);
  EXPECT_EQ(Text("txt_moonworship_value"), "90");
  auto* buy4 = dynamic_cast<engine::Button*>(In(cell(4), "btn_buy"));
  ASSERT_TRUE(buy4);
  EXPECT_FALSE(buy4->IsEnabled());

  // The full-moon panel opens on the moon, closes on a touch outside, and every flush hides it.
  ASSERT_TRUE(h.Click(view()->GetNode("img_moonworship_moon")));
  EXPECT_TRUE(Shown("layout_moonworship_full"));
  h.Step();
  ASSERT_TRUE(h.Click(view()->GetNode("btn_moonworship_full_get")));
  EXPECT_TRUE(Shown("layout_moonworship_full")) << "a touch on the panel keeps it";
  // This touch lands outside the panel, unlike the click on the claim button just before, which
  // left it open.
  TouchCorner();
  EXPECT_FALSE(Shown("layout_moonworship_full"));
  ASSERT_TRUE(h.Click(view()->GetNode("btn_moonworship_worship")));
  // Four touches gave two requests: (2, 1) from the claim button and (1, 1) from the worship
  // button. Opening the panel and closing it from outside send nothing.
  EXPECT_EQ(Ops(ID::MOON_WORSHIP), (std::vector<std::pair<int, int>>{{2, 1}, {1, 1}}));
  ASSERT_TRUE(h.Click(view()->GetNode("img_moonworship_moon")));
  h.Step();
  EXPECT_TRUE(Shown("layout_moonworship_full"));
  // An empty update is enough to hide the panel, so the hiding does not depend on what the update
  // carries.
  page->UpdateData(nlohmann::json::object());
  EXPECT_FALSE(Shown("layout_moonworship_full"));
}

// The page stays open while the bag changes, so the labels have to follow the bag itself; no
// further worship record is sent.
TEST_F(NationalMoonWelfareTest, TheMoonCakeAndWineCountsFollowTheBagWhileThePageShows) {
  // Emptying the bag makes both counts start at 0, and the grid count gives it room for the three
  // stacks added below.
  ItemData::Instance->SetDataList({});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 20);
  OpenOn(ID::MOON_WORSHIP, kWorshipCfg);
  Data(Worship(-1, -1));
  EXPECT_EQ(Text("txt_moonworship_cake"), "0");
  EXPECT_EQ(Text("txt_moonworship_wine"), "0");
  // Cakes in two stacks count together; the wine is the second moon item.
  AddToBag(1001, 3, 1);
  // The label is read after a frame has run, not straight after the bag changes.
  h.Step();
  EXPECT_EQ(Text("txt_moonworship_cake"), "3");
  AddToBag(1001, 2, 2);
  AddToBag(1002, 4, 3);
  h.Step();
  // The label gives the sum of the stacks, 3 + 2, while the four of item 1002 go to the other
  // label.
  EXPECT_EQ(Text("txt_moonworship_cake"), "5");
  EXPECT_EQ(Text("txt_moonworship_wine"), "4");
}

// First checks the order of the task rows without a window, then builds single task cells from the
// page's template for each state, so both halves can set a state directly.
TEST_F(NationalMoonWelfareTest, WorshipTasksPutFinishedUnclaimedFirstAndClaimedLast) {
  AchieveData& a = *AchieveData::Instance;
  // 9201 unfinished, 9202 claimed, 9203 finished and unclaimed, 9204 unfinished.
  a.SetFinish(9202);
  a.SetReward(9202, 1);
  a.SetFinish(9203);
  // achieveTele is keyed by the achievement id as a string. Only 9204 has a target, so exactly one
  // row may come out with a teleId.
  const nlohmann::json cfg = {{"achieveList", {9201, 9202, 9203, 9204}}, {"achieveTele", {{"9204", 12}}}};
  std::vector<int> order;
  std::vector<bool> tele;
  for (const BsMoonTaskRow& r : NatiBackStageMoonWorshipPage::TaskRows(cfg)) {
    order.push_back(r.index);
    tele.push_back(r.teleId.has_value());
  }
  // The numbers are places in achieveList, from 1. Place 3 is finished and unclaimed, 1 and 4 are
  // unfinished and keep their list order, and 2 is claimed. The single target belongs to place 4,
  // so it shows up in the third row.
  EXPECT_EQ(order, (std::vector<int>{3, 1, 4, 2}));
  EXPECT_EQ(tele, (std::vector<bool>{false, false, true, false}));
  // Achievement 53 needs one of event 92011: a count at its goal without the finish flag sorts
  // with the unfinished ones, behind the finished 9203.
  a.SetFinishCount(92011, 1);
  order.clear();
  for (const BsMoonTaskRow& r : NatiBackStageMoonWorshipPage::TaskRows({{"achieveList", {9201, 53, 9203}}}))
    order.push_back(r.index);
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));

  // A count that reached its goal without the flag shows complete (claim enabled).
  OpenOn(ID::MOON_WORSHIP, kWorshipCfg);
  const std::optional<XuiPlaceholder> ph = view()->GetPlaceholder("ph_moonworship_task_item");
  ASSERT_TRUE(ph);
  // The goal is 3. A count of 3 without the finish flag reads as waiting for its award, and 2
  // reads "(2/3)". With both flags set the task reads as done although the count is 0, so the
  // flags outrank it. The go button needs an unfinished task with a target: the third case has no
  // target and the fourth is already done.
  struct Case {
    int count, finish, reward;
    bool tele;
    const char* tail;
    bool claim_shown, claim_enabled, go_shown;
  };
  for (const Case& c :
       {Case{3, 0, 0, false, "(待领奖)", true, true, false}, Case{2, 0, 0, true, "(2/3)", false, false, true},
        Case{2, 0, 0, false, "(2/3)", false, false, false}, Case{0, 1, 1, true, "(已完成)", true, false, false}}) {
    SCOPED_TRACE(c.tail);
    auto cell = engine::MakeRef<BackStageMoonWorshipTaskRender>(ph->template_node);
    cell->Build();
    BsMoonTaskRow row;
    row.config.id = 9301;
    row.config.name = "任务";
    row.config.conds = {{77, 3}};
    row.config.awards = {{1001, 1, std::nullopt, 0}};
    row.state = {c.finish, c.reward};
    row.finishCount = c.count;
    if (c.tele) row.teleId = 12;
    cell->SetData(row);
    auto* rich = dynamic_cast<engine::RichText*>(cell->FindDescendantByName("rich_text1"));
    auto* claim = dynamic_cast<engine::Button*>(cell->FindDescendantByName("btn_1"));
    engine::Node* go = cell->FindDescendantByName("btn_2");
    ASSERT_TRUE(rich && claim && go);
    EXPECT_EQ(test_support::RichPlain(rich), std::string("任务 ") + c.tail);
    EXPECT_EQ(claim->IsVisible(), c.claim_shown);
    // The enabled state is compared just where the button shows; on a hidden button it means
    // nothing to the player.
    if (c.claim_shown) {
      EXPECT_EQ(claim->IsEnabled(), c.claim_enabled);
    }
    EXPECT_EQ(go->IsVisible(), c.go_shown);
    engine::Node* second = cell->FindDescendantByName("task_cell2");
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsVisible()) << "one award: the second cell hides";
    // The claim asks for the achievement's award; the go teleports to the task's target.
    if (c.claim_enabled || c.go_shown) {
      // A cell built by itself belongs to no window, so it is hung on the root above the page
      // before it can be clicked. It is taken off again below so that it does not cover the next
      // case's cell.
      view()->GetRootNode()->AddChild(cell.get(), 50);
      // The list of sent messages keeps those of earlier cases, so the claim is checked as one
      // more than before and not as a total of one.
      const std::size_t claims = h.Sent<CSAchieveRewardReq>().size();
      ASSERT_TRUE(h.Click(c.claim_enabled ? static_cast<engine::Node*>(claim) : go));
      h.Step();
      if (c.claim_enabled) {
        ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), claims + 1);
        EXPECT_EQ(h.Sent<CSAchieveRewardReq>().back().achieve_id(), 9301);
      } else {
        ASSERT_FALSE(h.Sent<CSCommonSwitchTransmitScene>().empty());
        EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), 12);
      }
      cell->RemoveFromParent();
    }
  }
}

// ---- Welfare page ----

TEST_F(NationalMoonWelfareTest, WelfareDaysListClaimableFirstAndAMissedDayNamesItsRecharge) {
  OpenOn(ID::NATIONAL_WELFARE, kWelfareCfg);
  auto* page = dynamic_cast<NatiBackStageNationalWelfarePage*>(view()->GetPage(ID::NATIONAL_WELFARE));
  ASSERT_TRUE(page);
  EXPECT_EQ(Asks(ID::NATIONAL_WELFARE), 1);
  Data(Welfare({3, 1, 0, 2}));
  // Day 2 is claimable, day 1 missed, day 3 not due and day 4 claimed, the same order of groups as
  // in the moon sign-up.
  EXPECT_EQ(Days<BsDayRow>(page->GetDayList()), (std::vector<int>{2, 1, 3, 4}));
  ListView* list = page->GetDayList();
  BaseRender* claimable = list->GetItemAt(1);
  BaseRender* missed = list->GetItemAt(2);
  BaseRender* due = list->GetItemAt(3);
  BaseRender* claimed = list->GetItemAt(4);
  EXPECT_EQ(TextIn(missed, "txt_day"), "一");
  EXPECT_EQ(TextIn(missed, "txt_cost"), "单笔充值30元补签");
  auto button = [&](BaseRender* c) { return dynamic_cast<engine::Button*>(In(c, "btn_claim")); };
  ASSERT_TRUE(button(claimable) && button(missed) && button(due) && button(claimed));
  // A missed day keeps its button in view but disabled, because it is made up by a recharge and
  // not by a claim; the cost label names the 30 from its config entry.
  EXPECT_TRUE(button(missed)->IsVisible());
  EXPECT_FALSE(button(missed)->IsEnabled());
  EXPECT_TRUE(button(claimable)->IsEnabled());
  EXPECT_EQ(TextIn(claimable, "txt_cost"), "");
  EXPECT_FALSE(button(due)->IsEnabled());
  EXPECT_FALSE(button(claimed)->IsVisible());
  EXPECT_TRUE(In(claimed, "img_stamp")->IsVisible());
  Requests();
  // The results of the clicks are not checked, because two of the three buttons are disabled. What
  // counts is the one request that follows, operation 2 for day 2.
  for (BaseRender* c : {missed, due, claimable}) h.Click(button(c));
  EXPECT_EQ(Ops(ID::NATIONAL_WELFARE), (std::vector<std::pair<int, int>>{{2, 2}})) << "only a claimable day sends";
  EXPECT_NE(test_support::RichPlain(view()->GetNode<engine::RichText>("rich_welfare_des")).find("福利说明"),
            std::string::npos);
  EXPECT_TRUE(page->TimerRuns());
  EXPECT_FALSE(Text("txt_welfare_rest_time").empty());
  // Closed: the claim sends nothing (the window closes with its set).
  Entry(OT::DEL_ACT, ID::NATIONAL_WELFARE, 6);
  h.Click(button(claimable));
  EXPECT_TRUE(Ops(ID::NATIONAL_WELFARE).empty());
}

// ---- Spend ranking ----

TEST_F(NationalMoonWelfareTest, TheRankingTemplateHasRanksOneToTwentyAndTheTierFromTwentyOne) {
  // Each case gives the tiers as (firstRank, num), the number of rows expected and the tier behind
  // each row from 19 on.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> tiers;
    int rows;
    std::vector<int> first_ranks;  // the tier's first rank of each row from row 19 on
  };
  // Ranks up to 20 get a row each. A tier that starts at 21 adds a single row for its whole range,
  // so 20 + 1 = 21 rows. One that starts at 16 with ten ranks keeps a row for every rank, up to 16
  // + 10 - 1 = 25. A tier starting at 30 ends the walk, so the tier at 6 listed after it adds
  // nothing.
  const Case cases[] = {
      {"a tier at 21 covers 21 alone", {{1, 1}, {2, 2}, {4, 7}, {11, 10}, {21, 30}}, 21, {11, 11, 21}},
      {"a tier across 20 keeps all its ranks", {{1, 15}, {16, 10}}, 25, {16, 16, 16, 16, 16, 16, 16}},
      {"a tier above 21 ends the walk", {{1, 5}, {30, 5}, {6, 2}}, 5, {}},
      {"a tier of no ranks adds none", {{1, 0}, {1, 2}}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json awards = nlohmann::json::array();
    for (auto [first, num] : c.tiers) awards.push_back({{"firstRank", first}, {"num", num}});
    const std::vector<BsSpendRankTier> rows = NationalSpendRankPage::RowTemplate({{"Awards", awards}});
    ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
    std::vector<int> tail;
    // Index 18 is row 19. A template with fewer rows leaves the tail empty.
    for (std::size_t i = 18; i < rows.size(); ++i) tail.push_back(rows[i].firstRank);
    EXPECT_EQ(tail, c.first_ranks);
  }
}

// Follows the page from its opening through records with and without an own rank, then builds
// single cells for a tier across rank 20 that the config does not have, and ends with more names
// than there are rows.
TEST_F(NationalMoonWelfareTest, TheRankingShowsOwnRankNamesTierRangeAndTheNeededSpend) {
  OpenOn(ID::NATIONAL_SPENDRANK, kRankCfg);
  auto* page = dynamic_cast<NationalSpendRankPage*>(view()->GetPage(ID::NATIONAL_SPENDRANK));
  ASSERT_TRUE(page);
  EXPECT_EQ(Asks(ID::NATIONAL_SPENDRANK), 1);
  EXPECT_EQ(Text("txt_spendrank_tip"), "最低消费1000钻上榜");
  ASSERT_TRUE(page->GetModel());
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  // The model id is a base plus the role's sex, so the expected value is worked out from the same
  // attribute and holds for either sex.
  EXPECT_EQ(page->GetModel()->GetModelId(), 1250 + sex);
  // Rank 0 changes the rank label alone; the spent money shows all the same.
  Data(Rank(0, {"甲", "乙", "丙", "丁"}));
  EXPECT_EQ(Text("txt_spendrank_myrank"), "未上榜");
  EXPECT_EQ(Text("txt_spendrank_money"), "你已消费3200钻");
  Data(Rank(3, {"甲", "乙", "丙", "丁"}));
  EXPECT_EQ(Text("txt_spendrank_myrank"), "我的排名为3");
  ListView* list = page->GetRankList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 21);
  struct Row {
    int i;
    const char* rank;
    const char* name;
  };
  // Four names fill rows 1 to 4. Row 5 has none and asks for the 2000 of the tier from 4 to 10,
  // row 20 for the 1000 of the tier from 11 to 20. Row 21 stands for its whole tier and shows the
  // range 21 to 50.
  for (const Row& r : {Row{1, "1", "甲"}, Row{4, "4", "丁"}, Row{5, "5", "需消费2000钻上榜"},
                       Row{20, "20", "需消费1000钻上榜"}, Row{21, "21~50", "需消费800钻上榜"}}) {
    SCOPED_TRACE(r.i);
    BaseRender* cell = list->GetItemAt(r.i);
    EXPECT_EQ(TextIn(cell, "txt_rank"), r.rank);
    EXPECT_EQ(TextIn(cell, "txt_name"), r.name);
  }
  auto* unranked = dynamic_cast<engine::Text*>(In(list->GetItemAt(5), "txt_name"));
  ASSERT_TRUE(unranked);
  EXPECT_EQ(unranked->GetTextColor().r, COLOR3B::RED.r);
  EXPECT_EQ(unranked->GetTextColor().g, COLOR3B::RED.g);
  auto* named = dynamic_cast<engine::Text*>(In(list->GetItemAt(1), "txt_name"));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->GetTextColor().b, COLOR3B::WHITE.b);
  auto* cells = dynamic_cast<NationalSpendRankCell*>(list->GetItemAt(1));
  ASSERT_TRUE(cells && cells->GetAwards());
  EXPECT_EQ(cells->GetAwards()->GetCount(), 1);
  // Rows of a tier across rank 20 (ranks 16 to 25): from row 21 on the tier's range and no name.
  const std::optional<XuiPlaceholder> ph = view()->GetPlaceholder("ph_spendrank_item");
  ASSERT_TRUE(ph);
  // Ten ranks from 16 on, so the range ends at 16 + 10 - 1 = 25; the award list is empty.
  const BsSpendRankTier across{16, 10, 1500, {}};
  // Every cell is given a name. Row 20 shows it, while rows 21 and 25 leave it aside for the range
  // and the 1500 needed, so the switch depends on the row's rank and not on a missing name.
  for (const Row& r :
       {Row{20, "20", "消费客"}, Row{21, "16~25", "需消费1500钻上榜"}, Row{25, "16~25", "需消费1500钻上榜"}}) {
    SCOPED_TRACE(r.i);
    auto cell = engine::MakeRef<NationalSpendRankCell>(ph->template_node);
    cell->Build();
    cell->SetData(BsSpendRankRow{r.i, across, std::string("消费客")});
    EXPECT_EQ(TextIn(cell.get(), "txt_rank"), r.rank);
    EXPECT_EQ(TextIn(cell.get(), "txt_name"), r.name);
  }
  // More names than rows: the rows stay those of the template.
  std::vector<std::string> many(30, "某");
  // With 30 names, row 21 still asks for the 800 of its tier, although a name for rank 21 has
  // arrived.
  Data(Rank(25, many));
  EXPECT_EQ(list->GetCount(), 21);
  EXPECT_EQ(TextIn(list->GetItemAt(21), "txt_name"), "需消费800钻上榜");
}

// ---- Records at their extremes ----

TEST_F(NationalMoonWelfareTest, EachKindTakesItsRecordsAtEachExtremeWithItsPageShowing) {
  struct Case {
    int act;
    const char* cfg;
  };
  // Each act opens with its own config, so the extreme values meet a page that is really drawing
  // and not just the stored record.
  for (const Case& c : {Case{ID::MOON_SIGNUP, kSignupCfg}, Case{ID::MOON_WORSHIP, kWorshipCfg},
                        Case{ID::NATIONAL_WELFARE, kWelfareCfg}, Case{ID::NATIONAL_SPENDRANK, kRankCfg}}) {
    OpenOn(c.act, c.cfg);
    const BsKindRow* set = data->GetActHandlers(c.act);
    ASSERT_TRUE(set && set->data_kind != BsActData::KIND_NOT_SET) << c.act;
    for (test_support::Extreme e : test_support::kExtremes) {
      SCOPED_TRACE(std::to_string(c.act) + " at " + std::string(test_support::ExtremeName(e)));
      BsActData d;
      // data_kind is a case of the oneof, and protobuf gives those cases the numbers of their
      // fields. That lets one loop find and fill the right submessage for every act without naming
      // its type.
      const auto* f = BsActData::descriptor()->FindFieldByNumber(set->data_kind);
      ASSERT_TRUE(f);
      test_support::FillAtExtreme(*d.GetReflection()->MutableMessage(&d, f), e);
      // The ids are set by hand outside the filled submessage, so the record is still delivered to
      // this act whatever the extreme.
      d.set_act_id(c.act);
      d.set_cmd_id(6);
      Data(d);
      // A kind without a result message has nothing to send here, so that half is left out for it.
      if (set->result_kind != BsActResult::KIND_NOT_SET) {
        BsActResult r;
        const auto* rf = BsActResult::descriptor()->FindFieldByNumber(set->result_kind);
        ASSERT_TRUE(rf);
        test_support::FillAtExtreme(*r.GetReflection()->MutableMessage(&r, rf), e);
        r.set_act_id(c.act);
        r.set_cmd_id(6);
        Result(r);
      }
      // More than a second passes, so timers that tick once a second also run on the extreme
      // values. The test asks just that the client comes through with its data model in place, not
      // for particular texts.
      h.Advance(1.5);
      ASSERT_TRUE(ctrl->GetData()) << "the model stays";
    }
    // The window is closed and given three frames before the next act is opened with another
    // config.
    view()->Close();
    h.Step(3);
  }
}

}  // namespace
