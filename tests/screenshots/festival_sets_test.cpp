// The spring window's pages that the festival walk does not show, with pushed data: the charge
// payback, the spend standard, the money god, the prosperity envelopes and the explore gift; and
// the spring pages the hub holds.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/common/view_manager.h"
#include "game/time/time_ctrl.h"
#include "game/common/view_name.h"
#include "screenshots/back_stage_act_shot_test.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Shoots festival pages that get their content from pushed activity configs. A test hands Open an
// activity id with a Lua table as text, may push progress with Data, and then calls Shoot, which
// draws the page in the spring window and closes it. The hub fixture further down builds on this
// one but pushes its own activity list and configs, because its pages have to be brought up by
// hand. Config text is parsed at run time, so an unbalanced brace shows up in the test run and not
// in the build.
class FestivalSetsShotTest : public BackStageActShotTest {
 protected:
  void Shoot(int act, const std::string& name) {
    ExpectWindowScreenshot(ViewName::SpringFestival, act, name);
    ViewManager::Instance->Close(ViewName::SpringFestival);
    h.Step(3);
  }
};

TEST_F(FestivalSetsShotTest, TheSpringChargePayback) {
  Open(ID::SPRING_ADDUP_CHARGE_PAYBACK,
       "{act_name = '充值返利', " + RunningActEnd() +
           ", config = {Awards = {"
           "{desc = '满1000', desc2 = '最高档', rechargeLimitNum = 1000, awardFactor = 0.2},"
           "{desc = '满500', rechargeLimitNum = 500, awardFactor = 0.15},"
           "{desc = '满100', rechargeLimitNum = 100, awardFactor = 0.1}}}}");
  BsActData d;
  // 600 lies between the 500 and 1000 limits, so the page has tiers both reached and not reached.
  d.mutable_addup_payback()->set_my_money(600);
  Data(d, ID::SPRING_ADDUP_CHARGE_PAYBACK);
  Shoot(ID::SPRING_ADDUP_CHARGE_PAYBACK, "festival_spring_charge_payback");
}

TEST_F(FestivalSetsShotTest, TheSpringSpendStandard) {
  Open(ID::SPRING_SPEND_STANDARD,
       "{act_name = '消费达标', act_desc = '消费满额领奖', " + RunningActEnd() +
           ", config = {Gold = {100, 500, 900}, "
           "Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}, "
           "{type = 0, id = 1003, count = 2}}, {{type = 0, id = 1003, count = 1}}}}}");
  BsActData d;
  // 320 is past the first step of 100 and short of 500 and 900.
  d.mutable_ladder()->set_count(320);
  int pos = 0;
  // Positions are counted from 1, so the states are 2 for the first row, 0 for the second and 1
  // for the third. They are sent as they are and not worked out from the count, which puts three
  // different states in one picture.
  for (int s : {2, 0, 1}) {
    BsPosState* p = d.mutable_ladder()->add_state_t();
    p->set_pos(++pos);
    p->set_state(s);
  }
  Data(d, ID::SPRING_SPEND_STANDARD);
  Shoot(ID::SPRING_SPEND_STANDARD, "festival_spring_spend_standard");
}

TEST_F(FestivalSetsShotTest, TheSpringMoneyGod) {
  Open(ID::MONEY_SEND_GOD_COME,
       "{act_name = '财神驾到', act_desc = '活动期间击杀{color;ffe36b;财神}可获得丰厚奖励', " + RunningActEnd() +
           ", "
           "config = {awards = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}, "
           "{type = 0, id = 1003, count = 3}, {type = 0, id = 1001, count = 4}, {type = 0, id = 1002, count = 5}}}}");
  // No progress message is sent: the config alone feeds this page.
  Shoot(ID::MONEY_SEND_GOD_COME, "festival_spring_money_god");
}

TEST_F(FestivalSetsShotTest, TheSpringProsperyEnvelopes) {
  // Read once, so the three envelopes share one base time. Offsets from the server clock keep the
  // picture's open and waiting envelopes the same whenever the test runs.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // Builds one Lua entry. The condition is pasted directly behind the end time, so a non-empty one
  // must start with its own comma; the comma at the end lets entries be strung together. With from
  // = -100 and to = 3600 the envelope opened 100 seconds ago and has an hour left.
  auto env = [&](std::int64_t from, std::int64_t to, const std::string& cond, int n) {
    return "{star_time = " + std::to_string(now + from) + ", end_time = " + std::to_string(now + to) + cond +
           ", desc = '第" + std::to_string(n) + "波红包', name = " + std::to_string(n) +
           ", awards = {{type = 0, id = 1001, count = " + std::to_string(n) + "}, {type = 0, id = 1002, count = 1}}},";
  };
  Open(ID::PROSPERY_RED_EVEV, "{act_name = '繁荣红包', act_desc = '每个时段可领一次红包', " + RunningActEnd() +
                                  ", "
                                  "config = {Awards = {" +
                                  env(-100, 3600, "", 1) + env(-100, 3600, ", condtype = 1, condvalue = 99", 2) +
                                  env(3600, 7200, "", 3) + "}}}");
  BsActData d;
  BsPosState* p = d.mutable_state_list()->add_state_t();
  // State is sent for the third envelope alone, the one that has not started yet. The first two
  // get no entry.
  p->set_pos(3);
  p->set_state(0);
  Data(d, ID::PROSPERY_RED_EVEV);
  Shoot(ID::PROSPERY_RED_EVEV, "festival_spring_prospery_envelopes");
}

