// The repeat-charge pages, and the day-count state sets and pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_day_num_pages.h"
#include "game/back_stage_activity/back_stage_repeat_charge_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/kinds/day_num_kind.h"
#include "game/back_stage_activity/kinds/new_repeat_charge_kind.h"
#include "game/back_stage_activity/kinds/repeat_charge_kind.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

std::string TextIn(const engine::Node& row, std::string_view name) {
  if (auto* t = dynamic_cast<const engine::Text*>(row.GetChildByName(name))) return t->GetString();
  for (const auto& c : row.GetChildren())
    if (auto* t = dynamic_cast<const engine::Text*>(c->GetChildByName(name))) return t->GetString();
  return "<none>";
}
bool Shown(const engine::Node& row, std::string_view name) {
  const engine::Node* n = row.GetChildByName(name);
  return n && n->IsVisible();
}
std::string DayText(int n) { return Language::Get("BackStageActivity", "DayNumTexts", n).value(); }

class BackStageRepeatDayTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  void OpenHub(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, tab));
    h.Step(5);
    ASSERT_EQ(Hub()->GetShowIndex(), tab);
  }
  template <class Page>
  Page* PageOf(int tab) {
    return dynamic_cast<Page*>(Hub()->GetPage(tab));
  }
  static BsActData Rest(int rest) {
    BsActData d;
    d.set_act_id(ID::REPEAT_CHARGE);
    d.set_cmd_id(5);
    d.mutable_rest_time()->set_rest_time(rest);
    return d;
  }
  static BsActData Counts(int own, int used) {
    BsActData d;
    d.set_act_id(ID::NEW_REPEAT_CHARGE);
    d.set_cmd_id(5);
    d.mutable_new_repeat_charge()->set_own_cnt(own);
    d.mutable_new_repeat_charge()->set_used_cnt(used);
    return d;
  }
  static BsActData DayNum(int act, int days, std::int64_t count, std::vector<int> states) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(6);
    d.mutable_day_num()->set_day_num(days);
    d.mutable_day_num()->set_count(count);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsPosState* s = d.mutable_day_num()->add_state_t();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
    return d;
  }
  static BsActResult Claim(int act, int idx, int state) {
    BsActResult r;
    r.set_act_id(act);
    r.set_cmd_id(6);
    r.mutable_idx_state()->set_idx(idx);
    r.mutable_idx_state()->set_state(state);
    return r;
  }
  static std::string DayCfg(bool with_days) {
    return std::string("{act_name = 'd', act_desc = 'spend days', end_time = 4102444800, config = {Gold = 680, ") +
           (with_days ? "Days = {1, 2, 5}, " : "") +
           "Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}},"
           "{{type = 0, id = 1003, count = 1}}}}}";
  }
};

// ---- Repeat charge ----

TEST_F(BackStageRepeatDayTest, RepeatChargeShowsTenBeforeDataAndStillLeadsToRechargeWhenUsedUp) {
  OpenActs({{ID::REPEAT_CHARGE, 5}});
  Config(ID::REPEAT_CHARGE, 5,
         "{act_name = 'r', end_time = 4102444800, config = {Gold = 600, LimitCount = 5, Rewards = "
         "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 1}}}}");
  EXPECT_EQ(data->Kind<BsRepeatChargeKind>().GetRepeatChargeRestCount(), 10);
  EXPECT_FALSE(data->Kind<BsRepeatChargeKind>().IsRepeatChargeNeedRemind());
  OpenHub(ID::REPEAT_CHARGE);
  auto* page = PageOf<BackStageRepeatChargePage>(ID::REPEAT_CHARGE);
  ASSERT_TRUE(page && page->GetSumBar() && page->GetRestBar());
  EXPECT_EQ(page->GetSumBar()->GetNumber(), 600);
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 10);
  EXPECT_EQ(page->GetAwardRow().ShownCount(), 3);
  EXPECT_DOUBLE_EQ(page->GetAwardRow().Container()->GetContentSize().width, 80 * 3 + 8 * 2);
  ASSERT_TRUE(Hub()->GetNode("rich_repeat_charge_rest"));
  EXPECT_DOUBLE_EQ(Hub()->GetNode("rich_repeat_charge_rest")->GetAnchorPoint().x, 0.5);
  auto* btn = Hub()->GetNode<engine::Button>("btn_charge_repeat");
  ASSERT_TRUE(btn);
  EXPECT_TRUE(btn->IsBright());

  Data(Rest(0));
  EXPECT_EQ(page->GetRestBar()->GetNumber(), 0);
  EXPECT_FALSE(btn->IsBright());
  EXPECT_FALSE(data->Kind<BsRepeatChargeKind>().IsRepeatChargeNeedRemind());
  ASSERT_TRUE(h.Click(btn));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  // The act's close drops the record and the times left, which read 10 again.
  Entry(OT::DEL_ACT, ID::REPEAT_CHARGE, 5);
  EXPECT_FALSE(data->Kind<BsRepeatChargeKind>().GetRepeatChargeBaseData());
  EXPECT_EQ(data->Kind<BsRepeatChargeKind>().GetRepeatChargeRestCount(), 10);
}

