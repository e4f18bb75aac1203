// The charge-welfare window on the in-game client: the tab it opens on and its title, the rules
// of tabs 3 and 4, the tab dots and the refusals.
#include <gtest/gtest.h>

#include "engine/game_scene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "charge_award.pb.h"
#include "charge_first.pb.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guide/fun_open.h"
#include "game/investplan/invest_plan_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "investplan.pb.h"
#include "other.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Opens the window through ViewManager and checks the tab it lands on, which tabs stand in the
// bar, their dots, and when the window is refused. Open returns null when the window did not come
// up, which is how the refusal checks see a refusal. Push and Gift648 supply server state, while
// Toggle and TabShown read the tab bar. One test sets global flags, which TearDown clears for the
// tests that follow.
class ChargeWelfareViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  void TearDown() override {
    // Cleared here and not at the end of the test, because a failed ASSERT leaves the test body
    // early.
    Globals().IS_AUDIT_VERSION = false;
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Sets the gift's state and keeps moneystate at 1. State 2 means claimed; 0 and 1 both leave the
  // gift open and its tab visible.
  void Gift648(int state) {
    SC648GiftStateBack msg;
    msg.set_state(state);
    msg.set_moneystate(1);
    Push(msg);
  }
  // Without a tab the window picks its own, which the first test expects to be page one.
  ChargeWelfareView* Open(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::ChargeAwardView, tab);
    h.Step(3);
    ChargeWelfareView* v = ChargeAwardCtrl::Instance->GetView();
    return v && v->IsOpen() ? v : nullptr;
  }
  static TabbarToggle* Toggle(ChargeWelfareView* v, int tab) {
    return v->GetTabbar() ? v->GetTabbar()->GetToggleByIndex(tab) : nullptr;
  }
  // A missing tab bar or toggle counts as not shown.
  static bool TabShown(ChargeWelfareView* v, int tab) {
    TabbarToggle* t = Toggle(v, tab);
    return t && t->IsVisible();
  }
};

TEST_F(ChargeWelfareViewTest, OpeningWithoutATabShowsPageOneTitledByIt) {
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::charge_award_page1);
  EXPECT_EQ(v->title_path, "res/xui/charge_award/wnd_title1.png");
  v->SelectTabCallback(TabIndex::charge_award_page5);
  h.Step(2);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::charge_award_page5);
  EXPECT_EQ(v->title_path, "res/xui/charge_award/wnd_title5.png");
}

TEST_F(ChargeWelfareViewTest, TheTabsStandOnTheScreenBelowTheWindow) {
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v && v->GetRootNode());
  const engine::Rect window = v->GetRootNode()->GetBoundingBoxInWorld();
  const double screen_h = engine::GameScene::Current()->GetScreenSize().height;
  EXPECT_LE(window.MaxY(), screen_h + 1e-6);
  TabbarToggle* first = Toggle(v, TabIndex::charge_award_page1);
  ASSERT_TRUE(first);
  // Boxes are compared in world coordinates with y growing upwards: the tab's lower edge must lie
  // under the window's, yet not under the screen's bottom at 0. The small tolerance absorbs
  // rounding.
  const engine::Rect tab = first->GetBoundingBoxInWorld();
  EXPECT_GE(tab.MinY(), -1e-6);
  EXPECT_LT(tab.MinY(), window.MinY());
}

TEST_F(ChargeWelfareViewTest, AClaimed648GiftHidesTabFourUntilAnotherStateComes) {
  // Claimed before the window opens, so this first check covers the tabs as they are built; the
  // loop below covers changes while it is open.
  Gift648(2);
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_FALSE(TabShown(v, TabIndex::charge_award_page4));
  EXPECT_TRUE(TabShown(v, TabIndex::charge_award_page5));
  // Coming from 2, the order 0, 2, 1 shows, hides and shows the tab, so every push is a real
  // change.
  for (int state : {0, 2, 1}) {
    Gift648(state);
    EXPECT_EQ(TabShown(v, TabIndex::charge_award_page4), state != 2) << state;
  }
  // The registration's refresh leaves the window's own tabs alone.
  Gift648(2);
  v->tabbar->SetTabVisible(TabIndex::charge_award_page4);
  EXPECT_FALSE(TabShown(v, TabIndex::charge_award_page4));
}

TEST_F(ChargeWelfareViewTest, TabThreeFollowsTheInvestPlanAtTheNextFlushOrPlanChange) {
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_FALSE(TabShown(v, TabIndex::charge_award_page3)) << "no first charge yet";
  // A first-charge tier with its first day at 2 is what opens the invest plan here, as the model
  // confirms below.
  SCFirstChargeRewardDataBack tiers;
  FirstChargeTier* t = tiers.add_get_reward_list();
  t->set_tier(1);
  for (int d : {2, 0, 0}) t->add_day_states(d);
  Push(tiers);
  // The model is already open while the tab is still hidden, which proves that the tab waits for a
  // flush.
  ASSERT_TRUE(InvestPlanData::Instance->GetInvestplanIconOpen());
  EXPECT_FALSE(TabShown(v, TabIndex::charge_award_page3)) << "not before the flush";
  // The flush names page one, and the visibility of tab 3 is still brought up to date.
  v->Flush(TabIndex::charge_award_page1);
  h.Step();
  EXPECT_TRUE(TabShown(v, TabIndex::charge_award_page3));
  SCGetInvestPlanGiftResp plan;
  plan.set_state(1);
  plan.set_buyday(1);
  // All seven day gifts, their VIP gifts and the three fight gifts are at 2, so nothing is left to
  // fetch. The tab then goes with the plan message itself, without a flush.
  for (int i = 0; i < 7; ++i) plan.add_daygift(2), plan.add_vipgift(2);
  for (int i = 0; i < 3; ++i) plan.add_fightgift(2);
  Push(plan);
  EXPECT_FALSE(TabShown(v, TabIndex::charge_award_page3)) << "everything fetched";
}

