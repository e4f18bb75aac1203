// The labour-day promote state and its shared page, and the two boss pages.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/laber_random_boss_kind.h"
#include "game/back_stage_activity/kinds/laber_signup_kind.h"
#include "game/back_stage_activity/kinds/promote_ability_kind.h"
#include "game/back_stage_activity/laber_festival_acts/laber_boss_promote_pages.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "scene.pb.h"
#include "support/message_extremes.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace HT = BACK_STAGE_OPERATE_TYPE;

const std::string kAward = "{type = 0, id = 1001, count = 1}";

// Builds a promote act with two tiers, at 20 and 50. The end is spliced in as raw text, so a test
// passes "1" for an act that ended long ago, while the default lies far ahead.
std::string PromoteCfg(const std::string& end = "4102444800") {
  return "{act_name = '提升', act_desc = '翅膀提升', end_time = " + end +
         ", config = {attrId = 10, Items = {{needValue = 20, awards = {" + kAward + "}}, {needValue = 50, awards = {" +
         kAward + "}}}}}";
}

// State i of the vector goes to position i + 1. A vector shorter than the tier list leaves the
// later tiers out of the message: {1} reports tier 1 and says nothing of tier 2.
BsActData PromoteData(int act, std::int64_t count, std::vector<int> states) {
  BsActData d;
  d.set_act_id(act);
  d.set_cmd_id(6);
  d.mutable_promote()->set_count(count);
  for (std::size_t i = 0; i < states.size(); ++i) {
    BsPosState* p = d.mutable_promote()->add_state_t();
    p->set_pos(static_cast<int>(i + 1));
    p->set_state(states[i]);
  }
  return d;
}

BsActResult PromoteResult(int act, int idx, int state) {
  BsActResult r;
  r.set_act_id(act);
  r.set_cmd_id(6);
  r.mutable_promote()->set_idx(idx);
  r.mutable_promote()->set_state(state);
  return r;
}

class LaberPromoteBossTest : public BackStageTest {
 protected:
  BackStageLaberFestivalActView* Laber() { return ctrl->GetLaberView(); }
  BackStageLaberPromoteAbilityPage* Promote() {
    return dynamic_cast<BackStageLaberPromoteAbilityPage*>(Laber()->GetPromotePage());
  }
  // Requests() hands out what was sent since it was last called, so this count also uses those
  // requests up. A test that needs an exact number calls Requests() first to drop the earlier
  // ones.
  int DataRequests(int act) {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == HT::ACT_DATA && r.act_id() == act) ++n;
    return n;
  }
};

TEST_F(LaberPromoteBossTest, TiersShowTheirConditionGreenOnceReachedAndResultsSetOneTier) {
  OpenActs({{ID::LABER_WING_PROM, 6}, {ID::LABER_MOUNT_PROM, 6}});
  Config(ID::LABER_WING_PROM, 6, PromoteCfg());
  // The mount act's configuration has no tiers: its data is dropped.
  Config(ID::LABER_MOUNT_PROM, 6, "{act_name = 'm', end_time = 4102444800, config = {attrId = 10}}");
  Data(PromoteData(ID::LABER_MOUNT_PROM, 5, {1}));
  EXPECT_FALSE(data->Kind<BsPromoteAbilityKind>().GetPromoteAbilityAllDataByActId(ID::LABER_MOUNT_PROM));
  // 30 lies between the two needs, 20 and 50, so one record shows a reached and an unreached tier.
  // The single state covers tier 1; tier 2 is absent from the message and reads 0.
  Data(PromoteData(ID::LABER_WING_PROM, 30, {1}));
  const auto* rec = data->Kind<BsPromoteAbilityKind>().GetPromoteAbilityAllDataByActId(ID::LABER_WING_PROM);
  ASSERT_TRUE(rec);
  ASSERT_EQ(rec->awards_info.size(), 2u);
  EXPECT_EQ(rec->awards_info[1].state, 0);
  EXPECT_EQ(rec->awards_info[1].cmd_id, 6);
  EXPECT_TRUE(data->Kind<BsPromoteAbilityKind>().IsPromoteAbilityNeedRemindByActId(ID::LABER_WING_PROM));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageWingProm), 1);
  using Row = BackStageActLaberPromoteAbilityRender;
  // The value comes from the act's record and the need from the argument: 30 of 20 is green, 30 of
  // 50 is red.
  EXPECT_EQ(Row::ConditionText(ID::LABER_WING_PROM, 20), "钻石达到{wordcolor;00ff00;30/20}");
  EXPECT_EQ(Row::ConditionText(ID::LABER_WING_PROM, 50), "钻石达到{wordcolor;ff0000;30/50}");
  EXPECT_EQ(Row::ConditionText(ID::LABER_MOUNT_PROM, 50), "");
  // Results: a tier out of the list and an act without a record change nothing.
  Result(PromoteResult(ID::LABER_WING_PROM, 3, 1));
  Result(PromoteResult(ID::LABER_MOUNT_PROM, 1, 1));
  Result(PromoteResult(ID::LABER_WING_PROM, 1, 2));
  // rec was taken before the results came in, so this read counts on a result being written into
  // the existing record rather than into a new one.
  EXPECT_EQ(rec->awards_info[0].state, 2);
  EXPECT_FALSE(data->Kind<BsPromoteAbilityKind>().IsPromoteAbilityNeedRemindByActId(ID::LABER_WING_PROM));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageWingProm), 0);
}

