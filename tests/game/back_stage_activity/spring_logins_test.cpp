// The spring add-up logins: one day per tier, the days' states and make-up marks from the
// server, the rising make-up price, the red dot, the sex- and profession-filtered rewards and
// what each act keeps when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "game/bag/item_data.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/festival_sets/spring_login_page.h"
#include "game/back_stage_activity/kinds/spring_addup_login_kind.h"
#include "game/common/alert.h"
#include "game/common/number_bar.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;

// Builds the configuration text for seven day tiers. Tier d gets icon 100 + d and d pieces of item
// 1001, so the icon or the count alone tells which day a check has read: day 1 has icon 101. The
// first make-up costs 10 and each one already made adds 5, so a count of 2 prices the next at 10 +
// 2 * 5 = 20.
std::string SevenDays() {
  std::string tiers;
  for (int d = 1; d <= 7; ++d) {
    // The separator goes before the second and later tiers, which leaves none after the last.
    if (d > 1) tiers += ", ";
    tiers += "{icon = " + std::to_string(100 + d) +
             ", big_show = 1, awards = {{id = 1001, count = " + std::to_string(d) + "}}}";
  }
  return "{act_name = '登录', act_desc = '登录领奖', end_time = 4102444800, config = {firstSignCostNum = 10, "
         "everySignCostAdd = 5, Awards = {" +
         tiers + "}}}";
}

// Fixture for both login acts. A test opens an act with Open and then feeds it server data with
// Days. That order matters, because data that arrives before the configuration is ignored and the
// day list stays absent.
class SpringLoginTest : public BackStageTest {
 protected:
  // Opens the act under command id 4 and then sends its configuration under the same id. Days uses
  // that id too, so the three must change together.
  void Open(int act, const std::string& cfg = SevenDays()) {
    OpenActs({{act, 4}});
    Config(act, 4, cfg);
  }
  // Sends the act's server data through the message path rather than by calling the model. The
  // state at index i becomes position i + 1, so the first entry is day 1. An empty vector sends no
  // states at all, and the model then has the day count and make-up fields alone to work from.
  void Days(int act, int login_days, int flag, int cnt, const std::vector<int>& states) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(4);
    BsAddupLoginGiftData* l = d.mutable_addup_login_gift();
    l->set_login_days(login_days);
    l->set_makeup_flag(flag);
    l->set_makeup_cnt(cnt);
    for (std::size_t i = 0; i < states.size(); ++i) {
      // add_state_t returns an entry owned by the message, so nothing here has to be freed.
      BsPosState* s = l->add_state_t();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
    Data(d);
  }
  // Reduces the day list to its make-up marks in day order, so that a whole list can be compared
  // in one check.
  static std::vector<bool> Marks(const std::vector<BsSpringAddupLoginKind::LoginDay>& days) {
    std::vector<bool> out;
    for (const auto& d : days) out.push_back(d.need_makeup);
    return out;
  }
};

// With 3 login days and make-up open, days 4 to 7 are marked and days 1 to 3 are not. Two make-ups
// already made put the next at 20. The dot is lit because day 3 can be claimed, and the act still
// shows because days are left to fetch.
TEST_F(SpringLoginTest, SevenDaysWithMakeUpMarkTheDaysBeyondTheLoginsAndPriceTheNext) {
  const std::vector<int> states{ST::FETCHED, ST::FETCHED, ST::CAN, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT};
  Open(ID::ADDUP_LOGIN_GET_GIFT2);
  Days(ID::ADDUP_LOGIN_GET_GIFT2, 3, 1, 2, states);
  const auto& days = data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo();
  ASSERT_TRUE(days);
  // The size is asserted before the list is indexed, because a shorter list would make the reads
  // below run past its end.
  ASSERT_EQ(days->size(), 7u);
  EXPECT_EQ((*days)[0].icon, 101);
  EXPECT_EQ(Marks(*days), (std::vector<bool>{false, false, false, true, true, true, true}));
  EXPECT_EQ(data->Kind<BsSpringAddupLoginKind>().GetMakeupCostTwo(), 20);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActAddupLoginGetGift2), 1);
  EXPECT_TRUE(data->Kind<BsSpringAddupLoginKind>().IsSevenDaysLoginShowTwo());
  // Make-up closed after a new configuration: nothing marked, no price, day 3 still claimable.
  Config(ID::ADDUP_LOGIN_GET_GIFT2, 4, SevenDays());
  // The make-up count stays at 2 and only the flag drops to 0, so the price of 0 comes from the
  // closed make-up and not from a missing count.
  Days(ID::ADDUP_LOGIN_GET_GIFT2, 3, 0, 2, states);
  EXPECT_EQ(Marks(*data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo()), std::vector<bool>(7, false));
  EXPECT_EQ(data->Kind<BsSpringAddupLoginKind>().GetMakeupCostTwo(), 0);
  EXPECT_EQ((*data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo())[2].state, ST::CAN);
  EXPECT_TRUE(data->Kind<BsSpringAddupLoginKind>().IsAddupLoginGetGiftNeedRemindTwo());
}