TEST_F(ChargeWelfareViewTest, TabDotsFollowTheirOwnReminders) {
  ChargeWelfareView* v = Open();
  ASSERT_TRUE(v);
  TabbarToggle* tab3 = Toggle(v, TabIndex::charge_award_page3);
  ASSERT_TRUE(tab3);
  // The event carries a reminder's name and its count: a count above zero lights the dot of the
  // tab tied to that name, and zero puts it out.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::InvestPlan), 1);
  EXPECT_TRUE(tab3->GetRemind());
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::ChargeFirst), 0);
  EXPECT_TRUE(tab3->GetRemind()) << "another window's reminder";
  // Tab 3 is skipped because its dot is still lit from the event above.
  for (int tab = 1; tab <= ChargeWelfareView::kTabs; ++tab)
    if (tab != TabIndex::charge_award_page3) {
      EXPECT_FALSE(Toggle(v, tab)->GetRemind()) << tab;
    }
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::InvestPlan), 0);
  EXPECT_FALSE(tab3->GetRemind());
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::DailyDoubleGiftView), 2);
  EXPECT_TRUE(Toggle(v, TabIndex::charge_award_page6)->GetRemind());
}

TEST_F(ChargeWelfareViewTest, RefusedOnACrossServerAndInTheStoreReviewBuild) {
  // The real unlock check, with the role far enough on for every entry.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int> tab) {
    FunOpen::Answer a = FunOpen::Instance->CheckFunOpen(view, tab);
    // An answer without a message is passed on as an empty text.
    return ViewManager::FunOpenAnswer{a.ok, a.message.value_or("")};
  });
  test_support::RaiseRoleForEveryEntry();
  // A recharge and a claimed gift are both in place, so the first opening succeeds and the later
  // refusals come from the flags alone.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100);
  Gift648(2);
  ASSERT_TRUE(Open());
  // Closed before a flag is set; a window still open would make Open return it and hide the
  // refusal.
  ChargeAwardCtrl::Instance->GetView()->Close();
  h.Step(2);
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_FALSE(Open()) << "cross server";
  // Lifted again so that the second refusal rests on the other flag.
  Globals().IS_ON_CROSSSERVER = false;
  Globals().IS_AUDIT_VERSION = true;
  EXPECT_FALSE(Open()) << "store review";
}

// A recharged role whose 648 gift is still unclaimed: the entry icon is refused until the gift is
// claimed, so the 648 gift's own icon of the shipped table is its way into the window.
TEST_F(ChargeWelfareViewTest, AnUnclaimed648GiftHasAHudIconThatOpensItsPage) {
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int> tab) {
    FunOpen::Answer a = FunOpen::Instance->CheckFunOpen(view, tab);
    return ViewManager::FunOpenAnswer{a.ok, a.message.value_or("")};
  });
  // The role just reaches the shipped "gift648" entry.
  const std::optional<FunOpenCfg> gift = FunOpen::Instance->GetFunopenCfg("gift648");
  ASSERT_TRUE(gift);
  // The second parameter is used as a level below, which fits this entry's trigger kind 0.
  ASSERT_EQ(gift->trigger_param.first, 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, gift->trigger_param.second);
  SCOpenServerDays days;
  // An entry with open day 0 still gets day 1.
  days.set_open_server_day(std::max(gift->open_day, 1));
  Push(days);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100);
  test_support::CloseFirstChargeAdvert(h);
  engine::Node* hud = MainuiCtrl::Instance->GetView()->GetRootNode();
  auto shown = [&](const char* name) {
    engine::Node* n = hud->FindDescendantByName(name);
    return n && n->IsVisible();
  };
  // Both unclaimed states must behave alike: no entry icon, and a gift icon that leads to page 4.
  for (int state : {0, 1}) {
    Gift648(state);
    h.Step();
    EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::ChargeAwardView)) << state;
    EXPECT_FALSE(shown("icon_ChargeAwardView")) << state;
    ASSERT_TRUE(shown("icon_Gift648View")) << state;
    ASSERT_TRUE(h.Click("icon_Gift648View")) << state;
    h.Step(3);
    ChargeWelfareView* v = ChargeAwardCtrl::Instance->GetView();
    ASSERT_TRUE(v && v->IsOpen()) << state;
    EXPECT_EQ(v->GetShowIndex(), TabIndex::charge_award_page4) << state;
    // Closed at the end of the pass, so the next state has to open the window afresh.
    v->Close();
    h.Step(2);
  }
  // Claimed: the gift's icon goes and the entry icon takes the player in.
  Gift648(2);
  h.Step();
  EXPECT_FALSE(shown("icon_Gift648View"));
  EXPECT_TRUE(shown("icon_ChargeAwardView"));
}

}  // namespace