TEST_F(BackStageRepeatDayTest, NewRepeatChargeChoicesOpenWhileAnEarnedClaimIsLeft) {
  OpenActs({{ID::NEW_REPEAT_CHARGE, 5}});
  Config(ID::NEW_REPEAT_CHARGE, 5,
         "{act_name = 'n', end_time = 4102444800, config = {needRechargeGold = 300, maxRechargeCount = 8, Rewards = {"
         "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count = 1}},"
         "{{type = 0, id = 1002, count = 3}}}}}");
  OpenHub(ID::NEW_REPEAT_CHARGE);
  auto* page = PageOf<BackStageActNewRepeatChargePage>(ID::NEW_REPEAT_CHARGE);
  ASSERT_TRUE(page && page->GetList() && page->GetNeedBar() && page->GetLeftBar());
  EXPECT_EQ(page->GetNeedBar()->GetNumber(), 300);
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  // The used count stands right-aligned at its place.
  ASSERT_TRUE(Hub()->GetNode("rich_new_repeat_used_cnt"));
  EXPECT_DOUBLE_EQ(Hub()->GetNode("rich_new_repeat_used_cnt")->GetAnchorPoint().x, 1);
  // Every fill puts the list back at its first choice.
  ASSERT_TRUE(page->GetList()->GetView());
  page->GetList()->GetView()->SetInnerContainerPositionX(-150);
  Data(Counts(0, 0));
  EXPECT_DOUBLE_EQ(page->GetList()->GetView()->GetInnerContainerPositionX(), 0);

  Data(Counts(3, 1));
  EXPECT_TRUE(data->Kind<BsNewRepeatChargeKind>().IsNewRepeatChargeNeedRemind());
  EXPECT_EQ(page->GetLeftBar()->GetNumber(), 8 - 3);
  for (int i = 1; i <= 3; ++i) {
    auto* b = dynamic_cast<engine::Button*>(page->GetList()->GetItemAt(i)->GetChildByName("btn_buy"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->IsEnabled()) << i;
  }
  Requests();
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(2)->GetChildByName("btn_buy")));
  const std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);

  Data(Counts(3, 3));
  EXPECT_FALSE(data->Kind<BsNewRepeatChargeKind>().IsNewRepeatChargeNeedRemind());
  for (int i = 1; i <= 3; ++i) {
    auto* b = dynamic_cast<engine::Button*>(page->GetList()->GetItemAt(i)->GetChildByName("btn_buy"));
    EXPECT_FALSE(b->IsEnabled()) << i;
  }
}

// ---- Day counts ----

TEST_F(BackStageRepeatDayTest, DayCountTiersFollowTheirDataAndOnlyTheClaimedTierChanges) {
  OpenActs({{ID::DAY_NUM_CHARGE, 6}});
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDayNumRechargeCntCond(), 1980);
  Data(DayNum(ID::DAY_NUM_CHARGE, 2, 500, {2, 1, 0}));  // before the configuration: ignored
  EXPECT_FALSE(data->Kind<BsDayNumKind>().GetDayNumRechargeData());
  Config(ID::DAY_NUM_CHARGE, 6, DayCfg(true));
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDayNumRechargeCntCond(), 680);
  Data(DayNum(ID::DAY_NUM_CHARGE, 2, 500, {2, 1, 0}));
  ASSERT_TRUE(data->Kind<BsDayNumKind>().GetDayNumRechargeData());
  EXPECT_TRUE(data->Kind<BsDayNumKind>().IsDayNumRechargeNeedRemind());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActDayNumCharge), 1);

  OpenHub(ID::DAY_NUM_CHARGE);
  auto* page = PageOf<BackStageDayNumChargePage>(ID::DAY_NUM_CHARGE);
  ASSERT_TRUE(page && page->GetList() && page->GetTargetBar());
  EXPECT_EQ(page->GetTargetBar()->GetNumber(), 680);
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  BaseRender* t1 = page->GetList()->GetItemAt(1);
  BaseRender* t2 = page->GetList()->GetItemAt(2);
  BaseRender* t3 = page->GetList()->GetItemAt(3);
  EXPECT_TRUE(Shown(*t1, "Image_dabiao"));
  EXPECT_TRUE(Shown(*t2, "btn_get_reward"));
  EXPECT_TRUE(Shown(*t3, "layout_nodabiao"));
  EXPECT_EQ(TextIn(*t3, "txt_need_name"), FormatText(DayText(2), 3));
  EXPECT_EQ(TextIn(*t1, "txt_cond_title"), FormatText(DayText(8), 1, 680));
  // The claimable tier's button claims it by its position, without an oper type.
  Requests();
  ASSERT_TRUE(h.Click(t2->FindDescendantByName("btn_get_reward")));
  h.Step(1);
  std::vector<CSBackStageActivityReq> claims = Requests();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(claims[0].act_id(), ID::DAY_NUM_CHARGE);
  EXPECT_EQ(claims[0].cmd_id(), 6);
  EXPECT_EQ(claims[0].award_index(), 2);
  EXPECT_FALSE(claims[0].has_oper_type());

  Result(Claim(ID::DAY_NUM_CHARGE, 2, 2));
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDayNumRechargeData()->at(1).state, 2);
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDayNumRechargeData()->at(0).state, 2);
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDayNumRechargeData()->at(2).state, 0);
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetRechargeDayNum(), 2);
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDayRechargeNum(), 500);
  EXPECT_FALSE(data->Kind<BsDayNumKind>().IsDayNumRechargeNeedRemind());
  Result(Claim(ID::DAY_NUM_CHARGE, 4, 1));  // no such tier
  EXPECT_FALSE(data->Kind<BsDayNumKind>().IsDayNumRechargeNeedRemind());

  Entry(OT::DEL_ACT, ID::DAY_NUM_CHARGE, 6);
  EXPECT_FALSE(data->Kind<BsDayNumKind>().GetDayNumRechargeData());
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetRechargeDayNum(), std::nullopt);
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDayNumRechargeCntCond(), 1980);
}