TEST_F(LaberPromoteBossTest, DataForAHiddenPromoteTabChangesOnlyTheStateUntilItsTabAsksAgain) {
  OpenActs({{ID::LABER_WING_PROM, 6}, {ID::LABER_DAILY_SIGNUP, 4}});
  Config(ID::LABER_WING_PROM, 6, PromoteCfg());
  Config(ID::LABER_DAILY_SIGNUP, 4, "{act_name = 's', end_time = 4102444800, config = {Awards = {}}}");
  Laber()->Open(ID::LABER_WING_PROM);
  h.Step(6);
  EXPECT_GE(DataRequests(ID::LABER_WING_PROM), 1);
  Data(PromoteData(ID::LABER_WING_PROM, 30, {1}));
  h.Step(2);
  ASSERT_TRUE(Promote() && Promote()->GetList());
  ASSERT_EQ(Promote()->GetList()->GetCount(), 2);
  auto* row = dynamic_cast<BackStageActLaberPromoteAbilityRender*>(Promote()->GetList()->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->FindDescendantByName("btn_get_reward")->IsVisible());
  Requests();
  row->OnClickGet();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].act_id(), ID::LABER_WING_PROM);
  // On another tab: new data changes the state and the dot, not the page.
  ASSERT_TRUE(h.Click(Laber()->GetButton(ID::LABER_DAILY_SIGNUP)));
  h.Step(4);
  // If the page took these states at once, row 1 would lose its button, since tier 1 is now 2. The
  // button seen below is therefore the old drawing.
  Data(PromoteData(ID::LABER_WING_PROM, 60, {2, 1}));
  h.Step(2);
  EXPECT_EQ(data->Kind<BsPromoteAbilityKind>().GetPromoteAbilityAllDataByActId(ID::LABER_WING_PROM)->value, 60);
  EXPECT_TRUE(row->FindDescendantByName("btn_get_reward")->IsVisible());
  // Drops what was sent so far, so that the count of 1 below is the request made by coming back to
  // the tab.
  Requests();
  ASSERT_TRUE(h.Click(Laber()->GetButton(ID::LABER_WING_PROM)));
  h.Step(4);
  EXPECT_EQ(DataRequests(ID::LABER_WING_PROM), 1);
  Data(PromoteData(ID::LABER_WING_PROM, 60, {2, 1}));
  h.Step(2);
  EXPECT_FALSE(Promote()->GetList()->GetItemAt(1)->FindDescendantByName("btn_get_reward")->IsVisible());
  // The act closes while shown: its record goes and the claim sends nothing.
  Entry(OT::DEL_ACT, ID::LABER_WING_PROM, 6);
  h.Step(3);
  EXPECT_FALSE(data->Kind<BsPromoteAbilityKind>().GetPromoteAbilityAllDataByActId(ID::LABER_WING_PROM));
  // This row was obtained before the later fills, so the call needs the row object to have
  // outlived them and the act's removal.
  row->OnClickGet();
  EXPECT_TRUE(Requests().empty());
}