TEST_F(FestivalSetsShotTest, TheSpringExploreGift) {
  Open(ID::SPRING_EXPLORE_GIFT,
       "{act_name = '探宝送礼', act_desc = '活动期间寻宝即可领奖', " + RunningActEnd() +
           ", config = {Awards = {"
           "{desc = '寻宝10次', needValue = 10, maxCount = 0, awards = {{type = 0, id = 1001, count = 1}}},"
           "{desc = '寻宝50次', needValue = 50, maxCount = 3, awards = {{type = 0, id = 1002, count = 2}}},"
           "{desc = '寻宝100次', needValue = 100, maxCount = 1, awards = {{type = 0, id = 1003, count = 1}}}}}}");
  BsActData d;
  // 35 passes the need of 10 but not those of 50 and 100.
  d.mutable_spring_explore()->set_count(35);
  int pos = 0;
  for (int s : {2, 0, 0}) {
    BsSpringExploreTier* t = d.mutable_spring_explore()->add_state_t();
    t->set_pos(++pos);
    t->set_state(s);
    // The tier in state 2 has nothing left, while the two in state 0 have 3 each.
    t->set_rest_cnt(s == 2 ? 0 : 3);
  }
  Data(d, ID::SPRING_EXPLORE_GIFT);
  Shoot(ID::SPRING_EXPLORE_GIFT, "festival_spring_explore_gift");
}

// The hub never lists a spring act: its page is set up by changing the tab by hand (the hub then
// goes back to its first button) and the page's layout is drawn alone.
class FestivalHubShotTest : public FestivalSetsShotTest {
 protected:
  // Gets one hub page into view and shoots its layout node. The order is fixed: list the
  // activities, send their configs and data, open the hub on the listed activity, switch the tab,
  // then hide the other layouts. The asserts in here leave just this helper, so a test should call
  // it last. A null data pointer means no progress message.
  void ShootHubPage(int act, const std::string& cfg, const BsActData* data, const std::string& layout,
                    const std::string& name) {
    // A listed act keeps the hub open.
    SCIssueBackStageActivity all;
    all.set_handle_type(BACK_STAGE_OPERATE_TYPE::ALL_OPEN_ACTS);
    // The cast gives both list elements the type int, which the braced list needs. Every entry
    // goes into the message twice, in the list and in the map keyed by activity id.
    for (int a : {act, static_cast<int>(ID::DAILY_RECHARGE)}) {
      BsOpenActEntry* e = all.add_open_acts_list();
      e->set_act_id(a);
      e->set_cmd_id(3);
      (*all.mutable_open_acts_rec_map())[a] = *e;
    }
    Push(all);
    for (const auto& [a, text] :
         {std::pair{static_cast<int>(ID::DAILY_RECHARGE), "{act_name = '每日充值', " + RunningActEnd() + "}"},
          std::pair{act, cfg}}) {
      SCIssueBackStageActivity c;
      c.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_CONFIG);
      c.set_act_id(a);
      c.set_cmd_id(3);
      c.set_act_config(text);
      Push(c);
    }
    if (data) Data(*data, act);
    BackStageActivityView* hub = BackStageActivityCtrl::Instance->GetView();
    ASSERT_TRUE(hub);
    hub->Open(ID::DAILY_RECHARGE);
    // Waits until the hub has settled on its own first page, for 60 steps at most; switching
    // earlier could be undone by the opening itself.
    for (int i = 0; i < 60 && hub->GetShowIndex() != ID::DAILY_RECHARGE; ++i) h.Step();
    hub->ChangeToIndex(act);
    h.Step(4);
    engine::Node* page = hub->GetNode(layout);
    ASSERT_TRUE(page);
    // Hides the nodes of the tab-bound layouts but keeps those bound to tab 0 alone. The wanted
    // page may be hidden by this loop as well, so it has to be shown after it and not before.
    for (const XuiConfigEntry& e : hub->config_tab)
      if (e.node && !(e.tabs.size() == 1 && e.tabs[0] == 0)) e.node->SetVisible(false);
    page->SetVisible(true);
    ExpectNodeScreenshot(*page, name);
  }
};

TEST_F(FestivalHubShotTest, TheHubsSpringSendGiftPage) {
  ShootHubPage(ID::YB_SEND_GIFT,
               "{act_name = '元宝送礼', act_desc = '活动期间充值元宝，即可获赠{color;ffe36b;额外元宝}', " +
                   RunningActEnd() + "}",
               nullptr, "layout_yb_send_gift", "festival_hub_send_gift");
}

TEST_F(FestivalHubShotTest, TheHubsSpringLoginPage) {
  std::string tiers;
  // Seven tiers whose first item changes from day to day: day 1 gives 1002, day 2 gives 1003, day
  // 3 gives 1001, and so on, with the day number as the count.
  for (int d = 1; d <= 7; ++d)
    tiers += "{icon = 1001, awards = {{id = 100" + std::to_string(1 + d % 3) + ", count = " + std::to_string(d) +
             "}, {id = 1001, count = 1}}},";
  BsActData d;
  BsAddupLoginGiftData* l = d.mutable_addup_login_gift();
  l->set_login_days(3);
  l->set_makeup_flag(1);
  int pos = 0;
  // With three login days stated, day 1 is in state 2, day 2 in state 1 and the other five in
  // state 0. The list has one state for each of the seven tiers, so the two lengths must change
  // together.
  for (int s : {2, 1, 0, 0, 0, 0, 0}) {
    BsPosState* p = l->add_state_t();
    p->set_pos(++pos);
    p->set_state(s);
  }
  ShootHubPage(ID::ADDUP_LOGIN_GET_GIFT,
               "{act_name = '春节累计登录', " + RunningActEnd() +
                   ", config = {firstSignCostNum = 10, "
                   "everySignCostAdd = 5, Awards = {" +
                   tiers + "}}}",
               &d, "layout_hub_spring_login", "festival_hub_spring_login");
}

}  // namespace