// Day counts below 1 are read as 1, and states past the last configured day add no days. Make-up
// is open in each case, so the marks show which day count the model really used.
TEST_F(SpringLoginTest, BadDayCountsAndExtraStatesAreReadSafely) {
  struct Case {
    const char* name;
    int login_days;
    std::vector<int> states;
    int times;
    std::vector<bool> marks;
  };
  // The marks follow the login days and not the states. The negative case sends no states at all
  // and still marks days 2 to 7, while twelve states with 7 login days mark nothing and leave the
  // list at seven days.
  const Case cases[] = {
      {"login days 0 read 1", 0, {ST::CAN}, 1, {false, true, true, true, true, true, true}},
      {"more states than days", 7, std::vector<int>(12, ST::FETCHED), 7, std::vector<bool>(7, false)},
      {"negative login days read 1", -4, {}, 1, {false, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening again sends a fresh configuration, which clears the marks left by the case before.
    // Without it the second case would still carry the marks of the first.
    Open(ID::ADDUP_LOGIN_GET_GIFT2);
    Days(ID::ADDUP_LOGIN_GET_GIFT2, c.login_days, 1, 0, c.states);
    EXPECT_EQ(data->Kind<BsSpringAddupLoginKind>().GetAddLoginTimesTwo(), c.times);
    ASSERT_TRUE(data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo());
    EXPECT_EQ(data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo()->size(), 7u);
    EXPECT_EQ(Marks(*data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo()), c.marks);
  }
  // Everything claimed: no dot, nothing left.
  Open(ID::ADDUP_LOGIN_GET_GIFT2);
  // Make-up is open here, but 7 login days leave no day beyond them to mark, so neither a claim
  // nor a make-up can keep the dot or the act showing.
  Days(ID::ADDUP_LOGIN_GET_GIFT2, 7, 1, 0, std::vector<int>(7, ST::FETCHED));
  EXPECT_FALSE(data->Kind<BsSpringAddupLoginKind>().IsAddupLoginGetGiftNeedRemindTwo());
  EXPECT_FALSE(data->Kind<BsSpringAddupLoginKind>().IsSevenDaysLoginShowTwo());
}

// One tier holds six rewards, of which four fit the role: the one without a condition, the one for
// its sex, the one for its profession and the currency. The result keeps the order of the
// configuration.
TEST_F(SpringLoginTest, RewardsFitTheRolesSexAndProfessionAndAMissingDayHasNone) {
  // The conditions are built from the role's own attributes, so the test does not depend on which
  // role the fixture sets up. 1 - sex gives the other sex as long as the value is 0 or 1, and prof
  // + 1 gives a profession the role does not have.
  const std::int64_t sex = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX);
  const std::int64_t prof = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF);
  const std::string cfg =
      "{act_name = 'l', end_time = 4102444800, config = {Awards = {{icon = 1, awards = {"
      "{id = 1001, count = 1}, {id = 1002, count = 2, sex = " +
      std::to_string(sex) + ", effectId = 7}, {id = 1003, count = 1, sex = " + std::to_string(1 - sex) +
      "}, {id = 1004, count = 1, job = " + std::to_string(prof) +
      ", bind = 1}, {id = 1005, count = 1, job = " + std::to_string(prof + 1) + "}, {type = 2, id = 0, count = 9}}}}}}";
  // No day data follows, so the rewards have to come from the configuration alone.
  Open(ID::ADDUP_LOGIN_GET_GIFT, cfg);
  const auto rewards = data->Kind<BsSpringAddupLoginKind>().GetLoginRewardData(1);
  std::vector<int> ids;
  for (const auto& r : rewards) ids.push_back(r.item.item_id);
  // A currency comes with id 0 and shows as its virtual item.
  ASSERT_TRUE(ItemData::GetVirtualItemId(2));
  EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1004, *ItemData::GetVirtualItemId(2)}));
  ASSERT_EQ(rewards.size(), 4u);
  // The indexes are those of the filtered list. Index 1 is item 1002 with its effect and count,
  // and index 2 is item 1004 with its binding, since 1003 has been dropped between them.
  EXPECT_EQ(rewards[1].sp_effect_id, 7);
  EXPECT_EQ(rewards[1].item.num, 2);
  EXPECT_EQ(rewards[2].item.is_bind, 1);
  // Days count from 1 and this configuration has one tier, so day 2 lies past the end and day 0
  // before the start. Both give an empty list.
  EXPECT_TRUE(data->Kind<BsSpringAddupLoginKind>().GetLoginRewardData(2).empty());
  EXPECT_TRUE(data->Kind<BsSpringAddupLoginKind>().GetLoginRewardData(0).empty());
}