TEST_F(BackStageRepeatDayTest, ATierWithoutADayTargetShowsNoNeedAndNoTitle) {
  OpenActs({{ID::DAY_NUM_SPEND, 6}});
  Config(ID::DAY_NUM_SPEND, 6, DayCfg(false));
  Data(DayNum(ID::DAY_NUM_SPEND, 1, 90, {0, 0, 0}));
  ASSERT_TRUE(data->Kind<BsDayNumKind>().GetDayNumSpendData());
  EXPECT_FALSE(data->Kind<BsDayNumKind>().GetDayNumSpendData()->at(0).day_cond);
  OpenHub(ID::DAY_NUM_SPEND);
  auto* page = PageOf<BackStageDayNumSpendPage>(ID::DAY_NUM_SPEND);
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  BaseRender* t1 = page->GetList()->GetItemAt(1);
  EXPECT_TRUE(Shown(*t1, "layout_nodabiao"));
  EXPECT_EQ(TextIn(*t1, "txt_need_name"), "");
  EXPECT_EQ(TextIn(*t1, "txt_name"), "");
  auto* des = Hub()->GetNode<engine::RichText>("rich_day_num_spend_des");
  ASSERT_TRUE(des);
  std::string shown;
  for (const auto& seg : des->GetElements()) shown += seg.text;
  EXPECT_EQ(shown, "spend days");
  // Eight tiers, more than the list shows: every fill puts the list back at its first tier, even
  // with a claimable tier further down.
  std::string rewards;
  for (int i = 1; i <= 8; ++i) rewards += "{{type = 0, id = 1001, count = " + std::to_string(i) + "}},";
  Config(ID::DAY_NUM_SPEND, 6, "{act_name = 'd', end_time = 4102444800, config = {Rewards = {" + rewards + "}}}");
  Data(DayNum(ID::DAY_NUM_SPEND, 1, 90, {0, 0, 0, 0, 0, 0, 0, 1}));
  engine::ListView* view = page->GetList()->GetView();
  ASSERT_TRUE(view);
  ASSERT_EQ(page->GetList()->GetCount(), 8);
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  ASSERT_LT(top, -100.0) << "the list scrolls";
  view->SetInnerContainerPosition({0, top + 100});
  ASSERT_NEAR(view->GetInnerContainerPosition().y, top + 100, 1e-6);
  Data(DayNum(ID::DAY_NUM_SPEND, 1, 90, {0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);
  // The claimable eighth tier, scrolled into view, claims by its position.
  view->JumpToBottom();
  h.Step(1);
  Requests();
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(8)->FindDescendantByName("btn_get_reward")));
  h.Step(1);
  const std::vector<CSBackStageActivityReq> claims = Requests();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].act_id(), ID::DAY_NUM_SPEND);
  EXPECT_EQ(claims[0].award_index(), 8);
  EXPECT_FALSE(claims[0].has_oper_type());
  view->JumpToTop();
  h.Step(1);
  // A second set-up on the same window keeps the page as it is.
  ListView* list = page->GetList();
  page->InitPage(Hub());
  EXPECT_EQ(page->GetList(), list);
  // The act's close drops the tiers and the counted days; today's sum waits for the next record.
  Entry(OT::DEL_ACT, ID::DAY_NUM_SPEND, 6);
  EXPECT_FALSE(data->Kind<BsDayNumKind>().GetDayNumSpendData());
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetSpendDayNum(), std::nullopt);
  EXPECT_EQ(data->Kind<BsDayNumKind>().GetDaySpendNum(), 90);
}

}  // namespace