TEST_F(LaberPromoteBossTest, ThePromoteTimerStopsForEveryPromoteTabOnceOneRunsOut) {
  OpenActs({{ID::LABER_WING_PROM, 6}, {ID::LABER_MOUNT_PROM, 6}});
  Config(ID::LABER_WING_PROM, 6, PromoteCfg());
  // One page serves both acts. The mount act is already over, so its first tick finds no time left
  // and stops the timer they share.
  Config(ID::LABER_MOUNT_PROM, 6, PromoteCfg("1"));
  Laber()->Open(ID::LABER_WING_PROM);
  h.Step(6);
  ASSERT_TRUE(Promote());
  h.Advance(1.1);
  EXPECT_TRUE(Promote()->TimerRunning());
  ASSERT_TRUE(h.Click(Laber()->GetButton(ID::LABER_MOUNT_PROM)));
  h.Step(4);
  h.Advance(1.1);
  EXPECT_FALSE(Promote()->TimerRunning());
  // The wing act has plenty of time left, yet coming back to it does not start the timer again.
  ASSERT_TRUE(h.Click(Laber()->GetButton(ID::LABER_WING_PROM)));
  h.Step(4);
  h.Advance(1.1);
  EXPECT_FALSE(Promote()->TimerRunning());
}

TEST_F(LaberPromoteBossTest, BossPagesHideTheCellsBeyondTheirAwardsAndTakeThePlayerToTheBoss) {
  OpenActs({{ID::SPRING_MONSTER_COME, 7}});
  Config(ID::SPRING_MONSTER_COME, 7,
         "{act_name = '年兽', act_desc = 'boss', end_time = 4102444800, config = {teleId = 88, award = {" + kAward +
             ", " + kAward + "}}}");
  Laber()->Open(ID::SPRING_MONSTER_COME);
  h.Step(6);
  auto* page = dynamic_cast<BackStageLaberBossPage*>(Laber()->GetPage(ID::SPRING_MONSTER_COME));
  ASSERT_TRUE(page);
  // The page holds six cells whatever the number of awards; with two awards, cells 0 and 1 show
  // and 2 to 5 are hidden.
  ASSERT_EQ(page->GetCells().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(page->GetCells()[i]->IsVisible(), i < 2) << i;
  // Sent() keeps the whole history, unlike Requests(), so the test compares with the number sent
  // before the click.
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  page->OnClickGo();
  h.Step(3);
  EXPECT_FALSE(Laber()->IsOpen());
  const std::vector<CSCommonSwitchTransmitScene> tele = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(tele.size(), before + 1);
  EXPECT_EQ(tele.back().tele_id(), 88);
}

TEST_F(LaberPromoteBossTest, TheRandomBossPageShowsItsIndexAndRestCountAndAsksForItsData) {
  OpenActs({{ID::LABER_RANDOM_BOSS, 8}, {ID::LABER_DAILY_SIGNUP, 4}});
  Config(ID::LABER_DAILY_SIGNUP, 4, "{act_name = 's', end_time = 4102444800, config = {Awards = {}}}");
  Config(ID::LABER_RANDOM_BOSS, 8, "{act_name = 'r', end_time = 4102444800, config = {index = 3, award = {}}}");
  BsActData d;
  d.set_act_id(ID::LABER_RANDOM_BOSS);
  d.mutable_random_boss()->set_num(4);
  Data(d);
  ASSERT_TRUE(data->Kind<BsLaberRandomBossKind>().GetLaberRandomBossData());
  EXPECT_EQ(data->Kind<BsLaberRandomBossKind>().GetLaberRandomBossData()->num, 4);
  // The act never shows in the labour window: the page is set up by hand.
  BackStageLaberRandomBossPage page;
  // The window is opened on an act it does show and then sent to the boss index, which brings in
  // the layout that the page is bound to.
  Laber()->Open(ID::LABER_DAILY_SIGNUP);
  h.Step(6);
  Laber()->ChangeToIndex(ID::LABER_RANDOM_BOSS);
  h.Step(6);
  ASSERT_TRUE(Laber()->GetNode("layout_laber_random_boss"));
  page.InitPage(Laber());
  Requests();
  page.UpdateData({});
  EXPECT_EQ(DataRequests(ID::LABER_RANDOM_BOSS), 1);
  ASSERT_EQ(page.GetCells().size(), 6u);
  for (const auto& c : page.GetCells()) EXPECT_FALSE(c->IsVisible());
  ASSERT_TRUE(page.GetNumberBar());
  auto* rest = Laber()->GetNode<engine::Text>("txt_random_boss_rest_cnt");
  ASSERT_TRUE(rest);
  // The 4 is the num that arrived before the page existed, so the page reads the kept state rather
  // than waiting for the answer to its own request.
  EXPECT_EQ(rest->GetString(), "4");
  // The state outlives the act.
  Entry(OT::DEL_ACT, ID::LABER_RANDOM_BOSS, 8);
  EXPECT_TRUE(data->Kind<BsLaberRandomBossKind>().GetLaberRandomBossData());
  // The page is a local object set up by hand, so the test has to tear it down itself, while the
  // window it was bound to still exists.
  page.DeleteMe();
}

TEST_F(LaberPromoteBossTest, TheLabourKindsTakeTheirRecordsAtEachExtremeWithTheirPagesShowing) {
  const std::vector<int> acts{ID::LABER_DAILY_SIGNUP, ID::LABER_DAILY_ACTIVE, ID::LABER_WING_PROM,
                              ID::SPRING_MONSTER_COME};
  // One configuration serves all four acts, so it holds the keys of several kinds side by side.
  // The cost step is just under the signed 64-bit limit of about 9.22e18: adding it twice gives
  // 1.8e19, which no longer fits.
  const std::string cfg =
      "{act_name = 'x', end_time = 4102444800, config = {firstSignCostNum = 20, everySignCostAdd = "
      "9000000000000000000, Awards = {{cond = 1, awards = {" +
      kAward +
      "}}}, Items = {{needValue = 20}}, awards = {{{name = 'g', needValue = 5}}}, "
      "exAwards = {{needValue = 3}}, buyAwards = {{costMoney = 1}}, attrId = 10, teleId = 1}}";
  std::vector<std::pair<int, int>> open;
  for (int a : acts) open.push_back({a, 3});
  OpenActs(open);
  for (int a : acts) Config(a, 3, cfg);
  for (int a : acts) {
    Laber()->Open(a);
    h.Step(6);
    for (test_support::Extreme e : test_support::kExtremes) {
      SCOPED_TRACE(std::to_string(a) + " at " + std::string(test_support::ExtremeName(e)));
      BsActData d;
      BsActResult r;
      if (a == ID::LABER_DAILY_SIGNUP) {
        test_support::FillAtExtreme(*d.mutable_addup_login_gift(), e);
        test_support::FillAtExtreme(*r.mutable_addup_login_gift(), e);
      } else if (a == ID::LABER_DAILY_ACTIVE) {
        test_support::FillAtExtreme(*d.mutable_laber_active(), e);
        test_support::FillAtExtreme(*r.mutable_laber_active(), e);
      } else {
        // This branch also takes SPRING_MONSTER_COME, so the boss act receives a promote message
        // while its own page is showing.
        test_support::FillAtExtreme(*d.mutable_promote(), e);
        test_support::FillAtExtreme(*r.mutable_promote(), e);
      }
      // The ids are set on the outer message and stay valid; the extremes fill just the nested
      // part. With wrong ids the records might not reach the kinds under test.
      d.set_act_id(a);
      d.set_cmd_id(3);
      r.set_act_id(a);
      r.set_cmd_id(3);
      Data(d);
      Result(r);
      h.Step(2);
      (void)data->Kind<BsLaberSignupKind>().GetLaberSignupOneKeyMakeupCost();
      // Getting here is the real check: the data, the result, the redraw and the cost sum must all
      // come through the extreme values without a crash.
      ASSERT_TRUE(ctrl->GetData());
    }
    Laber()->Close();
    h.Step(3);
  }
}

}  // namespace