TEST_F(SpringLoginTest, DataBeforeTheConfigurationIsIgnoredAndClosingKeepsOnlyTheSecondActsDays) {
  // Both acts open, without configurations yet: the days stay absent.
  OpenActs({{ID::ADDUP_LOGIN_GET_GIFT, 4}, {ID::ADDUP_LOGIN_GET_GIFT2, 4}});
  // The setter is called directly with empty data, so the missing configuration is what keeps the
  // days absent.
  data->Kind<BsSpringAddupLoginKind>().SetAddUpLoginGetGiftDataTwo(BsAddupLoginGiftData{});
  EXPECT_FALSE(data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo());
  // Both acts get the same configuration and data, so whatever differs after closing comes from
  // how each act is closed.
  for (int act : {ID::ADDUP_LOGIN_GET_GIFT, ID::ADDUP_LOGIN_GET_GIFT2}) {
    Config(act, 4, SevenDays());
    Days(act, 2, 1, 1, {ST::FETCHED, ST::CAN});
  }
  // One make-up already made gives 10 + 1 * 5 = 15.
  EXPECT_EQ(data->Kind<BsSpringAddupLoginKind>().GetMakeupCost(), 15);
  Entry(OT::DEL_ACT, ID::ADDUP_LOGIN_GET_GIFT, 4);
  Entry(OT::DEL_ACT, ID::ADDUP_LOGIN_GET_GIFT2, 4);
  EXPECT_FALSE(data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfo());
  // The second act's day list outlives the act while the first act's is gone, so having a list
  // does not show that the second act is still open.
  ASSERT_TRUE(data->Kind<BsSpringAddupLoginKind>().GetAddupLoginBaseInfoTwo());
  EXPECT_EQ(data->Kind<BsSpringAddupLoginKind>().GetAddupLoginState(1).makeup_flag, 0);
  // The price falls to 0 although the second act's days are kept, so the days and the price have
  // to be read as separate state.
  EXPECT_EQ(data->Kind<BsSpringAddupLoginKind>().GetMakeupCostTwo(), 0);
}

// Follows one page through claiming, a cancelled make-up, a confirmed make-up, all days claimed
// and the closed act. Each step starts from the state the one before left, so the order cannot be
// changed freely.
TEST_F(SpringLoginTest, ThePageSelectsTheFirstDayLeftAndClaimsOrMakesUpTheSelectedDay) {
  Open(ID::ADDUP_LOGIN_GET_GIFT2);
  Days(ID::ADDUP_LOGIN_GET_GIFT2, 3, 1, 2,
       {ST::FETCHED, ST::FETCHED, ST::CAN, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT});
  SpringFestivalActView* spring = ctrl->GetSpringView();
  spring->Open(ID::ADDUP_LOGIN_GET_GIFT2);
  // The frames let the window and its page be built. The time that follows covers the delay before
  // the page selects its day, so the selected position must not be read earlier.
  h.Step(6);
  h.Advance(0.05);
  h.Step(2);
  auto* page = dynamic_cast<SpringBackStageAddupLoginPageTwo*>(spring->GetPage(ID::ADDUP_LOGIN_GET_GIFT2));
  ASSERT_TRUE(page && page->GetDayList());
  EXPECT_EQ(page->GetDayList()->GetCount(), 7);
  // Days 1 and 2 are fetched and day 3 can be claimed, so it comes before the marked days 4 to 7.
  EXPECT_EQ(page->GetSelectedPos(), 3);
  auto* btn = spring->GetNode("btn_fetch_gift2");
  ASSERT_TRUE(btn);
  auto* caption = dynamic_cast<engine::ImageView*>(btn->GetChildByName("btn_txt"));
  ASSERT_TRUE(caption);
  EXPECT_NE(caption->GetPath().find("word3"), std::string::npos);
  // Each tier of SevenDays holds a single reward, hence one cell.
  EXPECT_EQ(page->RewardCells(), 1u);
  auto* price = spring->GetNode<engine::Text>("txt_sal_cost_money2");
  ASSERT_TRUE(price);
  EXPECT_FALSE(price->IsVisible());
  // Requests hands over what has been sent so far and empties the record. Calling it here drops
  // the traffic of opening, so the next call holds the claim alone.
  Requests();
  page->OnFetch();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 3);
  // Operation type 1 is a claim and 2, further down, is a make-up. The award index is the selected
  // day itself, counted from 1.
  EXPECT_EQ(sent[0].oper_type(), 1);
  // Day 5 waits for a make-up: its price shows and the make-up goes out only once confirmed.
  page->GetDayList()->SelectIndex(5);
  EXPECT_TRUE(price->IsVisible());
  EXPECT_EQ(price->GetString(), "补签消耗：20钻石");
  EXPECT_NE(caption->GetPath().find("word8"), std::string::npos);
  page->OnFetch();
  // The alert is looked for after a few frames, not straight after the call.
  h.Step(3);
  ASSERT_TRUE(page->GetAlert());
  EXPECT_EQ(page->GetAlert()->GetLableString(), "确定花费20钻石补签吗？");
  page->GetAlert()->OnClickCancel();
  EXPECT_TRUE(Requests().empty());
  // Cancelling leaves the selection on day 5, so the same call asks again, and this time it is
  // confirmed.
  page->OnFetch();
  h.Step(3);
  page->GetAlert()->OnClickOk();
  sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 5);
  EXPECT_EQ(sent[0].oper_type(), 2);
  // Every day claimed: the last day, its caption "word10".
  Days(ID::ADDUP_LOGIN_GET_GIFT2, 7, 1, 2, std::vector<int>(7, ST::FETCHED));
  h.Step(2);
  EXPECT_EQ(page->GetSelectedPos(), 7);
  EXPECT_NE(caption->GetPath().find("word10"), std::string::npos);
  // Once the act has closed nothing goes out.
  Entry(OT::DEL_ACT, ID::ADDUP_LOGIN_GET_GIFT2, 4);
  // The page still exists after the act has gone, so the call has to be harmless then too.
  page->OnFetch();
  EXPECT_TRUE(Requests().empty());
}

// The hub holds the first act's page but never lists it: its tab is changed to by hand.
TEST_F(SpringLoginTest, TheHubsPageTargetsTheFirstDayToClaimOrMakeUpAndMakesUpWithoutAsking) {
  // The hub needs an act that it lists in order to open, and the daily recharge serves as that.
  OpenActs({{ID::ADDUP_LOGIN_GET_GIFT, 4}, {ID::DAILY_RECHARGE, 3}});
  Config(ID::ADDUP_LOGIN_GET_GIFT, 4, SevenDays());
  Config(ID::DAILY_RECHARGE, 3, kDailyCfg);
  BackStageActivityView* hub = ctrl->GetView();
  hub->Open(ID::DAILY_RECHARGE);
  h.Step(5);
  hub->ChangeToIndex(ID::ADDUP_LOGIN_GET_GIFT);
  h.Step(2);
  // The page has its own class for the first act, apart from the one the spring window uses for
  // the second, and behaves differently when making up a day.
  auto* page = dynamic_cast<SpringBackStageAddupLoginPage*>(hub->GetPage(ID::ADDUP_LOGIN_GET_GIFT));
  ASSERT_TRUE(page && page->GetDayList());
  struct Case {
    std::vector<int> states;
    int flag;
    int target;
  };
  // The first day to claim or make up (an unmarked day that cannot be claimed is passed over);
  // else the last claimed day; else day 1. Make-up marks stay until a new configuration, so the
  // cases without make-up come first.
  const Case cases[] = {
      {std::vector<int>(7, ST::CANNOT), 0, 1},
      {{ST::FETCHED, ST::FETCHED, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT}, 0, 2},
      {{ST::FETCHED, ST::FETCHED, ST::CAN, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT}, 1, 3},
      {{ST::FETCHED, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT, ST::CANNOT}, 1, 3},
  };
  // In the last case 2 login days leave day 2 unmarked, and it cannot be claimed, so it is
  // skipped. Day 3 is the first marked day and becomes the target. The cases share one open page,
  // so a case placed earlier affects the ones after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Days(ID::ADDUP_LOGIN_GET_GIFT, 2, c.flag, 0, c.states);
    h.Step(1);
    // Every change selects its target 0.025 s later.
    h.Advance(0.04);
    h.Step(2);
    EXPECT_EQ(page->GetSelectedPos(), c.target);
  }
  auto* day_num = dynamic_cast<NumberBar*>(hub->GetNode("spring_addup_login")->GetChildByName("login_day_num"));
  ASSERT_TRUE(day_num);
  // The make-up goes out at once, priced in the hub's text.
  Days(ID::ADDUP_LOGIN_GET_GIFT, 2, 1, 2, {ST::FETCHED, ST::FETCHED, ST::CANNOT, ST::CANNOT});
  h.Advance(0.04);
  h.Step(2);
  ASSERT_EQ(page->GetSelectedPos(), 3);
  auto* price = hub->GetNode<engine::Text>("txt_sal_cost_money");
  ASSERT_TRUE(price);
  EXPECT_TRUE(price->IsVisible());
  EXPECT_EQ(price->GetString(), "20元宝");
  // Drops the earlier traffic so that the make-up is the one request counted below.
  Requests();
  page->OnFetch();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::ADDUP_LOGIN_GET_GIFT);
  EXPECT_EQ(sent[0].award_index(), 3);
  EXPECT_EQ(sent[0].oper_type(), 2);
  // No alert stands between the call and the request on this page, unlike the second act's page,
  // which asks first.
  EXPECT_FALSE(page->GetAlert());
  // The player's own pick wins over a selection still waiting.
  Days(ID::ADDUP_LOGIN_GET_GIFT, 2, 1, 2, {ST::FETCHED, ST::FETCHED, ST::CANNOT, ST::CANNOT});
  // The data just sent leaves a selection of day 3 waiting. Day 1 is picked before the time
  // advances, and the waiting selection must not replace it once its delay is over.
  page->GetDayList()->SelectIndex(1);
  h.Advance(0.04);
  h.Step(2);
  EXPECT_EQ(page->GetSelectedPos(), 1);
}

}  // namespace

// Stands after the unnamed namespace has closed. The fixture and the aliases can still be named
// here because they belong to the same translation unit.
TEST_F(SpringLoginTest, ARewardsEffectPlaysOverItsCellAndHidesForARewardWithout) {
  Open(ID::ADDUP_LOGIN_GET_GIFT2,
       "{act_name = '登录', end_time = 4102444800, config = {Awards = {"
       "{icon = 101, awards = {{id = 1001, count = 1, effectId = 14}, {id = 1002, count = 1}}},"
       "{icon = 102, awards = {{id = 1003, count = 1}}}}}}");
  // Day 1 can be claimed, so the page selects it and shows its two rewards, the first with an
  // effect and the second without.
  Days(ID::ADDUP_LOGIN_GET_GIFT2, 1, 0, 0, {ST::CAN, ST::CANNOT});
  SpringFestivalActView* spring = ctrl->GetSpringView();
  spring->Open(ID::ADDUP_LOGIN_GET_GIFT2);
  h.Step(6);
  h.Advance(0.05);
  h.Step(2);
  auto* page = dynamic_cast<SpringBackStageAddupLoginPageTwo*>(spring->GetPage(ID::ADDUP_LOGIN_GET_GIFT2));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->RewardCells(), 2u);
  // Both cells have an effect layer, even the one whose reward has no effect. Such a layer is
  // hidden rather than absent, so a null check alone does not tell whether an effect is showing.
  ASSERT_TRUE(page->RewardEffect(0) && page->RewardEffect(1));
  EXPECT_TRUE(page->RewardEffect(0)->IsVisible());
  EXPECT_NE(page->RewardEffect(0)->GetSheetPath().find("effect_ui/14"), std::string::npos);
  // The layer needs a high order to be drawn above the contents of its cell.
  EXPECT_GE(page->RewardEffect(0)->GetLocalZOrder(), 300);
  EXPECT_FALSE(page->RewardEffect(1)->IsVisible());
  // Day 2's one reward has no effect: the first layer hides, the second goes with its cell.
  page->GetDayList()->SelectIndex(2);
  ASSERT_EQ(page->RewardCells(), 1u);
  // The cell is reused for day 2's reward, so the effect shown for day 1 has to be hidden
  // explicitly.
  EXPECT_FALSE(page->RewardEffect(0)->IsVisible());
  EXPECT_EQ(page->RewardEffect(1), nullptr);
}
